#include "app/GamePlayCommands.h"

#include <filesystem>
#include <optional>

#include "app/PlayDriver.h"
#include "engine/items/ItemManager.h"
#include "platform/device/ScreenCapture.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneManager.h"

namespace hoshi {
namespace {

using namespace platform;
namespace fs = std::filesystem;

PlayResult ExpectPref(const PlayDriver::Args& args) {
    if (args.size() != 2) return PlayResult::Fail("expect-pref takes KEY VALUE");
    auto& prefs = PrefStore::Default();
    if (!prefs.HasKey(args[0])) return PlayResult::Fail("no preference " + args[0]);
    std::string value = prefs.GetString(args[0], "");
    if (value.empty()) value = std::to_string(prefs.GetInt(args[0], 0));
    if (value != args[1]) return PlayResult::Fail("preference " + args[0] + " is " + value + ", not " + args[1]);
    return PlayResult::Ok();
}

// Captures the next frame drawn; fails when the picture could not be written.
PlayResult TakeScreenshot(Engine& engine, const std::string& path) {
    std::optional<bool> saved;
    ScreenCapture::RequestCapture(path, [&saved](bool ok) { saved = ok; });
    for (int frame = 0; frame < 3 && !saved; ++frame) engine.StepFixed();
    if (!saved.value_or(false)) return PlayResult::Fail("could not write " + path);
    Debug::Log("screenshot " + path);
    return PlayResult::Ok();
}

PlayResult TapItem(PlayDriver& driver, Engine& engine, const std::string& item) {
    for (ItemManager* bar : engine.Scenes().FindComponents<ItemManager>(false)) {
        for (std::size_t slot = 0; slot < bar->item_box.size(); ++slot) {
            if (bar->SlotItem(static_cast<int>(slot)) != item || !bar->item_box[slot]) continue;
            const auto point = PlayDriver::TapPoint(*bar->item_box[slot]);
            if (!point) return PlayResult::Fail("the slot holding " + item + " has no enabled touch area");
            return driver.TapAt(*point);
        }
    }
    return PlayResult::Fail("no item-bar slot holds " + item);
}

}  // namespace

void AddGamePlayCommands(PlayDriver& driver, Engine& engine, const std::string& screenshot_dir) {
    driver.AddCommand("expect-pref", ExpectPref);
    driver.AddCommand("screenshot", [&engine, screenshot_dir](const PlayDriver::Args& args) {
        if (args.size() != 1) return PlayResult::Fail("screenshot takes FILE");
        // A script writes only inside the screenshots folder (or the working folder).
        const fs::path file = fs::path(args[0]).lexically_normal();
        if (file.empty() || file.is_absolute() || *file.begin() == ".." || file.filename().empty())
            return PlayResult::Fail("FILE must be a file name inside " +
                                    (screenshot_dir.empty() ? std::string("the working folder") : screenshot_dir));
        return TakeScreenshot(engine, (screenshot_dir.empty() ? file : fs::path(screenshot_dir) / file).string());
    });
    driver.AddCommand("tap-item", [&driver, &engine](const PlayDriver::Args& args) {
        if (args.size() != 1) return PlayResult::Fail("tap-item takes ITEM");
        return TapItem(driver, engine, args[0]);
    });
}

}  // namespace hoshi
