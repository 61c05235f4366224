/*
 * Manages a temporary content folder and reads files from the source tree, whose root is fixed at
 * build time by HOSHI_SOURCE_DIR. Files are opened in binary mode, so text passes through without
 * newline conversion.
 */
#include "support/TestContent.h"

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

namespace hoshi::test {

TestContent::TestContent() {
    std::random_device rd;
    // Two random numbers make a clash between test processes that run side by side unlikely; an
    // existing folder would be reused without an error.
    dir_ = std::filesystem::temp_directory_path() / ("hoshi-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
}

TestContent::~TestContent() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void TestContent::Write(const std::string& relative, const std::string& text) const {
    auto path = dir_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    out << text;
}

std::string RepoContent() { return std::string(HOSHI_SOURCE_DIR) + "/content"; }

std::string ReadRepoContent(const std::string& relative) {
    const std::string path = RepoContent() + "/" + relative;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A stream that failed to open yields no characters, hence the empty string, where
    // ReadRepoContent() throws instead.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string PlayScript(const std::string& name) { return std::string(HOSHI_SOURCE_DIR) + "/tests/play/" + name; }

}  // namespace hoshi::test
