#include "app/Runner.h"

#include <CLI/CLI.hpp>

#include <string>

#include "app/Registration.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"

namespace hoshi {

int RunMain(int argc, char** argv) {
    CLI::App app{"星降る小径"};
    bool headless = false;
    std::string scene = "Demo";
    double seconds = 5;
    std::string assets = "content";
    app.add_flag("--headless", headless, "no window, no sound device, fixed step");
    app.add_option("--scene", scene, "the scene to open");
    app.add_option("--seconds", seconds, "headless: how long to run, in scene time");
    app.add_option("--assets", assets, "the content folder");
    CLI11_PARSE(app, argc, argv);

    RegisterAllTypes();
    platform::Debug::SetConsole(headless ? platform::Debug::Console::Stdout : platform::Debug::Console::Stderr);
    platform::EngineOptions options;
    options.assets_dir = assets;
    platform::Engine engine(options);
    if (!engine.Scenes().LoadNow(scene)) return 2;
    engine.RunFor(seconds);
    return 0;
}

}  // namespace hoshi
