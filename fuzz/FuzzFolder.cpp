#include "FuzzFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/log/Debug.h"

namespace hoshi::fuzz {
namespace {

// The readers log every error they meet; at thousands of inputs a second that is noise.
struct Quiet {
    Quiet() { platform::Debug::SetConsole(platform::Debug::Console::None); }
};

}  // namespace

std::vector<std::string_view> Parts(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        const std::size_t cut = rest.find("\n%%\n");
        if (cut == std::string_view::npos) break;
        parts.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 4);
    }
    parts.push_back(rest);
    parts.resize(count);
    return parts;
}

FuzzFolder& FuzzFolder::Get() {
    static Quiet quiet;
    static FuzzFolder folder;
    return folder;
}

FuzzFolder::FuzzFolder() {
    // Every input is written out before it is read: in memory that is twenty times faster.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "hoshi-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the fuzzer in " + pattern);
    dir_ = pattern;
    static const std::filesystem::path made = dir_;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(made, ec);
    });
}

void FuzzFolder::Write(const std::string& relative, std::string_view text) const {
    const std::filesystem::path file = dir_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace hoshi::fuzz
