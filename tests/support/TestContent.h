#pragma once
#include <filesystem>
#include <string>

namespace hoshi::test {

// A throw-away content folder for one test: write scene, prefab and text files into it.
class TestContent {
public:
    TestContent();
    ~TestContent();
    TestContent(const TestContent&) = delete;
    TestContent& operator=(const TestContent&) = delete;

    const std::filesystem::path& Dir() const { return dir_; }
    std::string DirString() const { return dir_.string(); }
    // Writes `text` to `relative` (e.g. "scenes/A.json"), creating folders.
    void Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path dir_;
};

// The repository's own content folder.
std::string RepoContent();
// The text of a file of the repository's content folder (e.g. "scenes/Stage00.json").
std::string ReadRepoContent(const std::string& relative);
// The whole of a file as bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// The path of a committed play script (e.g. "stage01.play").
std::string PlayScript(const std::string& name);

}  // namespace hoshi::test
