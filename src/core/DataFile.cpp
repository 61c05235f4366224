/*
 * Keeps a table of stage texts in memory and moves it to and from "key=value&key=value" files.
 * Both loads empty the table and feed it line by line to AddPieces; Create writes it back to the
 * file that DataLoad() reads. SetData changes memory only, so Create must follow for a change to
 * last. StageDownLoad changes the file only, so DataLoad must follow for the new data to be seen.
 */
#include "core/DataFile.h"

#include <fstream>
#include <sstream>

#include "platform/http/HttpClient.h"
#include "platform/log/Debug.h"
#include "platform/settings/Folders.h"

namespace hoshi {
namespace {

using platform::Debug;
namespace fs = std::filesystem;

std::string TrimEnd(std::string text, std::string_view characters) {
    const std::size_t end = text.find_last_not_of(characters);
    text.resize(end == std::string::npos ? 0 : end + 1);
    return text;
}

bool WriteFile(const fs::path& path, const std::string& text) {
    // A folder that cannot be made is not reported here; opening the file then fails and is logged
    // below.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the check that follows also catches errors that appear only
    // at that point.
    out.close();
    if (!out) Debug::LogWarning("DataFile: cannot write " + path.string());
    return static_cast<bool>(out);
}

}  // namespace

std::map<std::string, std::string, std::less<>>& DataFile::Map() {
    static std::map<std::string, std::string, std::less<>> mapinfo;
    return mapinfo;
}

fs::path DataFile::StageDataPath() { return platform::Folders::Data() / "StageData" / "StageData.txt"; }

// For "a=1&b=x=y" the pieces are "a=1" and "b=x=y", giving a the value "1" and b the value "x=y".
// When a key repeats, on one line or across lines, the later value wins.
void DataFile::AddPieces(std::string_view line) {
    std::size_t start = 0;
    while (start <= line.size()) {
        // Without a further "&" the piece runs to the end of the line; start then passes the size
        // and the loop ends.
        const std::size_t amp = std::min(line.find('&', start), line.size());
        const std::string_view piece = line.substr(start, amp - start);
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos) {
            if (!piece.empty()) Debug::LogWarning("DataFile: \"" + std::string(piece) + "\" has no \"=\"; skipped");
        } else {
            const std::string key(piece.substr(0, equals)), value(piece.substr(equals + 1));
            Debug::Log("Load C = " + key + " : D = " + value);
            Map().insert_or_assign(key, value);
        }
        start = amp + 1;
    }
}

void DataFile::DataLoad() { DataLoad(StageDataPath()); }

void DataFile::DataLoad(const fs::path& path) {
    // A first run leaves an empty file behind, so it loads as an empty table without a warning.
    if (!FileExists(path)) WriteFile(path, "");
    // Cleared before the file is opened, so a failed read leaves an empty table, not the previous
    // one.
    Map().clear();
    std::ifstream in(path);
    if (!in) {
        Debug::LogWarning("DataFile: " + path.string() + " cannot be read");
        return;
    }
    for (std::string line; std::getline(in, line);) AddPieces(TrimEnd(line, "\r"));
}

void DataFile::StandaloneDataLoad() {
    Map().clear();
    const fs::path asset = platform::Folders::Assets() / "Data" / "StageData.txt";
    std::ifstream in(asset);
    if (!in) {
        Debug::LogWarning("DataFile: the text asset " + asset.string() + " cannot be read");
        return;
    }
    for (std::string line; std::getline(in, line);) AddPieces(TrimEnd(line, "\r"));
}

// Nothing is escaped: for a load to give the same table back, keys must hold neither "=" nor "&",
// and values no "&".
void DataFile::Create() {
    std::string text;
    for (const auto& [key, value] : Map()) text += key + "=" + value + "&";
    WriteFile(StageDataPath(), TrimEnd(text, "& \n,"));
}

std::string DataFile::GetData(std::string_view command) {
    const auto it = Map().find(command);
    return it == Map().end() ? std::string() : it->second;
}

void DataFile::SetData(std::string_view command, std::string_view data) {
    Map().insert_or_assign(std::string(command), std::string(data));
}

void DataFile::CommandInfo() {
    for (const auto& [key, value] : Map()) {
        Debug::Log("Key=" + key);
        Debug::Log("Data=" + value);
    }
}

// The address is taken by value so that the coroutine owns it across the wait.
platform::Routine DataFile::StageDownLoad(std::string url) {
    platform::HttpClient* client = platform::HttpClient::Current();
    if (!client) {
        Debug::LogWarning("DataFile: no HTTP client in this run; stage data not downloaded");
        co_return;
    }
    auto request = client->Get(url);
    co_await request;
    if (!request->Error().empty()) {
        Debug::LogWarning("DataFile: stage data download failed: " + request->Error());
        co_return;
    }
    Debug::Log("ロード成功 : " + request->Body());
    // An empty body is not written, so the stage data already on disk survives it.
    if (!request->Body().empty()) WriteFile(StageDataPath(), TrimEnd(request->Body(), "& "));
}

}  // namespace hoshi
