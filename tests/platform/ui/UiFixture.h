/*
 * Gives UI tests an engine over temporary content with the UI system attached, plus helpers to
 * make sized objects and step frames. Types are registered before a test builds anything.
 */
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "app/Registration.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "support/TestContent.h"

namespace hoshi::platform::test {

// An engine with the toolkit's frame system, stepped by hand at 60 frames a second.
class UiFixture : public ::testing::Test {
protected:
    hoshi::test::TestContent content;
    Engine engine{EngineOptions{content.DirString()}};
    // Declared after the engine and so destroyed before it, which is why the destructor must
    // detach it first.
    UiSystem ui;

    UiFixture() {
        hoshi::RegisterAllTypes();
        // Screen state is static and would otherwise carry over from one test to the next.
        Screen::Reset();
        engine.AddSystem(&ui);
    }
    ~UiFixture() override {
        engine.RemoveSystem(&ui);
        Screen::Reset();
    }

    SceneObject* Make(const std::string& name, SceneObject* parent = nullptr, Vec2 size = {}) {
        SceneObject* o = engine.Scenes().CreateObject(name, parent);
        o->size = size;
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
};

}  // namespace hoshi::platform::test
