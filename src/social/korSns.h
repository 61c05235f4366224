#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class SceneObject;
}

namespace hoshi {

// Two buttons that open the maker's X and LINE pages. `snstype` and `myBtn` are set in the
// scene for its own reading; the buttons call the operations directly.
class korSns : public platform::Component {
public:
    int snstype = 0;
    platform::SceneObject* myBtn = nullptr;

    static void Describe(platform::TypeBuilder<korSns>& t);

    void twitter_open();
    void line_open();
};

}  // namespace hoshi
