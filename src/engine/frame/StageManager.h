#pragma once
#include "core/Singleton.h"
#include "platform/reflect/TypeRegistry.h"

namespace hoshi {

// A stage number that survives scene loads, for the fade layer's scene-loaded handler. The
// first one created stays for the whole process (its object survives loads from its first
// frame on); a later copy destroys its own object.
class StageManager : public Singleton<StageManager> {
public:
    int stageno = 0;

    static void Describe(platform::TypeBuilder<StageManager>& t);

    void Awake() override;
    void Start() override;
};

}  // namespace hoshi
