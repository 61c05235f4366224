/*
 * Checks how the data, cache and content folders are chosen: from the XDG variables, from a
 * fallback under HOME, or from a setter. The choice is static state of Folders, so the fixture
 * points the variables into its own test folder and clears the choices around each test. A test
 * then sets variables or overrides, asks for a folder, and looks on disk to see whether asking
 * created it.
 */
#include "platform/settings/Folders.h"

#include "support/ScopedEnv.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

#include <optional>

namespace hoshi::platform {
namespace {

// Every test starts and ends with no folder chosen, so each one sees the defaults afresh.
class FoldersTest : public ::testing::Test {
protected:
    FoldersTest() {
        env_->Set("HOME", (dir_.Dir() / "home").string());
        env_->Set("XDG_DATA_HOME", std::nullopt);
        env_->Set("XDG_CACHE_HOME", std::nullopt);
        Forget();
    }
    ~FoldersTest() override {
        Forget();
        env_.reset();
    }
    // An empty path takes back an override, so the next read works the folder out from the
    // environment again.
    static void Forget() {
        Folders::SetData({});
        Folders::SetCache({});
        Folders::SetAssets({});
    }

    test::TestContent dir_;
    std::optional<test::ScopedEnv> env_{std::in_place};
};

TEST_F(FoldersTest, XdgVariablesChooseTheFoldersAndTheyAreCreated) {
    env_->Set("XDG_DATA_HOME", (dir_.Dir() / "xdg-data").string());
    env_->Set("XDG_CACHE_HOME", (dir_.Dir() / "xdg-cache").string());
    EXPECT_EQ(Folders::Data(), dir_.Dir() / "xdg-data/hoshifuru");
    EXPECT_EQ(Folders::Cache(), dir_.Dir() / "xdg-cache/hoshifuru");
    EXPECT_TRUE(std::filesystem::is_directory(dir_.Dir() / "xdg-data/hoshifuru"));
    EXPECT_TRUE(std::filesystem::is_directory(dir_.Dir() / "xdg-cache/hoshifuru"));
}

// The base-directory rule: an unset, empty or relative variable means the home fallback.
TEST_F(FoldersTest, UnusableXdgVariablesFallBackToTheHomeFolder) {
    for (const char* value : {"", "relative/path"}) {
        SCOPED_TRACE(std::string("XDG value \"") + value + "\"");
        env_->Set("XDG_DATA_HOME", value);
        env_->Set("XDG_CACHE_HOME", value);
        // Clears the choice between rounds, so that the relative value is judged by itself and not
        // by the folder the empty value led to.
        Forget();
        EXPECT_EQ(Folders::Data(), dir_.Dir() / "home/.local/share/hoshifuru");
        EXPECT_EQ(Folders::Cache(), dir_.Dir() / "home/.cache/hoshifuru");
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir_.Dir() / "home/.local/share/hoshifuru"));
    // A relative value taken as it stands would have made relative/path/hoshifuru under the
    // working directory, outside the test folder.
    EXPECT_FALSE(std::filesystem::exists("relative"));
}

TEST_F(FoldersTest, SettersOverrideEachFolder) {
    Folders::SetData(dir_.Dir() / "d");
    Folders::SetCache(dir_.Dir() / "c");
    Folders::SetAssets(dir_.Dir() / "content");
    EXPECT_EQ(Folders::Data(), dir_.Dir() / "d");
    EXPECT_EQ(Folders::Cache(), dir_.Dir() / "c");
    EXPECT_EQ(Folders::Assets(), dir_.Dir() / "content");
    EXPECT_TRUE(std::filesystem::is_directory(dir_.Dir() / "d"));
    EXPECT_FALSE(std::filesystem::exists(dir_.Dir() / "content")) << "the content folder is never created";
    EXPECT_FALSE(std::filesystem::exists(dir_.Dir() / "home")) << "an override must not touch the default";
}

TEST_F(FoldersTest, AssetsDefaultToTheContentFolderHere) { EXPECT_EQ(Folders::Assets(), "content"); }

TEST_F(FoldersTest, UncreatableFolderThrowsNamingIt) {
    dir_.Write("file", "not a folder");
    // The parent is a regular file, so no folder can be made below it. The error is expected from
    // Data(), since SetData() stands outside the try block.
    std::filesystem::path blocked = dir_.Dir() / "file/data";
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
