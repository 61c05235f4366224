/*
 * Builds stage scenes around the shipped StageFrame prefab and answers questions about them for
 * the tests. The constructor copies the prefab into the test's content folder and registers sound
 * on a silent backend, so both are ready before LoadFrameScene joins the JSON pieces into one
 * scene. The lookups throw when an object is missing, and the counters read the calls recorded by
 * the silent backend and the fake banners.
 */
#include "FrameFixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/audio/CueTable.h"

namespace hoshi::test {

using namespace platform;

namespace {

std::string ReadRepoFile(const std::string& relative) {
    // A file that cannot be opened gives an empty string here, with no error.
    std::ifstream in(RepoContent() + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Slots keep the views apart: slot 2 stands at y 2000, and all of them at x 3000.
std::string View(const std::string& name, int slot) {
    return R"({"name": ")" + name + R"(", "pos": [3000, )" + std::to_string(slot * 1000) +
           R"(, -2], "size": [400, 400], "components": [{"type": "Sprite", "depth": 20}]})";
}

// Screens are 640 wide and set 1000 apart, so they do not overlap: screen 2 is "Screen_02" at x
// 2000. The name holds a fixed zero, so i must be a single digit.
std::string Screen(int i) {
    return R"({"name": "Screen_0)" + std::to_string(i) + R"(", "pos": [)" + std::to_string(1000 * i) +
           R"(, 0], "size": [640, 1136], "components": [{"type": "Sprite", "depth": 0}]})";
}

}  // namespace

FrameFixture::FrameFixture() {
    content.Write("prefabs/StageFrame.json", ReadRepoFile("prefabs/StageFrame.json"));
    auto backend = std::make_unique<SilentAudioBackend>();
    // The plain pointer is taken before the backend is moved into Audio, which owns it from then
    // on; it is good only while audio lives.
    silent = backend.get();
    audio = std::make_unique<Audio>(CueTable::Load(RepoContent() + "/sound/cues.json"), std::move(backend));
    engine.AddSystem(audio.get());
}

FrameFixture::~FrameFixture() {
    // Scene objects are torn down before the sound system is taken out of the engine.
    engine.Scenes().TearDownAll();
    engine.RemoveSystem(audio.get());
}

void FrameFixture::LoadFrameScene(const std::string& name, const std::string& set) {
    // A given set is followed by its own comma, and an empty one adds nothing, so the JSON stays
    // well formed either way.
    const std::string json = R"({"objects": [
  {"name": "Controller", "components": [{"type": "GameEngine",
    "main_camera": "@StageFrame/Main Camera", "ui_camera": "@StageFrame/UI Camera",
    "ui": "@StageFrame/Managers#UIManager", "btn": "@StageFrame/Managers#BtnManager",
    "screen": "@Screens#ScreenManager", "up_screen": "@StageFrame/UpScreen#UpscreenManager",
    "clear": "@StageFrame/Managers#ClearManager"}]},
  {"prefab": "StageFrame", "set": {
    "Managers#BtnManager": {"game": "@Controller"},
    )" + (set.empty() ? "" : set + ",") + R"(
    "UpScreen": {"children": [)" + View("A", 1) + ", " + View("B", 2) + ", " + View("C", 3) + ", " +
                             View("D", 4) + R"(]}}},
  {"name": "Screens", "components": [{"type": "ScreenManager",
    "screen_set": ["@Screens/Screen_00", "@Screens/Screen_01", "@Screens/Screen_02", "@Screens/Screen_03"],
    "screen_name": ["教室", "廊下", "階段", "屋上"], "blocker": "@StageFrame/ScreenBlocker"}],
   "children": [)" + Screen(0) + ", " + Screen(1) + ", " + Screen(2) + ", " + Screen(3) + R"(]}
]})";
    Load(name, json);
}

void FrameFixture::WriteEmptyScene(const std::string& name) {
    content.Write("scenes/" + name + ".json", R"({"objects": [{"name": "Empty"}]})");
}

GameEngine& FrameFixture::Game() {
    auto* game = Find<GameEngine>("Controller");
    if (!game) throw std::runtime_error("no controller in the loaded scene");
    return *game;
}

bool FrameFixture::Shown(const std::string& path) {
    SceneObject* o = Path(path);
    // A misspelt path throws, so it cannot pass for a hidden object. The answer is the object's
    // own flag: one under a hidden parent still counts as shown.
    if (!o) throw std::runtime_error("no object " + path);
    return o->ActiveSelf();
}

int FrameFixture::Plays(const std::string& cue) const {
    // The space before the cue and " loop=" behind it make the match whole: "door" does not count
    // plays of "door2".
    const std::string needle = " " + cue + " loop=";
    return static_cast<int>(std::count_if(silent->Calls().begin(), silent->Calls().end(), [&](const std::string& c) {
        return c.rfind("play ", 0) == 0 && c.find(needle) != std::string::npos;
    }));
}

int FrameFixture::Banner(const std::string& call) const {
    return static_cast<int>(std::count(fakes.banners.calls.begin(), fakes.banners.calls.end(), call));
}

}  // namespace hoshi::test
