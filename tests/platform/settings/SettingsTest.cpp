/*
 * Checks how settings are merged from several JSON files and the environment, read back by type,
 * dumped and guarded as secrets. Settings is static state shared by the tests, so each one writes
 * its own files, calls Load() and then reads keys by dotted path, and the fixture puts the
 * repository's settings back afterwards. Environment variables must be set before Load(), while
 * Set() changes values after it. Two parameterised suites cover the typing of overrides and the
 * errors for broken files.
 */
#include "platform/settings/Settings.h"

#include "platform/log/Debug.h"
#include "support/ScopedEnv.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>
#include <string>

namespace hoshi::platform {
namespace {

const std::filesystem::path kContent = test::RepoContent();

class SettingsTest : public ::testing::Test {
protected:
    // The variables go first, so that the content's settings load without them.
    void TearDown() override {
        env_.reset();
        // Loading replaces whatever the test loaded or set, so the next test in the process starts
        // from the repository's settings.
        Settings::Load(kContent);
    }

    // The content folder of one test: settings.json, and secrets.json when given.
    std::filesystem::path Assets(const std::string& settings, const std::string& secrets = {}) {
        dir_.Write("assets/settings.json", settings);
        // An empty text means no secrets.json at all, so a test that wants a file without secrets
        // passes "{}".
        if (!secrets.empty()) dir_.Write("assets/secrets.json", secrets);
        return dir_.Dir() / "assets";
    }
    std::filesystem::path Extra(const std::string& text) {
        dir_.Write("local.json", text);
        return dir_.Dir() / "local.json";
    }

    test::TestContent dir_;
    // Optional, so that TearDown can end it before the reload instead of waiting for the fixture
    // to be destroyed.
    std::optional<test::ScopedEnv> env_{std::in_place};
};

TEST_F(SettingsTest, TheGamesOwnSettingsLoad) {
    Settings::Load(kContent);
    EXPECT_EQ(Settings::GetString("font"), "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf");
    EXPECT_EQ(Settings::GetString("first_scene"), "ServerCheck");
    EXPECT_EQ(Settings::GetInt("window.width"), 480);
    EXPECT_EQ(Settings::GetInt("window.height"), 852);
    EXPECT_EQ(Settings::GetString("server.root"), "https://example.invalid/");
}

// settings.json < secrets.json < --settings file < environment; objects merge member by member.
TEST_F(SettingsTest, LaterSourcesOverrideEarlierOnesKeyByKey) {
    // Each key shows a different winner: source is taken from the secrets, window.width goes from
    // 480 to 600 through the extra file, and window.height goes from 852 to 700 to 900 through the
    // environment. The server object keeps root and app_id from the first file and gains key from
    // the second.
    auto assets = Assets(R"({"source": "settings", "server": {"root": "https://a.invalid/", "app_id": "12345"},
                             "window": {"width": 480, "height": 852}, "volume": 0.5})",
                         R"({"source": "secrets", "server": {"key": "k"}})");
    auto extra = Extra(R"({"window": {"width": 600, "height": 700}, "volume": 1})");
    env_->Set("HOSHI_SETTING_WINDOW__HEIGHT", "900");

    Settings::Load(assets, extra);

    EXPECT_EQ(Settings::GetString("source"), "secrets");
    EXPECT_EQ(Settings::GetString("server.root"), "https://a.invalid/");
    EXPECT_EQ(Settings::GetString("server.app_id"), "12345");
    EXPECT_EQ(Settings::GetString("server.key"), "k");
    EXPECT_EQ(Settings::GetInt("window.width"), 600);
    EXPECT_EQ(Settings::GetInt("window.height"), 900);
    EXPECT_EQ(Settings::GetFloat("volume"), 1.0f);
}

