/*
 * Checks how settings XML overrides the KelData switches, first with text handed straight to
 * XMLAnalysis, then with a download through ILoad from a loopback server. LoadXmlUtilityTest
 * writes the switch file that its tests start from, and LoadXmlDownloadTest adds an engine, an
 * HTTP client and the server. The download is a coroutine started on a Host component, and it
 * advances only while Load steps the engine.
 */
#include "core/LoadXmlUtility.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <pugixml.hpp>
#include <thread>

#include "core/KelData.h"
#include "core/XMLExtension.h"
#include "platform/core/Time.h"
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

// Adds nothing to Component; the tests just need an object on which to start a routine.
class Host : public platform::Component {};

constexpr const char* kSettings = R"(<?xml version="1.0"?>
<settings>
  <adenable>
     ad off
  </adenable>
  <keladrate>	4　0 </keladrate>
  <game><worldisad>off</worldisad></game>
</settings>)";

struct LoadXmlUtilityTest : ::testing::Test {
    void SetUp() override {
        assets.Write("Data/KelDataAsset.json", R"({"datas": [
            {"key": "adenable", "value": "adon"},
            {"key": "keladrate", "value": "30"},
            {"key": "worldisad", "value": "on", "datatype": "GAME"},
            {"key": "missing", "value": "kept"},
            {"key": "locked", "value": "same", "loadtype": "OFF"}]})");
        platform::Folders::SetAssets(assets.Dir());
        Kel::KelDataUtility::Unload();
    }
    void TearDown() override {
        Kel::KelDataUtility::Unload();
        platform::Folders::SetAssets({});
    }
    test::TestContent assets;
};

TEST_F(LoadXmlUtilityTest, ElementsOverrideTheSwitchesByTheirPaths) {
    LoadXmlUtility::XMLAnalysis(std::string(kSettings) + "");
    EXPECT_EQ(Act::KelData::GetString("adenable"), "adoff");
    EXPECT_EQ(Act::KelData::GetInt("keladrate"), 40);
    EXPECT_EQ(Act::KelData::GetString("worldisad"), "off");
    // The XML has no element for this key, so the value from the file stays.
    EXPECT_EQ(Act::KelData::GetString("missing"), "kept");
    EXPECT_EQ(Act::KelData::GetString("locked"), "same");
}

TEST_F(LoadXmlUtilityTest, ABrokenDocumentChangesNothing) {
    // The adenable element is never closed, so the parse fails as a whole and its x must not reach
    // the switch.
    LoadXmlUtility::XMLAnalysis("<settings><adenable>x</settings>");
    EXPECT_EQ(Act::KelData::GetString("adenable"), "adon");
}

TEST(XMLExtensionTest, ReadersAndTheirFailures) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<s><n> 1 2 </n><list>1,x, 3</list><f>2.5</f></s>"));
    EXPECT_EQ(XML::XMLExtension::IntParse(doc, "s/n"), 12);
    // An item that is not a number becomes 0 and is not dropped, so the others keep their
    // positions.
    EXPECT_EQ(XML::XMLExtension::IntParses(doc, "s/list"), std::vector<int>({1, 0, 3}));
    EXPECT_FLOAT_EQ(XML::XMLExtension::SingleParse(doc, "s/f"), 2.5f);
    // An element that is not there and, below, a path that is not valid XPath end in the same
    // exception type.
    EXPECT_THROW(XML::XMLExtension::StringParse(doc, "s/absent"), XML::XmlError);
    EXPECT_THROW(XML::XMLExtension::StringParse(doc, "s/[["), XML::XmlError);
}

// The download against a loopback game server, with its gate and its watch.
struct LoadXmlDownloadTest : LoadXmlUtilityTest {
    void SetUp() override {
        LoadXmlUtilityTest::SetUp();
        // Routes are added before Start, so the server has them from its first request.
        server.server.Get("/wendlow/init_and.php", [this](const httplib::Request& rq, httplib::Response& rs) {
            ++requests;
            version = rq.get_param_value("version");
            rs.set_content(kSettings, "text/xml");
        });
        // The same path under /stall/, so a test chooses the stalled answer just by changing
        // server.root.
        server.server.Get("/stall/wendlow/init_and.php", server.Stalled());
        ASSERT_TRUE(server.Start());
        platform::Settings::Set("server.root", server.Url("/"));
        engine.AddSystem(&client);
        host = engine.Scenes().CreateObject("host")->AddComponent<Host>();
    }
    void TearDown() override {
        // The client is declared after the engine and so destroyed before it; it has to leave the
        // engine while both still exist.
        engine.RemoveSystem(&client);
        LoadXmlUtilityTest::TearDown();
    }
    void Load(bool check, int frames = 600) {
        bool ended = false;
        // The lambda captures nothing and takes its values as parameters, because parameters are
        // copied into the coroutine's frame. Captures would live in the lambda object, a temporary
        // that is gone once this statement ends.
        host->StartRoutine([](bool check, bool* ended) -> platform::Routine {
            co_await LoadXmlUtility::ILoad(check);
            *ended = true;
        }(check, &ended));
        // StepFixed moves simulated time, while the short sleep gives the server real time to
        // answer. The frame limit keeps a routine that never ends from hanging the test.
        for (int i = 0; i < frames && !ended; ++i) {
            engine.StepFixed();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(ended);
    }
    test::ScopedPrefs prefs;
    test::TestContent folder;
    test::LoopbackServer server;
    platform::Engine engine{platform::EngineOptions{folder.DirString()}};
    platform::HttpClient client;
    Host* host = nullptr;
    // Raised in the server's handler and read by the test, hence atomic.
    std::atomic<int> requests = 0;
    std::string version;
};

TEST_F(LoadXmlDownloadTest, WithTheCheckDownloadsAreAMinuteApart) {
    Load(true);
    // This follows at once, so the check holds it back and the count stays at 1.
    Load(true);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(version, "100");
    EXPECT_EQ(Act::KelData::GetString("adenable"), "adoff");
    // Sets the stored time 61 seconds back, so the minute is over without waiting for it.
    platform::PrefStore::Default().SetString("getSettingXmlTime", LoadXmlUtility::TimeText(std::time(nullptr) - 61));
    Load(true);
    EXPECT_EQ(requests, 2);
    // The last download has only just happened, but without the check that does not matter.
    Load(false);
    EXPECT_EQ(requests, 3);
}

TEST_F(LoadXmlDownloadTest, AStalledServerTimesOutAfterTenSeconds) {
    platform::Settings::Set("server.root", server.Url("/stall/"));
    int timeouts = 0;
    LoadXmlUtility::OnLoadTimeout = {[&timeouts] { ++timeouts; }};
    const float start = platform::Time::time;
    // Needs more than the default 600 frames: at sixty a second, 720 make twelve seconds, which
    // leaves room past the ten-second limit.
    Load(false, 60 * 12);
    EXPECT_TRUE(LoadXmlUtility::IsTimeout);
    EXPECT_EQ(timeouts, 1);
    // Measured in simulated time, so the test need not last ten real seconds.
    EXPECT_NEAR(platform::Time::time - start, 10.0f, 0.1f);
    EXPECT_EQ(Act::KelData::GetString("adenable"), "adon");
    // The callback refers to the local counter, so it must be removed before this function
    // returns.
    LoadXmlUtility::OnLoadTimeout.clear();
}

}  // namespace
}  // namespace hoshi
