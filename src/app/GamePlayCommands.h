#pragma once
#include <string>

namespace hoshi::platform {
class Engine;
}

namespace hoshi {

class PlayDriver;

// The play commands that belong to the game rather than to the driver, for headless runs:
// `expect-pref KEY VALUE` (the stored text, or the stored number as text), `screenshot FILE`
// (the next frame as a PNG; a relative FILE lands in `screenshot_dir`, or the working folder
// when that is empty), `tap-item ITEM` (a tap on the item-bar slot that shows ITEM),
// `expect-cue NAME` (NAME started since the sound the previous expect-cue matched) and
// `expect-music NAME` (the sound manager's music now; `none` for silence) and
// `ads rewarded|interstitial fill|nofill|reward|close|fail` (the simulated ad network).
void AddGamePlayCommands(PlayDriver& driver, platform::Engine& engine, const std::string& screenshot_dir);

}  // namespace hoshi