// A later file may change a value's shape: an object over a string and a number over an object.
TEST_F(SettingsTest, ALaterValueOfAnotherShapeReplacesTheEarlierOne) {
    // Here server goes from object to number to object again. The number 5 wipes out the first
    // root, and the last file then builds a new object in its place.
    auto assets = Assets(R"({"window": "k", "server": {"root": "https://a.invalid/"}})",
                         R"({"server": 5})");
    auto extra = Extra(R"({"window": {"height": 900}, "server": {"root": "http://127.0.0.1:8080/"}})");

    Settings::Load(assets, extra);

    EXPECT_EQ(Settings::GetInt("window.height"), 900);
    EXPECT_EQ(Settings::GetString("server.root"), "http://127.0.0.1:8080/");
}

TEST_F(SettingsTest, MissingSecretsFileIsFineAndSetWinsOverEverything) {
    Settings::Load(Assets(R"({"server": {"root": "https://a.invalid/"}})"));
    Settings::Set("server.root", "http://127.0.0.1:8080/");
    // No file has devserver, so Set has to create the objects on the way down to path.
    Settings::Set("devserver.record.path", "/tmp/x");
    EXPECT_EQ(Settings::GetString("server.root"), "http://127.0.0.1:8080/");
    EXPECT_EQ(Settings::GetString("devserver.record.path"), "/tmp/x");
    // A string cannot hold members, and Set refuses to replace server.root with an object just to
    // reach the deeper key.
    EXPECT_THROW(Settings::Set("server.root.deeper", 1), SettingsError);
}

TEST_F(SettingsTest, TypedReadsOfAnotherTypeOrMissingKeyGiveTheDefault) {
    // The value of huge lies above the largest 32-bit int, 2147483647, so it is a valid JSON
    // integer that GetInt still cannot return.
    Settings::Load(Assets(R"({"name": "x", "count": 3, "ratio": 0.25, "on": true, "huge": 9000000000,
                              "window": {"width": 480}})"));
    // Has to exist before the reads, because the warnings checked below are logged while reading.
    CaptureSink sink;
    EXPECT_EQ(Settings::GetInt("count", -1), 3);
    EXPECT_EQ(Settings::GetFloat("count", -1), 3.0f);
    EXPECT_EQ(Settings::GetFloat("ratio", -1), 0.25f);
    EXPECT_TRUE(Settings::GetBool("on", false));
    EXPECT_EQ(Settings::GetString("window.width", "d"), "d");
    EXPECT_EQ(Settings::GetInt("name", -1), -1);
    // A fraction is not cut down to 0; it counts as another type. The other way round is allowed:
    // the integer 3 reads as 3.0f.
    EXPECT_EQ(Settings::GetInt("ratio", -1), -1);
    EXPECT_EQ(Settings::GetInt("huge", -1), -1);
    EXPECT_FALSE(Settings::GetBool("count", false));
    EXPECT_EQ(Settings::GetInt("window", -1), -1);
    EXPECT_TRUE(sink.Contains("Setting name is string, not an integer"));
    EXPECT_TRUE(sink.Contains("Setting huge does not fit an int"));
    // Drops the type warnings from above, so that the final check for an empty log covers just the
    // reads of missing keys.
    sink.Clear();
    EXPECT_EQ(Settings::GetString("nowhere.at.all", "d"), "d");
    // The path runs through a string, which counts as a missing key and not as a wrong type, so
    // this too stays silent.
    EXPECT_EQ(Settings::GetInt("name.deeper", -1), -1);
    EXPECT_FALSE(Settings::Has("nowhere"));
    EXPECT_TRUE(Settings::Has("window.width"));
    EXPECT_TRUE(sink.Lines().empty()) << "a missing key is not worth a warning";
}

// A dot becomes two underscores and a hyphen one, so server.root stays distinct from server_root.
// Letter case and hyphens are lost: ads.unitId-2 and ads.unitid_2 would share one variable.
TEST_F(SettingsTest, EnvironmentNamesFollowTheKey) {
    EXPECT_EQ(Settings::EnvironmentName("server.root"), "HOSHI_SETTING_SERVER__ROOT");
    EXPECT_EQ(Settings::EnvironmentName("first_scene"), "HOSHI_SETTING_FIRST_SCENE");
    EXPECT_EQ(Settings::EnvironmentName("ads.unitId-2"), "HOSHI_SETTING_ADS__UNITID_2");
}

// An override takes the type its key has in the files; a text that does not fit is an error
// that names the variable and the key and never quotes the text (it may be a secret).
struct EnvCase {
    // Raw JSON pasted into the settings text, so a string value has to bring its own quotes.
    const char* fileValue;
    const char* envText;
    const char* expectedJson;  // nullptr: a SettingsError
};

class SettingsEnvironmentTest : public SettingsTest, public ::testing::WithParamInterface<EnvCase> {};

TEST_P(SettingsEnvironmentTest, OverrideTakesTheTypeOfTheFileValue) {
    const EnvCase& c = GetParam();
    // With the file value 0.5 this gives {"ads": {"value": 0.5}}, the type that the override has
    // to match.
    auto assets = Assets(std::string(R"({"ads": {"value": )") + c.fileValue + "}}");
    env_->Set("HOSHI_SETTING_ADS__VALUE", c.envText);
    if (!c.expectedJson) {
        try {
            Settings::Load(assets);
            FAIL() << "expected an error for " << c.envText;
        } catch (const SettingsError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("HOSHI_SETTING_ADS__VALUE"), std::string::npos) << message;
            EXPECT_NE(message.find("ads.value"), std::string::npos) << message;
            // An empty text is found at position 0 of any message, so the check for a leaked value
            // would fail for it without meaning anything.
            if (*c.envText) {
                EXPECT_EQ(message.find(c.envText), std::string::npos) << message;
            }
        }
        return;
    }
    Settings::Load(assets);
    // Compares the whole dump, so this also shows that Load kept no key from the settings loaded
    // before.
    EXPECT_EQ(Settings::Dump(), std::string("ads.value = ") + c.expectedJson + "\n");
}

// The file's type decides, not the look of the text: 00042 over a string keeps its zeros, while 42
// over a number becomes a number. A boolean takes 0 as false but rejects yes, a number must use up
// the whole text, so 4x2 fails, and an array does not accept an object.
INSTANTIATE_TEST_SUITE_P(Types, SettingsEnvironmentTest,
                         ::testing::Values(EnvCase{R"("a")", "https://x.invalid/?q=1", R"("https://x.invalid/?q=1")"},
                                           EnvCase{R"("12345")", "00042", R"("00042")"},
                                           EnvCase{"1", "42", "42"},
                                           EnvCase{"1", "-7", "-7"},
                                           EnvCase{"1", "4x2", nullptr},
                                           EnvCase{"1", "", nullptr},
                                           EnvCase{"0.5", "2.25", "2.25"},
                                           EnvCase{"0.5", "fast", nullptr},
                                           EnvCase{"false", "true", "true"},
                                           EnvCase{"true", "0", "false"},
                                           EnvCase{"true", "yes", nullptr},
                                           EnvCase{"[1, 2]", "[3]", "[3]"},
                                           EnvCase{"[1, 2]", "{\"a\": 3}", nullptr}));

// The key is worked out from the variable's name alone: two underscores become a dot and the
// letters become lower case. The log names the variable and the key but leaves out the value.
TEST_F(SettingsTest, EnvironmentCanAddAKeyNoFileHas) {
    env_->Set("HOSHI_SETTING_TELEMETRY__ADDRESS", "https://t.invalid/");
    CaptureSink sink;
    Settings::Load(Assets(R"({"font": "f"})"));
    EXPECT_EQ(Settings::GetString("telemetry.address"), "https://t.invalid/");
    EXPECT_TRUE(sink.Contains("HOSHI_SETTING_TELEMETRY__ADDRESS sets telemetry.address"));
    EXPECT_FALSE(sink.Contains("https://t.invalid/"));
}

TEST_F(SettingsTest, DumpNeverPrintsASecret) {
    // Being in secrets.json makes a key secret wherever its value comes from. So cipher.iv hides
    // the placeholder too, cipher.key stays hidden when the extra file replaces it, and
    // ads.sdk_key when the environment does.
    auto assets = Assets(R"({"server": {"root": "https://a.invalid/"}, "cipher": {"iv": "placeholder"},
                             "test_only_marked": {"address": "MARKED-VALUE"}})",
                         R"({"cipher": {"key": "FILE-SECRET", "iv": "IV-SECRET"}, "ads": {"sdk_key": "SDK-SECRET"}})");
    auto extra = Extra(R"({"cipher": {"key": "EXTRA-SECRET"}})");
    env_->Set("HOSHI_SETTING_ADS__SDK_KEY", "ENV-SECRET");
    // Marks a whole group before anything is loaded; the mark then covers
    // test_only_marked.address, which no secrets file mentions.
    Settings::MarkSecret("test_only_marked");

    Settings::Load(assets, extra);
    const std::string dump = Settings::Dump();

    EXPECT_NE(dump.find("server.root = \"https://a.invalid/\"\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("cipher.key = (secret)\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("cipher.iv = (secret)\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("ads.sdk_key = (secret)\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("test_only_marked.address = (secret)\n"), std::string::npos) << dump;
    // The search is case-sensitive, so SECRET matches the test values but not the "(secret)" that
    // the dump prints in their place.
    for (const char* secret : {"SECRET", "MARKED-VALUE", "placeholder"}) {
        EXPECT_EQ(dump.find(secret), std::string::npos) << secret << " leaked into\n" << dump;
    }
    EXPECT_EQ(Settings::GetString("cipher.key"), "EXTRA-SECRET");
    EXPECT_EQ(Settings::GetString("ads.sdk_key"), "ENV-SECRET");
    EXPECT_TRUE(Settings::IsSecret("cipher.key"));
    // The group is not secret itself, although both keys inside it are.
    EXPECT_FALSE(Settings::IsSecret("cipher"));
    EXPECT_FALSE(Settings::IsSecret("server.root"));
}

// The ad SDK's callbacks read settings on their own thread while the frame thread may set them.
TEST_F(SettingsTest, ReadsFromOtherThreadsWhileSetting) {
    Settings::Load(Assets(R"({"ads": {"fill": true, "delay": 0}})"));
    std::atomic<bool> done = false;
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            while (!done) {
                EXPECT_TRUE(Settings::GetBool("ads.fill"));
                // Delays from 0 upwards are the only ones set, so a read of -1 would mean that the
                // key was missing for a moment during a write.
                EXPECT_GE(Settings::GetInt("ads.delay", -1), 0);
                EXPECT_NE(Settings::Dump().find("ads.fill = true"), std::string::npos);
            }
        });
    }
    for (int i = 0; i < 2000; ++i) Settings::Set("ads.delay", i);
    // Must come before the joins, since the readers loop until they see it.
    done = true;
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(Settings::GetInt("ads.delay"), 1999);
}

