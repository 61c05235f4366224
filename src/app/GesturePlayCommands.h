#pragma once

namespace hoshi::platform {
class Engine;
class Input;
}  // namespace hoshi::platform

namespace hoshi {

class PlayDriver;

// The play commands for gestures and typing. Each goes in through the input layer, where the
// window's mouse, keys and input method also arrive, so the gesture components meet it
// exactly as a player's hand:
//   swipe PATH DX DY [FRAMES]   press at the centre of PATH's touch area, move by (DX, DY)
//                               virtual pixels (y up) over FRAMES frames (6), release
//   drag PATH DX DY [FRAMES]    the same, slowly (30 frames by default)
//   pinch CHANGE [FRAMES]       two fingers 200 px apart at the centre of the screen move
//                               apart by CHANGE px (together when negative) over FRAMES
//                               frames (10), then lift
//   shake [COUNT|right|left]    COUNT right-then-left swings (1), as the S key makes, or a
//                               single swing one way
//   type TEXT                   TEXT typed into the focused text field (fails without one)
//   compose TEXT                the input method's word in progress on the focused field
//   backspace [COUNT]           COUNT code points removed from the focused field (1)
// Every command lets the game run 0.2 s afterwards, as a tap does.
void AddGesturePlayCommands(PlayDriver& driver, platform::Engine& engine, platform::Input& input);

}  // namespace hoshi
