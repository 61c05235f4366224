/*
 * Runs one timed sequence as a coroutine, with its fields open to content through Describe: log
 * lines, a stored run count, an event, then a scene change.
 */
#include "app/demo/DemoTicker.h"

#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"

namespace hoshi {

using namespace platform;

void DemoTicker::Describe(TypeBuilder<DemoTicker>& t) {
    t.field("message", &DemoTicker::message);
    t.field("ticks", &DemoTicker::ticks);
    t.field("interval", &DemoTicker::interval);
    t.field("pref_key", &DemoTicker::pref_key);
    t.field("next_scene", &DemoTicker::next_scene);
    t.field("on_done", &DemoTicker::on_done);
    t.op("Say", &DemoTicker::Say);
}

Routine DemoTicker::StartAsync() {
    // Zero or negative `ticks` skips the loop without waiting. Each wait comes before its line, so
    // the first line appears after one `interval`.
    for (int i = 1; i <= ticks; ++i) {
        co_await WaitSeconds{interval};
        Debug::Log(message + " " + std::to_string(i));
    }
    if (!pref_key.empty()) {
        // A missing key reads as 0, so the first run stores 1.
        const int runs = PrefStore::Default().GetInt(pref_key, 0) + 1;
        PrefStore::Default().SetInt(pref_key, runs);
        Debug::Log("demo: " + pref_key + " = " + std::to_string(runs));
    }
    on_done.Invoke();
    if (!next_scene.empty()) Engine::Current().Scenes().LoadScene(next_scene);
}

void DemoTicker::Say(const std::string& text) { Debug::Log("demo says: " + text); }

}  // namespace hoshi
