/*
 * Runs the ad data refresh against real folders and a loopback server. A test sets what the server
 * answers, calls Refresh, then judges the outcome by the cached text, the number of downloads and
 * the stored version. The refresh keeps its state in statics and preferences, so set-up puts the
 * statics back to a first run. The last test covers the ad switches and needs no server.
 */
#include "ads/AdDataUtility.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "ads/AdUtility.h"
#include "ads/JsonCheck.h"
#include "core/KelDataUtility.h"
#include "platform/device/SystemLanguage.h"
#include "platform/frame/Engine.h"
#include "platform/http/HttpClient.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/settings/Folders.h"
#include "platform/settings/Settings.h"
#include "support/LoopbackServer.h"
#include "support/ScopedPrefs.h"
#include "support/TestContent.h"

namespace hoshi {
namespace {

using namespace std::chrono_literals;
using platform::Folders;
using platform::PrefStore;
namespace fs = std::filesystem;

// An empty component, needed only because a routine is started on one.
class Host : public platform::Component {};

// The same file as shipped and as served; the differing "tops" tells from the cached text which
// source won.
constexpr const char* kShopContent = R"({"tops": ["asset"], "bottoms": []})";
constexpr const char* kShopServer = R"({"tops": ["server"], "bottoms": ["b"]})";

// Content and cache folders of their own, a loopback game server at server.root + "wendlow/".
class AdDataUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets.Write("json/json_files.data", "shop\nmap\n");
        assets.Write("json/shop.json", kShopContent);
        assets.Write("json/map.json", R"({"and": "https://example.invalid/"})");
        Folders::SetAssets(assets.Dir());
        Folders::SetCache(cache.Dir());
        // Emptying `list` makes the list request fail with 503.
        server.server.Get("/wendlow/json/jsoncheck.php", [this](const httplib::Request& rq, httplib::Response& rs) {
            Note(rq);
            if (list.empty()) rs.status = 503;
            rs.set_content(list, "text/plain");
        });
        server.server.Get("/wendlow/json/adcheck.php", [this](const httplib::Request& rq, httplib::Response& rs) {
            Note(rq);
            rs.set_content(version, "text/plain");
        });
        // `\w+` admits only plain names, so a path with a slash, dot or space gets no answer here
        // and is not noted.
        server.server.Get(R"(/wendlow/json/(\w+)\.json)", [this](const httplib::Request& rq, httplib::Response& rs) {
            Note(rq);
            const std::string name = rq.matches[1];
            if (name == broken) {
                rs.status = 500;
                return;
            }
            rs.set_content(name == "shop" ? kShopServer : R"({"and": "https://server.invalid/"})", "application/json");
        });
        ASSERT_TRUE(server.Start());
        platform::Settings::Set("server.root", server.Url("/"));
        engine.AddSystem(&client);
        host = engine.Scenes().CreateObject("host")->AddComponent<Host>();
        // Static state left by an earlier test would make this run look like a later one.
        JsonCheck::jsonreads.clear();
        AdDataUtility::adcode_version = 0;
    }
    void TearDown() override {
        // The client is declared after the engine and so destroyed before it; it has to be taken
        // out first.
        engine.RemoveSystem(&client);
        Folders::SetAssets({});
        Folders::SetCache({});
    }

    // Runs on the server's threads while the test thread may be counting, hence the lock. The two
    // .php checks are noted in `paths` too, but only names ending in .json count as downloads.
    void Note(const httplib::Request& request) {
        std::lock_guard lock(mutex);
        paths.push_back(request.path);
        if (request.path.ends_with(".json")) accept.push_back(request.get_header_value("Accept"));
    }

    // Steps the engine until the routine reports done, sleeping 1 ms a round so the server threads
    // get real time; it gives up after 3000 rounds. IsDone is lowered at the end, or the next call
    // would return before its own refresh had run.
    void Refresh() {
        host->StartRoutine(AdDataUtility::IDataDeserialize());
        for (int i = 0; i < 3000 && !AdDataUtility::IsDone; ++i) {
            engine.StepFixed();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(AdDataUtility::IsDone);
        AdDataUtility::IsDone = false;
    }

    // A missing file reads as an empty string.
    std::string Cached(const std::string& name) {
        std::ifstream in(cache.Dir() / (name + ".json"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    int StoredVersion() { return PrefStore::Default().GetInt("adcode_version", 0); }
    // Counts requests, including those answered with 500, since they are noted before the answer
    // is chosen.
    int Downloads() {
        std::lock_guard lock(mutex);
        return static_cast<int>(std::count_if(paths.begin(), paths.end(), [](const std::string& p) {
            return p.ends_with(".json");
        }));
    }

    test::ScopedPrefs prefs;
    test::TestContent assets, cache, folder;
    test::LoopbackServer server;
    platform::Engine engine{platform::EngineOptions{folder.DirString()}};
    platform::HttpClient client;
    Host* host = nullptr;
    std::string list = "shop,map";
    std::string version = "2";
    std::string broken;
    std::mutex mutex;
    std::vector<std::string> paths, accept;
};

TEST_F(AdDataUtilityTest, TheFirstRunCopiesThenDownloadsTheAnnouncedVersion) {
    Refresh();
    EXPECT_EQ(Cached("shop"), kShopServer);
    EXPECT_EQ(Downloads(), 2);
    EXPECT_EQ(StoredVersion(), 2);
    EXPECT_EQ(AdDataUtility::FromJson<AdData::BannerTagData>("shop")->tops, std::vector<std::string>{"server"});
    EXPECT_EQ(accept, std::vector<std::string>({"application/json", "application/json"}));

    Refresh();  // the same version: nothing more to fetch
    EXPECT_EQ(Downloads(), 2);
}

TEST_F(AdDataUtilityTest, ACopyChangedBehindItsStampIsReplacedFromTheContentFolder) {
    // Equal to the stored 0, so nothing is downloaded and only the copying from the content folder
    // is under test.
    version = "0";
    Refresh();
    // Lets the file clock move on, so the edit gets a write time different from the recorded
    // stamp.
    std::this_thread::sleep_for(20ms);
    { std::ofstream(cache.Dir() / "shop.json") << R"({"tops": ["edited"], "bottoms": []})"; }
    Refresh();
    EXPECT_EQ(Cached("shop"), kShopContent);
    EXPECT_EQ(Downloads(), 0);
}

TEST_F(AdDataUtilityTest, DamagedCopiesAreReplacedAndDownloadedAgain) {
    Refresh();
    // In turn: cut off inside a string, no JSON at all, an object without the expected keys, and
    // an array in place of an object.
    const std::vector<std::string> damage = {R"({"tops": ["trunc)", "not json", R"({"other": 1})", "[1, 2]"};
    for (const std::string& text : damage) {
        SCOPED_TRACE(text);
        { std::ofstream(cache.Dir() / "shop.json") << text; }
        // Records the damaged file's own write time as its stamp, so the copy looks unchanged and
        // only its content can give it away.
        PrefStore::Default().SetString("shop_json", std::to_string(fs::last_write_time(cache.Dir() / "shop.json").time_since_epoch().count()));
        const int before = Downloads();
        Refresh();
        EXPECT_EQ(Cached("shop"), kShopServer);
        // One damaged file brings the whole list down again, map as well as shop.
        EXPECT_EQ(Downloads(), before + 2);
    }
}

TEST_F(AdDataUtilityTest, AnUnreachableListFallsBackOnTheContentList) {
    // The content folder's json_files.data names the same two files, so both still arrive.
    list.clear();
    Refresh();
    EXPECT_TRUE(JsonCheck::IsError);
    EXPECT_EQ(Cached("shop"), kShopServer);
    EXPECT_EQ(Cached("map"), R"({"and": "https://server.invalid/"})");
}

TEST_F(AdDataUtilityTest, AVersionThatIsNotANumberDownloadsNothing) {
    version = "v3";
    // The copying doesn't depend on the version, so the shipped file is in the cache all the same.
    Refresh();
    EXPECT_EQ(Downloads(), 0);
    EXPECT_EQ(Cached("shop"), kShopContent);
    EXPECT_EQ(StoredVersion(), 0);
}

TEST_F(AdDataUtilityTest, NamesThatCouldLeaveTheCacheFolderAreSkipped) {
    list = "shop,../../escape,a/b,%2e%2e,ok name,map";
    Refresh();
    // Four of the six names are dropped, leaving shop and map.
    EXPECT_EQ(Downloads(), 2);
    EXPECT_FALSE(fs::exists(cache.Dir().parent_path() / "escape.json"));
    for (const auto& entry : fs::directory_iterator(cache.Dir()))
        EXPECT_TRUE(entry.path().filename() == "shop.json" || entry.path().filename() == "map.json") << entry.path();
}

TEST_F(AdDataUtilityTest, AFailedDownloadKeepsTheVersionToTryAgain) {
    broken = "map";
    Refresh();
    // Shop succeeded, but one failure is enough to hold the version at 0; the next run therefore
    // still sees 2 as new and fetches again.
    EXPECT_EQ(StoredVersion(), 0);
    EXPECT_EQ(Cached("map"), R"({"and": "https://example.invalid/"})");
    broken.clear();
    Refresh();
    EXPECT_EQ(StoredVersion(), 2);
    EXPECT_EQ(Cached("map"), R"({"and": "https://server.invalid/"})");
}

TEST(AdUtilityTest, SwitchesFromTheSwitchData) {
    test::TestContent assets;
    assets.Write("Data/KelDataAsset.json", R"({"datas": [
        {"key": "adenable", "value": "adon"}, {"key": "keladrate", "value": "25"},
        {"key": "worldisad", "value": "off", "datatype": "GAME"}]})");
    Folders::SetAssets(assets.Dir());
    // Drops data an earlier test may have loaded, so the file written above is read.
    Kel::KelDataUtility::Unload();
    platform::SystemLanguage::SetOverride("English");
    EXPECT_TRUE(AdUtility::IsAd());
    EXPECT_EQ(AdUtility::KelAdRate(), 25);
    // With "worldisad" off the answer is true even in English; once it is on, only the Japanese
    // setting gives true.
    EXPECT_TRUE(AdUtility::IsJapan());
    Kel::KelDataUtility::LoadAsset().GetData("worldisad")->SetValue("on");
    EXPECT_FALSE(AdUtility::IsJapan());
    platform::SystemLanguage::SetOverride("Japanese");
    EXPECT_TRUE(AdUtility::IsJapan());
    platform::SystemLanguage::SetOverride(std::nullopt);
    Kel::KelDataUtility::Unload();
    Folders::SetAssets({});
}

}  // namespace
}  // namespace hoshi
