#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hoshi::fuzz {

// The input split into the files a reader takes: parts are separated by lines holding only
// "%%", so one input can be a scene, the prefab it places and the file it includes.
std::vector<std::string_view> Parts(const std::uint8_t* data, std::size_t size, std::size_t count);

// A content folder of its own for this process, removed when the process ends.
class FuzzFolder {
public:
    static FuzzFolder& Get();
    const std::filesystem::path& Dir() const { return dir_; }
    // Writes (or replaces) a file below the folder, making its folders.
    void Write(const std::string& relative, std::string_view text) const;

private:
    FuzzFolder();
    std::filesystem::path dir_;
};

}  // namespace hoshi::fuzz
