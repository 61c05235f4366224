#include "platform/settings/Folders.h"

#include "support/ScopedEnvironment.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <optional>

namespace hoshi::platform {
namespace {

// Every test starts and ends with no folder chosen, so each one sees the defaults afresh.
class FoldersTest : public ::testing::Test {
protected:
    FoldersTest() {
        env_->Set("HOME", (dir_ / "home").string());
        env_->Unset("XDG_DATA_HOME");
        env_->Unset("XDG_CACHE_HOME");
        Forget();
    }
    ~FoldersTest() override {
        Forget();
        env_.reset();
    }
    static void Forget() {
        Folders::SetData({});
        Folders::SetCache({});
        Folders::SetAssets({});
    }

    test::ScratchDir dir_;
    std::optional<test::ScopedEnvironment> env_{std::in_place};
};

TEST_F(FoldersTest, XdgVariablesChooseTheFoldersAndTheyAreCreated) {
    env_->Set("XDG_DATA_HOME", (dir_ / "xdg-data").string());
    env_->Set("XDG_CACHE_HOME", (dir_ / "xdg-cache").string());
    EXPECT_EQ(Folders::Data(), dir_ / "xdg-data/hoshifuru");
    EXPECT_EQ(Folders::Cache(), dir_ / "xdg-cache/hoshifuru");
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "xdg-data/hoshifuru"));
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "xdg-cache/hoshifuru"));
}

// The base-directory rule: an unset, empty or relative variable means the home fallback.
TEST_F(FoldersTest, UnusableXdgVariablesFallBackToTheHomeFolder) {
    for (const char* value : {"", "relative/path"}) {
        SCOPED_TRACE(std::string("XDG value \"") + value + "\"");
        env_->Set("XDG_DATA_HOME", value);
        env_->Set("XDG_CACHE_HOME", value);
        Forget();
        EXPECT_EQ(Folders::Data(), dir_ / "home/.local/share/hoshifuru");
        EXPECT_EQ(Folders::Cache(), dir_ / "home/.cache/hoshifuru");
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "home/.local/share/hoshifuru"));
    EXPECT_FALSE(std::filesystem::exists("relative"));
}

TEST_F(FoldersTest, SettersOverrideEachFolder) {
    Folders::SetData(dir_ / "d");
    Folders::SetCache(dir_ / "c");
    Folders::SetAssets(dir_ / "content");
    EXPECT_EQ(Folders::Data(), dir_ / "d");
    EXPECT_EQ(Folders::Cache(), dir_ / "c");
    EXPECT_EQ(Folders::Assets(), dir_ / "content");
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "d"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "content")) << "the content folder is never created";
    EXPECT_FALSE(std::filesystem::exists(dir_ / "home")) << "an override must not touch the default";
}

TEST_F(FoldersTest, AssetsDefaultToTheContentFolderHere) { EXPECT_EQ(Folders::Assets(), "content"); }

TEST_F(FoldersTest, UncreatableFolderThrowsNamingIt) {
    std::filesystem::path blocked = dir_.Write("file", "not a folder") / "data";
    Folders::SetData(blocked);
    try {
        Folders::Data();
        FAIL() << "creating a folder under a file should throw";
    } catch (const std::filesystem::filesystem_error& e) {
        EXPECT_NE(std::string(e.what()).find(blocked.string()), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace hoshi::platform
