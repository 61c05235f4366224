#pragma once
#include <string>
#include <string_view>

#include "engine/dialogue/TextEventNames.h"
#include "platform/routine/Routine.h"

namespace hoshi::platform {
class SceneObject;
}

namespace hoshi {

class GameEngine;

// The rules every stage controller keeps, so each stage only adds its own content.

// Lines of the shared remarks the stages use.
inline constexpr int kLineLockOpened = 2;
inline constexpr int kLineWrongCode = 4;
inline constexpr int kLineStaysShut = 6;

// Item X is in hand when the hand holds X + "_use", or X + "_up" while its own zoom view is
// open: the hand's state holds X + "_u".
bool ItemInHand(const GameEngine& game, std::string_view item);

// Picks item X up from `from`, all in one step: hides the object, opens X's zoom view (no
// select sound), puts X into the bar with the "get" cue, and runs the stage's item remarks
// from `line`.
void PickUpItem(GameEngine& game, platform::SceneObject* from, const std::string& item, int line);

// A zoom-level counter over a gimmick that changes what its view shows (a lid, a door): one
// back tap takes 2 to 1; from 1 it goes to 0 and the caller restores the closed look.
// Returns true exactly for that last step.
bool BackOutOfZoomLevel(int& counter);

// Every stage plays this music from its opening remark on.
inline constexpr std::string_view kStageMusic = "bgm_main";
void StartStageMusic();

// The opening every stage shares once its start routine has set the toolbar up: 0.01 s later
// the stage music, then the opening remark "ステージNN開始" over the zoom view `view` (the
// text view "Up_Text" in every stage but the last).
platform::Routine OpenStage(GameEngine& game, int stage, const std::string& view);

// The start most stages share: the toolbar's action, move and top groups shown, then OpenStage.
platform::Routine OpenStageWithToolbar(GameEngine& game, int stage, const std::string& view);

// The end of a closing sequence: waits `seconds`, then runs the stage-clear routine.
platform::Routine ClearAfter(GameEngine& game, float seconds);

// A scripted step that now waits for the player's close tap. The frame's all-blocker lies over
// the toolbar, so "keep the blocker up and show the action button" would leave a close button
// that takes no tap: the action group is shown, the top bar stays hidden and the all-blocker
// comes down instead (the dialogue's own blocker still covers the views).
void WaitForCloseTap(GameEngine& game);

}  // namespace hoshi
