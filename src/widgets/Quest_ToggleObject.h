#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class SceneObject;
}

namespace hoshi {

// A set of toggles that each cycle through `input_max` states when tapped, compared with an
// answer. Each toggle's tap relay calls ToggleInput with the toggle's index (100 checks, 101
// resets). The check reads the states in toggle order as decimal numbers run together
// (states 2, 0, 1 read "201"); the answer locks the toggles for the rest of the scene and
// invokes `clear`; a wrong combination changes nothing.
//
// A toggle shows its state by `mode`: its number strip (Sprite), its first sprite's colour
// from `change_color` (Color), or its local position or angles from `change_transform`.
class Quest_ToggleObject : public platform::Component {
public:
    enum class Mode { Sprite = 0, Color = 1, Position = 2, Rotation = 3 };
    static constexpr int kCheck = 100;
    static constexpr int kReset = 101;

    Mode mode = Mode::Sprite;
    std::vector<platform::SceneObject*> input_objs;
    platform::SceneObject* btn_ok = nullptr;
    platform::SceneObject* btn_reset = nullptr;
    std::vector<platform::Vec3> change_transform;
    std::vector<platform::Color> change_color;
    std::string answer_text;
    int input_max = 2;
    platform::EventSlot clear;

    static void RegisterEnums();
    static void Describe(platform::TypeBuilder<Quest_ToggleObject>& t);

    void Start() override;

    void ToggleInput(int index);
    void ToggleCheck();
    void TenkeyReset();
    void TenkeyClear();

    const std::vector<int>& InputNum() const { return input_num; }
    const std::string& InputState() const { return input_state; }
    // The states as the check reads them.
    std::string Combination() const;

private:
    void Show(std::size_t index);
    void Guard(const std::string& what) const;

    std::vector<int> input_num;
    std::string input_state;
};

}  // namespace hoshi
