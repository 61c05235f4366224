/*
 * Creates a uniquely named temporary folder, writes files into it and deletes the tree on
 * destruction.
 */
#include "support/ScratchDir.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace hoshi::test {

ScratchDir::ScratchDir() {
    // mkdtemp replaces the six X characters in place, so it needs this writable string, which then
    // holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "hoshi-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder from " + pattern);
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchDir::Write(const std::string& name, const std::string& text) const {
    std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return file;
}

}  // namespace hoshi::test
