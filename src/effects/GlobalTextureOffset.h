#pragma once
#include "effects/TextureOffset.h"

namespace hoshi {

// The texture scroll that steps itself every frame.
class GlobalTextureOffset : public TextureOffset {
public:
    static void Describe(platform::TypeBuilder<GlobalTextureOffset>& t) { t.base<TextureOffset>(); }

    void Update() override { Run(); }
};

}  // namespace hoshi
