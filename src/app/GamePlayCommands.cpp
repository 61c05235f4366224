#include "app/GamePlayCommands.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/PlayDriver.h"
#include "engine/items/ItemManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/audio/Audio.h"
#include "platform/device/ScreenCapture.h"
#include "platform/frame/Engine.h"
#include "platform/loading/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "sound/SoundManager.h"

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

// `set-pref KEY VALUE`: stores VALUE as a string, the way the game leaves a scene's outcome
// (a cleared stage) for a script that starts past it.
PlayResult SetPref(const PlayDriver::Args& args) {
    if (args.size() != 2) return PlayResult::Fail("set-pref takes KEY VALUE");
    PrefStore::Default().SetString(args[0], args[1]);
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

// `expect-cue NAME`: NAME started (on any channel) after the sound the previous expect-cue
// matched, so a sound heard twice is checked twice. `cursor` is where the next search begins.
PlayResult ExpectCue(const std::string& name, std::size_t& cursor) {
    const Audio* audio = Audio::Current();
    if (!audio) return PlayResult::Fail("no sound in this run");
    const auto& started = audio->Started();
    const auto from = started.begin() + static_cast<std::ptrdiff_t>(std::min(cursor, started.size()));
    const auto found = std::find(from, started.end(), name);
    if (found == started.end()) {
        std::string recent;
        for (auto it = from; it != started.end(); ++it) recent += (recent.empty() ? "" : ", ") + *it;
        return PlayResult::Fail(name + " has not played" + (recent.empty() ? "" : " (played: " + recent + ")"));
    }
    cursor = static_cast<std::size_t>(found - started.begin()) + 1;
    return PlayResult::Ok();
}

// `expect-music NAME`: the sound manager's music is NAME and sounds (paused counts); `none`
// checks that no music sounds.
PlayResult ExpectMusic(const std::string& name) {
    const SoundChannel& music = SoundManager::Instance().Music();
    const bool sounding = music.HasClip() && (music.IsPlaying() || music.Paused());
    const std::string now = sounding ? music.Clip() : "none";
    if (now != name) return PlayResult::Fail("the music is " + now + ", not " + name);
    return PlayResult::Ok();
}

// `ads rewarded|interstitial fill|nofill|reward|close|fail` scripts the ad network: fill and
// nofill say whether loads bring an advert (nofill also takes the one held now away); reward,
// close and fail say how the next shows end (watched to the end, closed half-way, not shown).
PlayResult ScriptAds(const PlayDriver::Args& args) {
    AdNetwork* network = AdNetwork::Current();
    if (!network) return PlayResult::Fail("no ad network in this run");
    if (args.size() != 2 || (args[0] != "rewarded" && args[0] != "interstitial"))
        return PlayResult::Fail("ads takes rewarded|interstitial fill|nofill|reward|close|fail");
    const AdKind kind = args[0] == "rewarded" ? AdKind::Rewarded : AdKind::Interstitial;
    if (!network->Script(kind, args[1]))
        return PlayResult::Fail("ads " + args[0] + " takes fill, nofill, reward, close or fail, not " + args[1]);
    return PlayResult::Ok();
}

}  // namespace

void AddGamePlayCommands(PlayDriver& driver, Engine& engine, const std::string& screenshot_dir) {
    driver.AddCommand("expect-pref", ExpectPref);
    driver.AddCommand("set-pref", SetPref);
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
    driver.AddCommand("expect-cue", [cursor = std::make_shared<std::size_t>(0)](const PlayDriver::Args& args) {
        if (args.size() != 1) return PlayResult::Fail("expect-cue takes NAME");
        return ExpectCue(args[0], *cursor);
    });
    driver.AddCommand("ads", ScriptAds);
    driver.AddCommand("expect-music", [](const PlayDriver::Args& args) {
        if (args.size() != 1) return PlayResult::Fail("expect-music takes NAME");
        return ExpectMusic(args[0]);
    });
}

}  // namespace hoshi
