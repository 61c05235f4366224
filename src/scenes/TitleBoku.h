#pragma once
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class Animator;
}

namespace hoshi {

// The figure on the title picture that hops when tapped. `boku` is its animator, with the
// figure's touch area on the same object; the "jump" state ends with an event that calls
// BokuAnimaEnd. While it jumps its touch area is off, so taps during the hop are dropped.
class TitleBoku : public platform::Component {
public:
    platform::Animator* boku = nullptr;
    bool isanima = false;

    static void Describe(platform::TypeBuilder<TitleBoku>& t);

    void OnBoku();
    void BokuAnimaEnd();

private:
    // The figure's touch area on or off; false, with a log line, when there is no figure.
    bool SetTouchable(bool touchable);
};

}  // namespace hoshi
