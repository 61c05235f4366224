#pragma once
#include <string>
#include <vector>

#include "platform/reflect/EventSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

class GameEngine;
class SpriteController;

// What tells one dial lock from another: the zoom view it sits in, its fixed solution (one
// frame per dial, counted from 0), the cue of a tap and the cue of the unlock ("" for none),
// and whether a tap hides the dial's press picture (`btnobj`) for kPressFlash.
struct DialRule {
    std::string zoom_view;
    std::vector<int> answers;
    std::string tap_cue;
    std::string unlock_cue;
    bool press_flash = false;
};

// The dial locks of the stages: a row of dials on a zoom view, each tap turning one dial a
// frame on (wrapping to 0 after its last picture). When the dials have shown the solution
// without a break for kHoldSeconds while their own zoom view is the open one, the lock opens
// once: the dials' touch areas go off and `okevent` runs. A change of a dial, or another view
// on top, starts the wait again. Each stage's lock derives from this with its own DialRule.
class DialInput : public platform::Component {
public:
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kPressFlash = 0.1f;

    GameEngine* mana = nullptr;  // the stage controller, whose zoom views say which is open
    platform::EventSlot okevent;
    std::vector<SpriteController*> btns;        // one picture switcher per dial
    std::vector<platform::Component*> btncols;  // the dials' touch areas
    std::vector<platform::SceneObject*> btnobj; // press pictures, for a rule with press_flash
    std::vector<int> btncnt;                    // the frame each dial shows
    bool isclear = false;                       // the dials show the solution
    bool isok = false;                          // the lock has opened
    float nontime = 0;                          // how long the solution has been showing

    static void Describe(platform::TypeBuilder<DialInput>& t);

    // A tap on dial `num` (from 0).
    void OnBtn(int num);
    // isclear from the dials as they stand; a mismatch also restarts the wait.
    void BtnCheck();
    // A lock whose dials do not match its solution can never open: said once, at creation.
    void Awake() override;
    void Update() override;

protected:
    explicit DialInput(DialRule rule);

private:
    platform::Routine Flash(platform::SceneObject* picture);
    bool OwnViewIsOpen() const;
    void Open();

    DialRule rule_;
};

}  // namespace hoshi
