/*
 * Resolves the data, cache and assets folders and hands them out as paths. One mutex guards the
 * three stored paths; the public methods take it, so the helpers below run with it held and must
 * not lock it again. An empty stored path means that no choice has been made: the data and cache
 * getters then work out the default, store it and create the folder, while the setters only store.
 */
#include "platform/settings/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace hoshi::platform {
namespace {

constexpr const char* kAppFolder = "hoshifuru";

struct FolderState {
    std::mutex mutex;
    std::filesystem::path data;
    std::filesystem::path cache;
    std::filesystem::path assets;
};

FolderState& Paths() {
    static FolderState state;
    return state;
}

std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    // getpwuid points into storage that later calls may reuse, so the text is copied into the
    // returned path at once.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}

// The XDG base-directory rule: the variable when it holds an absolute path, else the fallback
// under the home folder.
std::filesystem::path XdgFolder(const char* variable, const char* homeRelative) {
    const char* value = std::getenv(variable);
    std::filesystem::path base;
    if (value && *value && std::filesystem::path(value).is_absolute()) {
        base = value;
    } else {
        base = Home() / homeRelative;
    }
    return base / kAppFolder;
}

// Resolves `chosen` to its default when empty, and creates it.
std::filesystem::path Created(std::filesystem::path& chosen, const char* variable,
                              const char* homeRelative) {
    // The default is kept in `chosen`, so the environment is not read again until a setter stores
    // an empty path. The creation below runs on each call and brings back a folder deleted in
    // between.
    if (chosen.empty()) chosen = XdgFolder(variable, homeRelative);
    std::filesystem::create_directories(chosen);
    return chosen;
}

}  // namespace

std::filesystem::path Folders::Data() {
    std::lock_guard lock(Paths().mutex);
    return Created(Paths().data, "XDG_DATA_HOME", ".local/share");
}

std::filesystem::path Folders::Cache() {
    std::lock_guard lock(Paths().mutex);
    return Created(Paths().cache, "XDG_CACHE_HOME", ".cache");
}

std::filesystem::path Folders::Assets() {
    std::lock_guard lock(Paths().mutex);
    // The default is not stored, and the folder is not created here.
    return Paths().assets.empty() ? std::filesystem::path("content") : Paths().assets;
}

void Folders::SetData(const std::filesystem::path& folder) {
    std::lock_guard lock(Paths().mutex);
    Paths().data = folder;
}

void Folders::SetCache(const std::filesystem::path& folder) {
    std::lock_guard lock(Paths().mutex);
    Paths().cache = folder;
}

void Folders::SetAssets(const std::filesystem::path& folder) {
    std::lock_guard lock(Paths().mutex);
    Paths().assets = folder;
}

}  // namespace hoshi::platform
