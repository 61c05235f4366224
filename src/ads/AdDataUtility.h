#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdData.h"
#include "platform/routine/Routine.h"

namespace hoshi {

class AdDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The ad data files: a copy of each in the content folder (json/<name>.json, listed in
// json/json_files.data), a working copy in the cache folder, refreshed from the game server
// when it announces a newer ad-code version.
//
// Rules the refresh keeps:
// - Names from a list become file names and address parts: only [A-Za-z0-9_-]+ is accepted;
//   anything else is skipped with a log line, so no path leaves the cache folder.
// - A working copy is trusted only when its stamp ("<name>_json", its last-write time) matches
//   and it parses as JSON of the shape of the content copy; otherwise it is replaced from the
//   content copy and the version is reset so that the next download brings the server's.
// - A downloaded file is written only when it parses to that shape, too.
// - "adcode_version" is stored only once every file of the version has arrived, so a failed
//   download is tried again on the next refresh.
class AdDataUtility {
public:
    static inline int adcode_version = 0;
    static constexpr int proces_group = 2;
    static inline float Progress = 0;
    static inline bool IsDone = false;
    static inline AdData::WebViewData webviewdata;

    static std::filesystem::path JSON_DIRECTRY();
    static std::filesystem::path CACHE_DIRECTRY();

    static platform::Routine IDataDeserialize() { return IDataDeserialize(-1); }
    static platform::Routine IDataDeserialize(float aftertime);

    // The working copy of `filename` parsed; nothing (with a warning) when it is missing or
    // empty; AdDataError "FromJsonOverwrite Error!! : <name>" when it does not parse as T.
    template <class T>
    static std::optional<T> FromJson(const std::string& filename) {
        const std::optional<nlohmann::json> document = ReadWorkingCopy(filename);
        if (!document) return std::nullopt;
        try {
            return document->get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw AdDataError("FromJsonOverwrite Error!! : " + filename + " (" + e.what() + ")");
        }
    }

    static float ProgressRate() { return Progress * 100; }
    static float proces_group_rate() { return 1.0f / proces_group; }
    static bool IsValidName(std::string_view name);

    static std::vector<std::string> GetAllFileName();
    static bool IsCacheFile(const std::string& name);
    static bool IsFileTimeStamp(const std::string& name);
    static void LastWriteDateTime(const std::string& name);
    static void CreateCache(const std::string& name);
    // False when the text is not JSON of the content copy's shape (nothing is written then).
    static bool JsonUpdate(const std::string& jsonname, const std::string& json);
    static platform::Routine ICacheJsonFile(std::vector<std::string> names);
    static platform::Routine IAdCodeCheck();
    // Sets *all_arrived to whether every file was downloaded and written.
    static platform::Routine IJsonDataDl(std::vector<std::string> names, bool* all_arrived);

private:
    static std::optional<nlohmann::json> ReadWorkingCopy(const std::string& filename);
};

}  // namespace hoshi
