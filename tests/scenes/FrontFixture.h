#pragma once
#include <string>

#include "engine/FrameFixture.h"

namespace hoshi::test {

// The shipped front scenes (title, opening, select) in a throw-away content folder, with sound
// on the silent backend, the services replaced by fakes and the scene loads counted.
class FrontFixture : public FrameFixture {
protected:
    FrontFixture();

    // Copies content/scenes/<name>.json of the repository (and the dialogue it includes) and
    // loads it.
    void LoadRepoScene(const std::string& name);
    const std::string& Scene() { return engine.Scenes().ActiveSceneName(); }

    // Whether `cue` has been started and its last start is still sounding (no stop since).
    bool Sounding(const std::string& cue) const;

    int loads = 0;

private:
    platform::Tracked load_listener_;
};

}  // namespace hoshi::test
