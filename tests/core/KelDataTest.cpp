/*
 * Checks how KelData looks up typed values by key in its JSON file, including defaults, entries
 * meant for another device and a file it cannot use. Two tests write their own file through the
 * fixture, and the last reads the one in the repository.
 */
#include "core/KelData.h"

#include <gtest/gtest.h>

#include "platform/settings/Folders.h"
#include "support/TestContent.h"

namespace hoshi {
namespace {

struct KelDataTest : ::testing::Test {
    void Use(const std::string& datas) {
        assets.Write("Data/KelDataAsset.json", R"({"isconect": true, "datas": [)" + datas + "]}");
        platform::Folders::SetAssets(assets.Dir());
        // The data stays loaded between calls, so without this the next read could still answer
        // from the previous file.
        Kel::KelDataUtility::Unload();
    }
    void TearDown() override {
        Kel::KelDataUtility::Unload();
        platform::Folders::SetAssets({});
    }
    test::TestContent assets;
};

TEST_F(KelDataTest, ReadsTheEntriesOfThisPlatform) {
    // The IOS entry for adenable comes first but is passed over for the ALL one. Entries with no
    // devicetype apply as well.
    Use(R"({"key": "adenable", "value": "adon", "devicetype": "IOS"},
           {"key": "adenable", "value": "adoff", "devicetype": "ALL"},
           {"key": "rate", "value": "3.5"}, {"key": "n", "value": "12"}, {"key": "flag", "value": "TRUE"},
           {"key": "only_ios", "value": "x", "devicetype": "IOS"})");
    EXPECT_EQ(Act::KelData::GetString("adenable"), "adoff");
    // "3.5" is not cut to 3: text that is not a whole number reads as 0.
    EXPECT_EQ(Act::KelData::GetInt("rate"), 0);
    EXPECT_FLOAT_EQ(Act::KelData::GetFloat("rate"), 3.5f);
    EXPECT_EQ(Act::KelData::GetInt("n"), 12);
    EXPECT_TRUE(Act::KelData::GetBool("flag"));
    EXPECT_EQ(Act::KelData::GetString("missing", "x"), "x");
    EXPECT_EQ(Act::KelData::GetString("missing"), "");
    // HasKey finds an entry for another device too. GetString then gives an empty text and not the
    // default, which is kept for keys that are missing altogether.
    EXPECT_TRUE(Act::KelData::HasKey("only_ios"));
    EXPECT_EQ(Act::KelData::GetString("only_ios", "def"), "");
    EXPECT_EQ(Kel::KelDataUtility::LoadAsset().Count(), 6);
}

TEST_F(KelDataTest, AnUnusableFileReadsAsEmpty) {
    Use(R"({"key": 5})");
    EXPECT_FALSE(Act::KelData::HasKey("adenable"));
    EXPECT_EQ(Act::KelData::GetString("adenable", "adon"), "adon");
}

TEST(KelDataShippedTest, TheShippedSwitchesAreThere) {
    platform::Folders::SetAssets(test::RepoContent());
    Kel::KelDataUtility::Unload();
    EXPECT_EQ(Act::KelData::GetString("adenable"), "adon");
    EXPECT_GT(Act::KelData::GetInt("keladrate"), 0);
    EXPECT_TRUE(Act::KelData::HasKey("worldisad"));
    Kel::KelDataUtility::Unload();
    platform::Folders::SetAssets({});
}

}  // namespace
}  // namespace hoshi
