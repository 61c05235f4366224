#include "app/Session.h"

#include <filesystem>
#include <string>

#include "net/DeviceInfo.h"
#include "platform/audio/SdlMixerBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/device/ScreenCapture.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "platform/reflect/ContentError.h"
#include "sound/SoundSettings.h"

namespace hoshi {

using namespace platform;
namespace fs = std::filesystem;

Session::Session(const EngineOptions& options, bool headless, Renderer& renderer)
    : engine(options), render(renderer, engine.Scenes()) {
    engine.AddSystem(&http);
    ads.LoadSettings();
    engine.AddSystem(&ads);
    engine.AddSystem(&input);
    std::unique_ptr<AudioBackend> backend;
    if (headless)
        backend = std::make_unique<SilentAudioBackend>();
    else
        backend = std::make_unique<SdlMixerBackend>();
    try {
        audio = std::make_unique<Audio>(CueTable::Load((fs::path(options.assets_dir) / "sound" / "cues.json").string()),
                                        std::move(backend));
        engine.AddSystem(audio.get());
        // Headless runs keep what played, for the play commands that check it.
        audio->SetRecording(headless);
    } catch (const ContentError& e) {
        Debug::LogError(std::string("no sound: ") + e.what());
    }
    engine.AddSystem(&ui);
    // Commits, once a frame, preference writes that another process's lock held back.
    engine.AddSystem(&PrefStore::Default());
    // After the toolkit, so contacts see where this frame's tweens moved things.
    engine.AddSystem(&contacts);
    render.draw_only_for_captures = headless;
    engine.AddSystem(&render);
    ScreenCapture::SetCaptureFunction([&renderer](const std::string& path) { return renderer.SaveScreenshot(path); });
    // The sound manager exists from the start, with the player's sound choices applied.
    SoundSettings::ApplyStored();
    DeviceInfo::Initialise();
}

Session::~Session() {
    ScreenCapture::SetCaptureFunction({});
    ScreenCapture::Clear();
    engine.Scenes().TearDownAll();
    engine.RemoveSystem(&render);
    engine.RemoveSystem(&contacts);
    engine.RemoveSystem(&PrefStore::Default());
    engine.RemoveSystem(&ui);
    if (audio) engine.RemoveSystem(audio.get());
    engine.RemoveSystem(&input);
    engine.RemoveSystem(&ads);
    engine.RemoveSystem(&http);
}

}  // namespace hoshi
