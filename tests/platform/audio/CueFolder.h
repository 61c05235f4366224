#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// A throwaway sound folder for one test: a cue table and the (empty) files it names. The
// silent backend never opens the files, so their content does not matter.
class CueFolder {
public:
    CueFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("hoshi-cues-" + std::string(test->test_suite_name()) + "-" + test->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~CueFolder() { std::filesystem::remove_all(dir_); }
    CueFolder(const CueFolder&) = delete;
    CueFolder& operator=(const CueFolder&) = delete;

    void AddFile(const std::string& name) { std::ofstream(dir_ / name) << "x"; }
    // Writes cues.json and returns its path.
    std::string WriteTable(const std::string& json) {
        std::string path = (dir_ / "cues.json").string();
        std::ofstream(path) << json;
        return path;
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_;
};
