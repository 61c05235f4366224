#pragma once
#include <string>
#include <vector>

#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class SceneObject;
}

namespace hoshi {

// A number pad with a digit display, placed in a zoom view. Each key's tap relay calls
// TenkeyInput with its code: 0–9 a digit, 100 the check key, 101 the reset key. A right code
// locks the pad for the rest of the scene (the display keeps the digits) and invokes `clear`;
// a wrong one invokes `ng`, shows every key's error look for a second while no key reacts,
// then empties the display.
//
// Keys carry their error look as their first sprite (normally hidden) and a touch area;
// display cells carry a number strip (SpriteController) and a sprite shown while the cell
// holds a digit.
class Quest_Tenkey : public platform::Component {
public:
    static constexpr int kCheck = 100;
    static constexpr int kReset = 101;
    static constexpr float kErrorSeconds = 1;

    std::vector<platform::SceneObject*> input_obj;
    platform::SceneObject* btn_check = nullptr;
    platform::SceneObject* btn_reset = nullptr;
    std::vector<platform::SceneObject*> display_num;
    std::string answer_text;
    int input_max = 4;
    bool autocheck = false;
    platform::EventSlot clear;
    platform::EventSlot ng;

    static void Describe(platform::TypeBuilder<Quest_Tenkey>& t);

    void TenkeyInput(int code);
    platform::Routine TenkeyCheck();
    void TenkeyReset();
    void TenkeyClear();

    const std::string& InputText() const { return input_text; }
    int InputCnt() const { return input_cnt; }
    // "" while entering, "input_clear" once solved, "input_ng" during the error second.
    const std::string& InputState() const { return input_state; }

private:
    void ShowDigit(int code);
    // Every key, the check and reset keys included: error look shown and touch off, or back.
    void SetKeysLocked(bool locked);

    std::string input_text;
    int input_cnt = 0;
    std::string input_state;
};

}  // namespace hoshi
