/*
 * Constructing a Stage01Run sets the process-wide folders, settings and default preference store,
 * then loads the stage and advances it before the caller's timing starts. Benchmarks go on from
 * there, stepping the session's engine or drawing through its renderer. Because those globals and
 * the data folder's fixed path are shared, two runs must not be alive at once.
 */
#pragma once
// Stage 1 as the headless runner plays it, 8 s in (past the fade-in, to where the player
// looks around), for the benchmarks that measure its frames.
#include <filesystem>
#include <memory>
#include <string>

#include "app/Registration.h"
#include "app/Session.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/SurfaceRenderer.h"
#include "platform/settings/Folders.h"
#include "platform/settings/Settings.h"

namespace hoshi {

struct Stage01Run {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "hoshi-bench-stage01";
    std::unique_ptr<platform::SurfaceRenderer> renderer;
    std::unique_ptr<Session> session;

    Stage01Run() {
        // Preferences left by an interrupted run would otherwise carry over into this one.
        std::filesystem::remove_all(data);
        using namespace platform;
        Folders::SetData(data);
        Folders::SetAssets(std::string(HOSHI_SOURCE_DIR) + "/content");
        Settings::Load(Folders::Assets());
        PrefStore::SetDefault(PrefStore::Open(data / PrefStore::kFileName));
        RegisterAllTypes();
        renderer = std::make_unique<SurfaceRenderer>(RenderConfig{(Folders::Assets() / "sprites").string(),
                                                                  "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"});
        EngineOptions options;
        options.assets_dir = Folders::Assets().string();
        session = std::make_unique<Session>(options, true, *renderer);
        session->engine.Scenes().LoadNow("Stage01");
        session->engine.RunFor(8);
    }
    ~Stage01Run() {
        // The session goes first, while its renderer, the default store and the data folder still
        // exist.
        session.reset();
        platform::PrefStore::SetDefault(nullptr);
        std::filesystem::remove_all(data);
    }
};

}  // namespace hoshi
