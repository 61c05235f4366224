#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/routine/Routine.h"

namespace hoshi {

// The stage data: a class-wide table of texts kept as "key=value&key=value" in the data folder
// ("StageData/StageData.txt"), with a read from the text asset "Data/StageData.txt" and a
// download. A piece without "=" (an empty piece after a trailing "&") is skipped; a value may
// itself hold "=" (the piece is split at its first one). The download is saved where the load
// reads, so a downloaded table is the one the next DataLoad sees.
class DataFile {
public:
    static std::filesystem::path StageDataPath();

    static void DataLoad();
    static void DataLoad(const std::filesystem::path& path);
    static void StandaloneDataLoad();
    // Writes every entry, sorted by key, as key=value joined by "&".
    static void Create();
    static std::string GetData(std::string_view command);
    static void SetData(std::string_view command, std::string_view data);
    static int GetDataCount() { return static_cast<int>(Map().size()); }
    static void CommandInfo();
    static bool FileExists(const std::filesystem::path& path) { return std::filesystem::is_regular_file(path); }
    static platform::Routine StageDownLoad(std::string url);
    static void Clear() { Map().clear(); }

private:
    static std::map<std::string, std::string, std::less<>>& Map();
    static void AddPieces(std::string_view line);
};

}  // namespace hoshi
