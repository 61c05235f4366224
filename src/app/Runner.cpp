/*
 * Turns the command line into one run of the game and its exit code. Options are parsed, then
 * process-wide state (folders, settings, log, preferences, registered types) is prepared, and then
 * a headless or a windowed run builds a renderer, puts a Session on top of it, loads the first
 * scene and drives the engine. Preparation has to come first, because both runs read folders and
 * settings while building the renderer. A failed preparation, window or first scene load ends the
 * run with 2.
 */
#include "app/Runner.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GamePlayCommands.h"
#include "app/GesturePlayCommands.h"
#include "app/PlayDriver.h"
#include "app/Registration.h"
#include "app/Session.h"
#include "ads/AdNetworkStart.h"
#include "core/CryptError.h"
#include "engine/frame/Constans.h"
#include "net/InstallCheck.h"
#include "platform/device/AppFocus.h"
#include "platform/device/Reachability.h"
#include "platform/device/UrlOpener.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/WindowEventPump.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/SurfaceRenderer.h"
#include "platform/render/WindowRenderer.h"
#include "platform/settings/Folders.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsError.h"

namespace hoshi {
namespace {

using namespace platform;
namespace fs = std::filesystem;

struct Options {
    bool headless = false;
    std::string scene;
    // A negative value means "not given", so 0 is a real limit: a window run given 0 takes one
    // step and then leaves its loop.
    double seconds = -1;  // window: run until closed; headless: 5 s unless a script is given
    std::string script;
    std::string screenshots;
    std::string data_dir, cache_dir, assets = "content", settings_file, server;
};

// Folders, settings, log file, preference store. Returns false (after saying why) when the
// game cannot start.
bool Prepare(const Options& o) {
    // Folder overrides go first, since the settings, the log file and the preference store below
    // all take their paths from Folders.
    if (!o.data_dir.empty()) Folders::SetData(o.data_dir);
    if (!o.cache_dir.empty()) Folders::SetCache(o.cache_dir);
    Folders::SetAssets(o.assets);
    try {
        Settings::Load(Folders::Assets(), o.settings_file);
        if (!o.server.empty()) Constans::PointEveryRootAt(o.server);
    } catch (const SettingsError& e) {
        std::fprintf(stderr, "hoshifuru: %s\n", e.what());
        return false;
    }
    Debug::SetConsole(o.headless ? Debug::Console::Stdout : Debug::Console::Stderr);
    try {
        Debug::SetFile((Folders::Data() / "hoshifuru.log").string());
        PrefStore::SetDefault(PrefStore::Open(Folders::Data() / PrefStore::kFileName));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hoshifuru: %s\n", e.what());
        return false;
    }
    if (Settings::Has("reachability")) {
        // A name that FromName does not know sets no override, and start-up goes on.
        if (auto kind = Reachability::FromName(Settings::GetString("reachability"))) Reachability::SetOverride(*kind);
    }
    try {
        // A CryptError here costs the reports but not the run: it is logged and Prepare still
        // returns true.
        InstallCheck::CookieCreate();
    } catch (const CryptError& e) {
        Debug::LogError(std::string("no install cookie, so no reports: ") + e.what());
    }
    RegisterAllTypes();
    return true;
}

// The ad start-up belongs to the first scene, "ServerCheck"; a run that opens elsewhere starts
// the ad network at once, as the start-up does outside its own scene.
void StartAdsOutsideStartUp(const std::string& scene) {
    if (scene != "ServerCheck") StartAdNetwork();
}

RenderConfig RenderSettings() {
    return RenderConfig{(Folders::Assets() / "sprites").string(),
                        Settings::GetString("font", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf")};
}

int RunHeadless(const Options& o, const std::string& scene) {
    UrlOpener::SetMode(UrlOpener::Mode::Record);
    EngineOptions eo;
    eo.assets_dir = Folders::Assets().string();
    // Declared before the session, which keeps a reference to it for drawing and screenshots, so
    // it is destroyed after the session.
    SurfaceRenderer renderer(RenderSettings());
    Session session(eo, true, renderer);
    if (!session.engine.Scenes().LoadNow(scene)) return 2;
    StartAdsOutsideStartUp(scene);
    if (!o.script.empty()) {
        // The script decides how long the run lasts and what it returns; `seconds` is not read on
        // this path.
        PlayDriver driver(session.engine, session.input);
        AddGamePlayCommands(driver, session.engine, o.screenshots);
        AddGesturePlayCommands(driver, session.engine, session.input);
        return driver.RunScript(o.script);
    }
    session.engine.RunFor(o.seconds < 0 ? 5 : o.seconds);
    return 0;
}

int RunWindow(const Options& o, const std::string& scene) {
    UrlOpener::SetMode(UrlOpener::Mode::Launch);
    EngineOptions eo;
    eo.assets_dir = Folders::Assets().string();
    // Held by pointer so that construction can sit inside the try while the window itself outlives
    // the session declared below.
    std::unique_ptr<WindowRenderer> window;
    try {
        window = std::make_unique<WindowRenderer>(
            WindowOptions{"星降る小径", Settings::GetInt("window.width", 480), Settings::GetInt("window.height", 852), true},
            RenderSettings());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hoshifuru: no window: %s\n", e.what());
        return 2;
    }
    Session session(eo, false, *window);
    AppFocus focus(session.engine);
    WindowEventPump events(*window, session.input, focus);
    if (!session.engine.Scenes().LoadNow(scene)) return 2;
    StartAdsOutsideStartUp(scene);
    using Clock = std::chrono::steady_clock;
    // The clock starts after the scene has loaded, so loading time counts neither towards the
    // first step nor towards `seconds`.
    auto last = Clock::now();
    const auto start = last;
    double wait = 0;
    // The first pass has a wait of 0. Later, if the next step is due in 0.016 s and this pass took
    // 0.004 s, the wait is 0.012 s; a pass of 0.020 s gives -0.004, so Pump has to accept negative
    // waits.
    while (events.Pump(wait)) {
        const auto now = Clock::now();
        session.engine.StepRealTime(std::chrono::duration<double>(now - last).count());
        last = now;
        if (o.seconds >= 0 && std::chrono::duration<double>(now - start).count() >= o.seconds) break;
        // Until the next step is due, less what this step took; an event wakes the loop sooner.
        wait = session.engine.UntilNextStep() - std::chrono::duration<double>(Clock::now() - now).count();
    }
    return 0;
}

}  // namespace

int RunMain(int argc, char** argv) {
    CLI::App app{"星降る小径"};
    Options o;
    app.add_flag("--headless", o.headless, "no window, no sound device, fixed step, log on stdout");
    app.add_option("--scene", o.scene, "the scene to open (default: first_scene of the settings)");
    app.add_option("--seconds", o.seconds, "how long to run (headless: scene time; window: real time)");
    app.add_option("--script", o.script, "headless: a play script to run");
    app.add_option("--screenshots", o.screenshots, "headless: the folder screenshots go to");
    app.add_option("--data-dir", o.data_dir, "the data folder (preferences, log)");
    app.add_option("--cache-dir", o.cache_dir, "the cache folder");
    app.add_option("--assets", o.assets, "the content folder");
    app.add_option("--settings", o.settings_file, "a settings file whose values override content/settings.json");
    app.add_option("--server", o.server, "one address for every web-service root (the dev server)");
    // The macro returns from RunMain itself on a parse error or `--help`, so nothing below runs
    // and no folder or log is touched.
    CLI11_PARSE(app, argc, argv);

    if (!Prepare(o)) return 2;
    // Needs the settings that Prepare loaded. The order of choice is `--scene`, then
    // `first_scene`, then "Demo".
    const std::string scene = o.scene.empty() ? Settings::GetString("first_scene", "Demo") : o.scene;
    return o.headless ? RunHeadless(o, scene) : RunWindow(o, scene);
}

}  // namespace hoshi
