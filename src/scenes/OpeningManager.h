#pragma once
#include "engine/frame/GameManager.h"

namespace hoshi {

// The opening told on the stage frame: after the common start it shows the opening text in
// the zoom view "Up_Text" with the stage music, and the fourth back or close press after the
// text began moves on to stage 1. The scene "Openning" carries the presenter `Openning`
// instead; this controller is for an opening built as a stage-frame scene.
class OpeningManager : public GameManager {
public:
    // 0 until the text starts, then 1 plus the back and close presses since; 5 once the move
    // to stage 1 has begun.
    int opcnt = 0;

    static void Describe(platform::TypeBuilder<OpeningManager>& t);

    platform::Routine StartAsync() override;
    void BackBtnAction() override;
};

}  // namespace hoshi
