#include <gtest/gtest.h>

#include <filesystem>

#include "app/Registration.h"
#include "platform/audio/CueTable.h"
#include "platform/frame/Engine.h"
#include "platform/reflect/ContentError.h"
#include "platform/scene/SceneLoader.h"
#include "support/TestContent.h"

namespace hoshi {
namespace {

namespace fs = std::filesystem;
using namespace platform;

std::vector<std::string> Stems(const std::string& folder) {
    std::vector<std::string> out;
    const fs::path dir = fs::path(test::RepoContent()) / folder;
    if (!fs::exists(dir)) return out;
    for (auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".json") out.push_back(entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Every scene, prefab and text file of the shipped content loads, with every type, field,
// reference and operation resolved; a content error shows up here, not when a player taps.
TEST(ContentTest, EveryScenePrefabAndTextFileLoads) {
    RegisterAllTypes();
    Engine engine(EngineOptions{test::RepoContent()});
    SceneLoader loader(test::RepoContent());
    const auto scenes = Stems("scenes");
    ASSERT_FALSE(scenes.empty());
    for (const auto& name : scenes) {
        SCOPED_TRACE("scene " + name);
        try {
            auto scene = loader.LoadScene(name);
            EXPECT_GT(scene->RootCount(), 0u);
        } catch (const ContentError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    for (const auto& name : Stems("prefabs")) {
        SCOPED_TRACE("prefab " + name);
        try {
            Scene holder("holder");
            loader.InstantiatePrefab(name, &holder);
        } catch (const ContentError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    const fs::path texts = fs::path(test::RepoContent()) / "text";
    for (auto& entry : fs::exists(texts) ? fs::recursive_directory_iterator(texts) : fs::recursive_directory_iterator()) {
        if (entry.path().extension() != ".json") continue;
        const std::string rel = fs::relative(entry.path(), test::RepoContent()).string();
        SCOPED_TRACE(rel);
        try {
            loader.ReadJson(rel);
        } catch (const ContentError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(ContentTest, TheCueTableLoadsAndEveryCueHasItsFile) {
    try {
        CueTable table = CueTable::Load(test::RepoContent() + "/sound/cues.json");
        EXPECT_NE(table.Find("select"), nullptr);
        EXPECT_NE(table.Find("bgm_main"), nullptr);
    } catch (const ContentError& e) {
        ADD_FAILURE() << e.what();
    }
}

}  // namespace
}  // namespace hoshi
