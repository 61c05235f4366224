/*
 * Plays short scripts of window events into AppFocus and checks what a component in the scene
 * hears. A case's words are read one by one and passed to the matching handler; the resulting
 * pause or resume reaches the component through the engine and is appended to a string. The
 * application counts as running while its window is both shown and focused, and an event that
 * leaves this unchanged must call nothing.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/device/AppFocus.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "support/TestContent.h"

namespace hoshi::platform {
namespace {

class PauseRecorder : public Component {
public:
    std::string calls;
    // The trailing space separates the calls, so "pause resume " is two calls in that order and a
    // doubled call would show.
    void OnApplicationPause(bool paused) override { calls += paused ? "pause " : "resume "; }
};

TEST(AppFocusTest, WindowEventsBecomeOnePauseOrResumePerChange) {
    struct Case {
        const char* events;
        const char* calls;
        bool paused_after;
    };
    const Case cases[] = {
        {"", "", false},
        {"gained shown", "", false},
        {"lost", "pause ", true},
        {"lost lost", "pause ", true},
        {"lost gained", "pause resume ", false},
        {"lost gained gained", "pause resume ", false},
        // Minimising takes the focus first; restoring gives it back last.
        {"lost hidden shown gained", "pause resume ", false},
        {"hidden shown", "pause resume ", false},
        // Back only when both shown and focused again.
        {"hidden lost gained shown", "pause resume ", false},
        {"hidden lost shown", "pause ", true},
        {"hidden shown lost", "pause resume pause ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events);
        // A new engine and AppFocus per case start from shown and focused, so no pause carries
        // over.
        test::TestContent content;
        Engine engine{EngineOptions{content.DirString()}};
        auto* recorder = engine.Scenes().CreateObject("listener")->AddComponent<PauseRecorder>();
        AppFocus focus(engine);
        std::istringstream events(c.events);
        for (std::string e; events >> e;) {
            if (e == "lost") focus.OnFocusLost();
            if (e == "gained") focus.OnFocusGained();
            if (e == "hidden") focus.OnWindowHidden();
            if (e == "shown") focus.OnWindowShown();
        }
        EXPECT_EQ(recorder->calls, c.calls);
        EXPECT_EQ(focus.Paused(), c.paused_after);
    }
}

}  // namespace
}  // namespace hoshi::platform