// Which file is broken, and how: the error names the file and says where and what.
struct BrokenCase {
    // Serves as the test's name and also picks the extra set-up in the test body, so renaming a
    // case can change what it tests.
    const char* name;
    const char* settings;
    // Must not be null, because it is turned into a std::string; "{}" stands for no secrets.
    const char* secrets;
    const char* extra;  // nullptr: no --settings file
    // Taken relative to the assets folder, except for local.json, which lies beside it.
    const char* brokenFile;
    std::vector<std::string> expected;
};

class SettingsBrokenFileTest : public SettingsTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(SettingsBrokenFileTest, ErrorNamesTheFileAndPlaceAndKeepsTheCurrentSettings) {
    const BrokenCase& c = GetParam();
    // Gives the failing Load something to preserve. The case files have no first_scene, so finding
    // it at the end shows that nothing was replaced.
    Settings::Load(kContent);
    auto assets = Assets(c.settings, c.secrets);
    std::filesystem::path extra = c.extra ? Extra(c.extra) : std::filesystem::path();
    if (std::string(c.name) == "MissingSettings") std::filesystem::remove(assets / "settings.json");
    // Assets() has already written secrets.json as a file, which has to go before a folder can
    // take its name.
    if (std::string(c.name) == "SecretsFolder") {
        std::filesystem::remove(assets / "secrets.json");
        std::filesystem::create_directories(assets / "secrets.json");
    }

