#pragma once

namespace hoshi {

// The player's sound choices, kept as preferences: effects on or off ("SoundSE") and music on
// or off ("SoundBGM"), 1 or 0, on when never set. They act as the sound manager's mute
// switches. The runner applies the stored ones at start; the menu's toggles change them.
struct SoundSettings {
    static constexpr const char* kEffectsKey = "SoundSE";
    static constexpr const char* kMusicKey = "SoundBGM";

    static bool EffectsOn();
    static bool MusicOn();
    // Stores the choice and applies it at once.
    static void SetEffectsOn(bool on);
    static void SetMusicOn(bool on);
    // Applies the stored choices to the sound manager (making it if need be).
    static void ApplyStored();
};

}  // namespace hoshi
