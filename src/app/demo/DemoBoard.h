#pragma once
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class InputField;
class Label;
}  // namespace hoshi::platform

namespace hoshi {

// The toolkit demo's glue, for a person looking at the engine in the window: a button plays a
// cue through `PlayCue`, and `Greet` writes what was typed into `name_field` onto `greeting`
// with colour markup.
class DemoBoard : public platform::Component {
public:
    platform::InputField* name_field = nullptr;
    platform::Label* greeting = nullptr;

    static void Describe(platform::TypeBuilder<DemoBoard>& t);

    void PlayCue(const std::string& cue);
    void Greet();
};

}  // namespace hoshi
