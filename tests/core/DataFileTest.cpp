/*
 * Checks how DataFile reads and writes its key=value text, with the platform's data and asset
 * folders pointed at the fixture's own.
 */
#include "core/DataFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/settings/Folders.h"
#include "support/TestContent.h"

namespace hoshi {
namespace {

struct DataFileTest : ::testing::Test {
    void SetUp() override {
        platform::Folders::SetData(data.Dir());
        platform::Folders::SetAssets(assets.Dir());
    }
    void TearDown() override {
        // The folder settings outlive the fixture, so they are reset before its members are
        // destroyed.
        platform::Folders::SetData({});
        platform::Folders::SetAssets({});
    }
    std::string Saved() {
        std::ifstream in(DataFile::StageDataPath());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    test::TestContent data, assets;
};

TEST_F(DataFileTest, ReadsPiecesSkippingThoseWithoutEquals) {
    // A piece splits at its first "=", so b holds "x=y". The empty piece and "c" are skipped, and
    // "d=" counts with an empty value, which makes three.
    assets.Write("Data/StageData.txt", "a=1&b=x=y&&c&d=\n");
    DataFile::StandaloneDataLoad();
    EXPECT_EQ(DataFile::GetData("a"), "1");
    EXPECT_EQ(DataFile::GetData("b"), "x=y");
    EXPECT_EQ(DataFile::GetData("d"), "");
    EXPECT_EQ(DataFile::GetData("c"), "");
    EXPECT_EQ(DataFile::GetDataCount(), 3);
}

TEST_F(DataFileTest, CreateWritesSortedWithoutATrailingAmpersandAndLoadsBack) {
    // Loading from the still empty data folder first keeps entries of an earlier test out of the
    // saved text.
    DataFile::DataLoad();
    DataFile::SetData("b", "2");
    DataFile::SetData("a", "1");
    DataFile::Create();
    EXPECT_EQ(Saved(), "a=1&b=2");
    DataFile::SetData("z", "gone");
    DataFile::DataLoad();
    EXPECT_EQ(DataFile::GetDataCount(), 2);
    EXPECT_EQ(DataFile::GetData("b"), "2");
}

}  // namespace
}  // namespace hoshi