    try {
        Settings::Load(assets, extra);
        FAIL() << "expected a settings error";
    } catch (const SettingsError& e) {
        std::string message = e.what();
        const std::filesystem::path broken = std::string(c.brokenFile) == "local.json" ? dir_.Dir() / "local.json"
                                                                                     : assets / c.brokenFile;
        EXPECT_NE(message.find(broken.string()), std::string::npos) << message;
        for (const std::string& part : c.expected) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
    EXPECT_EQ(Settings::GetString("first_scene"), "ServerCheck");
}

// Lines, columns and bytes count from 1. In MissingValue the first two lines take 17 bytes with
// their line breaks, and the stray brace is the 13th character of the third, hence byte 30. In
// BrokenExtra the n could still begin null, so the error falls on the o in column 4.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsBrokenFileTest,
    ::testing::Values(
        BrokenCase{"MissingValue", "{\n  \"font\": \"f\",\n  \"window\": }\n", "{}", nullptr, "settings.json",
                   {"is malformed", "line 3, column 13", "unexpected '}'", "(byte 30)"}},
        BrokenCase{"TrailingComma", "{\"a\": 1,\n}", "{}", nullptr, "settings.json", {"line 2, column 1"}},
        BrokenCase{"BrokenSecrets", "{}", "{\"key\": \"abc", nullptr, "secrets.json", {"line 1", "is malformed"}},
        BrokenCase{"BrokenExtra", "{}", "{}", "{\n\n  nope\n}", "local.json", {"line 3, column 4"}},
        BrokenCase{"NumberOverflow", "{\n  \"volume\": 0.4e006699\n}", "{}", nullptr, "settings.json",
                   {"is malformed", "line 2", "number overflow"}},
        BrokenCase{"ExtraOverflow", "{}", "{}", "{\"a\": [1, -1e400]}", "local.json", {"line 1", "number overflow"}},
        BrokenCase{"TopLevelArray", "[1, 2]", "{}", nullptr, "settings.json", {"JSON object at the top level", "array"}},
        BrokenCase{"MissingSettings", "{}", "{}", nullptr, "settings.json", {"cannot be read"}},
        BrokenCase{"SecretsFolder", "{}", "{}", nullptr, "secrets.json", {"cannot be read: is a folder, not a file"}}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hoshi::platform
