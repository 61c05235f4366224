/*
 * Loads the repository's own content with the real loader and reports the files that fail. Stems
 * supplies the names of scenes and prefabs, and each load in the first test has its own try block,
 * so one bad file adds a failure and the rest are still tried. The second test reads scenes and
 * prefabs again as plain JSON values and walks them for cue names that the cue table does not
 * hold.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>


#include "app/Registration.h"
#include "platform/audio/CueTable.h"
#include "platform/frame/Engine.h"
#include "platform/reflect/ContentError.h"
#include "platform/loading/SceneLoader.h"
#include "support/TestContent.h"

namespace hoshi {
namespace {

namespace fs = std::filesystem;
using namespace platform;

// Returns the names without .json, from this one folder and not its subfolders. They are sorted
// because directory order is unspecified, which keeps failures in a steady order. A folder that
// does not exist gives an empty list, so a caller that needs files must check for that.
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
    // Content files name their component types as text, so the types are registered before the
    // first load.
    RegisterAllTypes();
    Engine engine(EngineOptions{test::RepoContent()});
    SceneLoader loader(test::RepoContent());
    const auto scenes = Stems("scenes");
    // Without this, a wrong or empty content folder would pass, since the loop below would have
    // nothing to load.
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
            // Each prefab gets a new scene, so nothing left by one can affect the next.
            Scene holder("holder");
            loader.InstantiatePrefab(name, &holder);
        } catch (const ContentError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    const fs::path texts = fs::path(test::RepoContent()) / "text";
    // A default-constructed iterator is the end iterator, so a missing text folder gives a loop
    // with no turns and no exception.
    for (auto& entry : fs::exists(texts) ? fs::recursive_directory_iterator(texts) : fs::recursive_directory_iterator()) {
        if (entry.path().extension() != ".json") continue;
        const std::string rel = fs::relative(entry.path(), test::RepoContent()).string();
        SCOPED_TRACE(rel);
        try {
            loader.ReadContent(rel);
        } catch (const ContentError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// Operations whose argument, and fields whose value, name a cue.
const std::set<std::string> kCueOps = {"PlayCue"};
// The match is by key alone: a field with this name is checked in whichever object it appears.
const std::set<std::string> kCueFields = {"cue"};

// Every cue name written in `json` (at `where`, a JSON path) that the table does not know.
void CollectUnknownCues(const ContentValue& json, const std::string& where, const CueTable& table,
                        std::vector<std::string>& unknown) {
    // Values that are not strings are passed over here, so a cue of null is not reported as
    // unknown.
    auto check = [&](const ContentValue& name, const std::string& at) {
        if (name.is_string() && !table.Find(name.AsString())) unknown.push_back(at + ": " + name.Str());
    };
    if (json.is_object()) {
        // The argument is checked only under a listed operation, because other operations use
        // "arg" for values that are not cues.
        if (json["op"].is_string() && kCueOps.contains(json["op"].Str()) && json.contains("arg"))
            check(json["arg"], where + "/arg");
        // The walk also goes into values already checked, which reports nothing twice: a string
        // has no children, so the recursive call does nothing.
        for (const auto& [key, value] : json) {
            if (kCueFields.contains(std::string(key))) check(value, where + "/" + std::string(key));
            CollectUnknownCues(value, where + "/" + std::string(key), table, unknown);
        }
    } else if (json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i)
            CollectUnknownCues(json[i], where + "/" + std::to_string(i), table, unknown);
    }
}

TEST(ContentTest, TheCueTableLoadsAndEveryCueNamedInTheContentIsInIt) {
    try {
        CueTable table = CueTable::Load(test::RepoContent() + "/sound/cues.json");
        EXPECT_NE(table.Find("select"), nullptr);
        EXPECT_NE(table.Find("bgm_main"), nullptr);
        SceneLoader loader(test::RepoContent());
        std::vector<std::string> unknown;
        for (const char* folder : {"scenes", "prefabs"})
            for (const auto& name : Stems(folder)) {
                const std::string file = std::string(folder) + "/" + name + ".json";
                // The prefix makes an entry readable by itself, for example "scenes/A.json:
                // /objects/0/cue: name".
                CollectUnknownCues(loader.ReadContent(file), file + ": ", table, unknown);
            }
        EXPECT_TRUE(unknown.empty()) << ::testing::PrintToString(unknown);
    } catch (const ContentError& e) {
        ADD_FAILURE() << e.what();
    }
}

}  // namespace
}  // namespace hoshi
