#pragma once
#include <filesystem>

namespace hoshi::platform {

// Where the game keeps its files.
// - Data: what must survive (the preference store, the log). $XDG_DATA_HOME/hoshifuru, or
//   ~/.local/share/hoshifuru when that is unset, empty or not absolute.
// - Cache: what may be thrown away (downloads). $XDG_CACHE_HOME/hoshifuru, or ~/.cache/hoshifuru.
// - Assets: the content folder, "content" under the working directory unless set.
// The command line overrides each one (--data-dir, --cache-dir, --assets) before first use.
// Data and cache are created on first use; a folder that cannot be created throws
// std::filesystem::filesystem_error, which names it. Safe to call from any thread.
class Folders {
public:
    static std::filesystem::path Data();
    static std::filesystem::path Cache();
    static std::filesystem::path Assets();

    // An empty path goes back to the default.
    static void SetData(const std::filesystem::path& folder);
    static void SetCache(const std::filesystem::path& folder);
    static void SetAssets(const std::filesystem::path& folder);
};

}  // namespace hoshi::platform
