/*
 * Gives each test its own engine, content folder, preference store and log, so that tests do not
 * see each other's state. Tests write scene files or make objects directly, then step the engine
 * by whole fixed frames. The constructor sets the shared screen and preference defaults and the
 * destructor puts them back.
 */
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "app/Registration.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "support/TestContent.h"

namespace hoshi::test {

// An engine over a throw-away content folder, with the toolkit's frame system and a
// preference store of its own, stepped by hand at the engine's fixed step.
class StageFixture : public ::testing::Test {
protected:
    // Declared before the engine, whose options need its folder; members are built in this order.
    TestContent content;
    platform::Engine engine{platform::EngineOptions{content.DirString()}};
    platform::UiSystem ui_system;
    platform::CaptureSink log;

    StageFixture() {
        RegisterAllTypes();
        platform::Screen::Reset();
        engine.AddSystem(&ui_system);
        platform::PrefStore::SetDefault(platform::PrefStore::Open(content.Dir() / "prefs.sqlite"));
    }
    // The UI system is a member declared after the engine and dies before it, so it must be taken
    // out here.
    ~StageFixture() override {
        platform::PrefStore::SetDefault(nullptr);
        engine.RemoveSystem(&ui_system);
        platform::Screen::Reset();
    }

    platform::SceneObject* Make(const std::string& name, platform::SceneObject* parent = nullptr) {
        return engine.Scenes().CreateObject(name, parent);
    }
    // Writes scenes/<name>.json and loads it.
    void Load(const std::string& name, const std::string& json) {
        content.Write("scenes/" + name + ".json", json);
        // A failed ASSERT returns from Load only; the test that called it goes on.
        ASSERT_TRUE(engine.Scenes().LoadNow(name)) << "fixture scene " << name << " did not load";
    }
    platform::SceneObject* Path(const std::string& path) { return engine.Scenes().FindPath(path); }
    template <class T>
    T* Find(const std::string& path) {
        // Gives null both for a missing object and for one without the component.
        platform::SceneObject* o = Path(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.StepFixed();
    }
};

}  // namespace hoshi::test
