#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/PlayDriver.h"
#include "platform/audio/Audio.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiSystem.h"
#include "support/TestContent.h"
#include "widgets/gallery/GalleryManager.h"

namespace hoshi::test {

// The shipped WidgetGallery scene, played from its screen through the play driver with the
// game's and the gesture commands, so every test meets the widgets the way a player does:
// taps, strokes, pinches, shakes and typing go in through the input layer.
class GalleryFixture : public ::testing::Test {
protected:
    static constexpr const char* kViews = "StageFrame/UpScreen/";

    TestContent data;
    platform::Engine engine{platform::EngineOptions{RepoContent()}};
    platform::Input input;
    platform::UiSystem ui_system;
    std::unique_ptr<platform::Audio> audio;
    platform::CaptureSink log;
    PlayDriver driver{engine, input};
    GalleryManager* game = nullptr;

    GalleryFixture();
    ~GalleryFixture() override;

    // Loads the gallery afresh and runs it past its start.
    void Reload();
    // Runs play-script lines; a failed step fails the test with its message.
    void Play(const std::string& script);
    // Opens a view from the gallery's screen, as its button does.
    void Open(const std::string& view);
    platform::SceneObject* Path(const std::string& path_below_views);
    template <class T>
    T* Widget(const std::string& path_below_views) {
        platform::SceneObject* o = Path(path_below_views);
        T* c = o ? o->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << "no such component on " << path_below_views;
        return c;
    }
    // How many log lines "WidgetGallery: <what>" the marks wrote.
    int Marked(const std::string& what) const { return log.Count("WidgetGallery: " + what); }
};

}  // namespace hoshi::test
