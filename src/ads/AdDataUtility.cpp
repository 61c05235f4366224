/*
 * Refreshes the ad data files in stages that IDataDeserialize awaits in order: working copies are
 * checked or rebuilt, the server is asked for its version, and the files are downloaded if that
 * version is higher than the stored one. The order matters, because JsonUpdate only overwrites a
 * working copy that exists, and a version reset in the first stage is what can make the download
 * run. The first and last stages each add up to half of Progress. FromJson later reads the results
 * through ReadWorkingCopy.
 */
#include "ads/AdDataUtility.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "ads/AdDebug.h"
#include "ads/JsonCheck.h"
#include "core/PrefKeys.h"
#include "engine/frame/Constans.h"
#include "platform/http/HttpClient.h"
#include "platform/prefs/PrefStore.h"
#include "platform/settings/Folders.h"

namespace hoshi {
namespace {

using AdExtension::AdDebug;
using nlohmann::json;
namespace fs = std::filesystem;

fs::path ContentCopy(const std::string& name) { return AdDataUtility::JSON_DIRECTRY() / (name + ".json"); }
fs::path WorkingCopy(const std::string& name) { return AdDataUtility::CACHE_DIRECTRY() / (name + ".json"); }

// Nothing means the file is missing or cannot be opened; an empty file gives an empty string, so
// callers can tell the two apart.
std::optional<std::string> ReadText(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shape a file must keep: its JSON kind and, for an object, its member names.
bool SameShape(const json& candidate, const json& model) {
    if (candidate.type() != model.type()) return false;
    if (!model.is_object()) return true;
    // Only top-level names count, not their values: for a model with "tops" and "bottoms",
    // {"tops": 1, "bottoms": [], "x": 2} passes and {"tops": []} fails.
    for (const auto& [name, value] : model.items()) {
        if (!candidate.contains(name)) return false;
    }
    return true;
}

// The text parsed, when it is JSON of the content copy's shape (any object or list when the
// content copy is missing or unreadable).
bool Trustworthy(const std::string& name, const std::string& text) {
    // The last argument turns parse exceptions off, so bad text comes back as a discarded value.
    const json candidate = json::parse(text, nullptr, false);
    if (candidate.is_discarded() || !(candidate.is_object() || candidate.is_array())) return false;
    const std::optional<std::string> model_text = ReadText(ContentCopy(name));
    if (!model_text) return true;
    const json model = json::parse(*model_text, nullptr, false);
    // A content copy that does not parse cannot serve as a model, so the candidate passes.
    return model.is_discarded() || SameShape(candidate, model);
}

// The stamp is the raw tick count of the write time. A failed query gives an empty text, which
// LastWriteDateTime refuses to store.
std::string StampText(const fs::path& path) {
    std::error_code error;
    const auto time = fs::last_write_time(path, error);
    if (error) return {};
    return std::to_string(time.time_since_epoch().count());
}

// With zero stored, any positive adcode_version counts as newer in IDataDeserialize.
void ResetVersion() { platform::PrefStore::Default().SetInt(PrefKeys::AdcodeVersion, 0); }

std::vector<std::string> ValidNames(const std::vector<std::string>& names) {
    std::vector<std::string> valid;
    for (const std::string& name : names) {
        if (AdDataUtility::IsValidName(name))
            valid.push_back(name);
        else
            AdDebug::LogWarning("ad data: the name \"" + name + "\" is not [A-Za-z0-9_-]+; skipped");
    }
    return valid;
}

}  // namespace

fs::path AdDataUtility::JSON_DIRECTRY() { return platform::Folders::Assets() / "json"; }
fs::path AdDataUtility::CACHE_DIRECTRY() { return platform::Folders::Cache(); }

bool AdDataUtility::IsValidName(std::string_view name) {
    if (name.empty()) return false;
    // The unsigned type matters: std::isalnum is undefined for negative values, which bytes above
    // 127 can be as plain char. Dots and slashes are refused, so "../a" fails and "top-1_a"
    // passes.
    for (const unsigned char c : name) {
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    }
    return true;
}

platform::Routine AdDataUtility::IDataDeserialize(float aftertime) {
    // GetAllFileName reads the state of JsonCheck, so this request has to finish first.
    co_await JsonCheck::IRequestWWW();
    Progress = 0;
    IsDone = false;
    const std::vector<std::string> names = ValidNames(GetAllFileName());
    co_await ICacheJsonFile(names);
    co_await IAdCodeCheck();
    auto& prefs = platform::PrefStore::Default();
    // With 3 stored and 5 announced the files are downloaded, and 5 is stored if all arrive; with
    // 5 stored nothing is fetched.
    if (prefs.GetInt(PrefKeys::AdcodeVersion, 0) < adcode_version) {
        bool all_arrived = false;
        co_await IJsonDataDl(names, &all_arrived);
        if (all_arrived)
            prefs.SetInt(PrefKeys::AdcodeVersion, adcode_version);
        else
            AdDebug::LogWarning("ad data: not every file of version " + std::to_string(adcode_version) +
                                " arrived; the next refresh tries again");
    }
    // The default of -1 skips the wait.
    if (aftertime > 0) co_await platform::WaitSeconds{aftertime};
    // Set outright because the steps need not add up to 1, for example when no download was due.
    // The frame that follows lets watchers see full progress before IsDone turns true.
    Progress = 1;
    co_await platform::NextFrame{};
    IsDone = true;
}

std::vector<std::string> AdDataUtility::GetAllFileName() {
    // The list in the content folder is used only when JsonCheck reports an error.
    if (!JsonCheck::IsError) return JsonCheck::jsonreads;
    const std::optional<std::string> list = ReadText(JSON_DIRECTRY() / "json_files.data");
    if (!list) {
        AdDebug::LogWarning("File Empty Contents!: json_files");
        return {};
    }
    std::vector<std::string> names;
    std::istringstream lines(*list);
    for (std::string line; std::getline(lines, line);) {
        // getline cuts at the line feed only; a carriage return left by Windows line ends would
        // make IsValidName refuse the name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) names.push_back(line);
    }
    return names;
}

bool AdDataUtility::IsCacheFile(const std::string& name) {
    const fs::path path = WorkingCopy(name);
    AdDebug::Log("Cache File Path: " + path.string());
    std::error_code error;
    const bool present = fs::is_regular_file(path, error);
    if (present)
        AdDebug::Log(name + " Cache OK");
    else
        AdDebug::LogWarning(name + " None Cache");
    return present;
}

// Compares for equality, not for age, so a write time moved either way counts as a mismatch.
bool AdDataUtility::IsFileTimeStamp(const std::string& name) {
    return platform::PrefStore::Default().GetString(PrefKeys::CacheStamp(name), "") == StampText(WorkingCopy(name));
}

void AdDataUtility::LastWriteDateTime(const std::string& name) {
    const std::string stamp = StampText(WorkingCopy(name));
    if (stamp.empty()) {
        AdDebug::LogWarning("ad data: no last-write time for " + WorkingCopy(name).string());
        return;
    }
    platform::PrefStore::Default().SetString(PrefKeys::CacheStamp(name), stamp);
    AdDebug::Log("Json Contents: " + name + "\n" + ReadText(WorkingCopy(name)).value_or(""));
}

void AdDataUtility::CreateCache(const std::string& name) {
    const std::optional<std::string> text = ReadText(ContentCopy(name));
    if (!text) {
        AdDebug::LogWarning(name + ": File Copy Error! " + ContentCopy(name).string() + " cannot be read");
        return;
    }
    std::error_code error;
    // The error is not looked at here: if the folder cannot be made, opening the file fails and
    // the check after the close logs it.
    fs::create_directories(CACHE_DIRECTRY(), error);
    std::ofstream out(WorkingCopy(name), std::ios::binary | std::ios::trunc);
    out << *text;
    // Closing flushes the buffer, so the check below also sees late write errors and the stamp is
    // taken after the last write.
    out.close();
    if (!out) AdDebug::LogWarning("ad data: cannot write " + WorkingCopy(name).string());
    LastWriteDateTime(name);
}

bool AdDataUtility::JsonUpdate(const std::string& jsonname, const std::string& text) {
    if (jsonname.empty()) return true;
    if (!fs::is_regular_file(WorkingCopy(jsonname))) {
        AdDebug::LogWarning("File Not Found!: " + jsonname);
        return true;
    }
    // Checked before the file is opened, because opening truncates it and a refused download would
    // cost the old copy.
    if (!Trustworthy(jsonname, text)) {
        AdDebug::LogWarning("ad data: the download of " + jsonname + " is not JSON of its shape; the copy is kept");
        return false;
    }
    std::ofstream out(WorkingCopy(jsonname), std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the check and the stamp, as in CreateCache.
    out.close();
    if (!out) {
        AdDebug::LogWarning("ad data: cannot write " + WorkingCopy(jsonname).string());
        return false;
    }
    AdDebug::Log("Json File Update: " + jsonname);
    LastWriteDateTime(jsonname);
    return true;
}

// The names are taken by value so that the coroutine owns them across its suspensions.
platform::Routine AdDataUtility::ICacheJsonFile(std::vector<std::string> names) {
    // Four names give 0.5 / 4 = 0.125 each; an empty list avoids the division by zero.
    const float step = names.empty() ? 0 : proces_group_rate() / static_cast<float>(names.size());
    for (const std::string& name : names) {
        if (!IsCacheFile(name)) {
            // The content copy may be older than the version on record, so the record is cleared
            // to let the download run again.
            ResetVersion();
            CreateCache(name);
        } else {
            const std::optional<std::string> text = ReadText(WorkingCopy(name));
            // The test of text comes before Trustworthy because that call dereferences it.
            if (IsFileTimeStamp(name) && text && Trustworthy(name, *text)) {
                AdDebug::Log("Json Contents: " + name + "\n" + *text);
            } else {
                if (text && !Trustworthy(name, *text)) {
                    AdDebug::LogWarning("ad data: the working copy of " + name + " is damaged; replaced");
                    ResetVersion();
                }
                std::error_code ignored;
                fs::remove(WorkingCopy(name), ignored);
                CreateCache(name);
            }
        }
        // Handles one file per frame, so a long list does not hold up a single frame.
        co_await platform::NextFrame{};
        Progress += step;
    }
}

// Changes adcode_version only on a 200 reply with a body. After other outcomes the value from an
// earlier check stays, or the initial 0.
platform::Routine AdDataUtility::IAdCodeCheck() {
    platform::HttpClient* client = platform::HttpClient::Current();
    if (!client) co_return;
    const std::string address = Constans::GameServer() + Constans::AdCheckPath + "?version=" +
                                Constans::NumericVersion + "&os=" + Constans::Os;
    auto request = client->Get(address);
    co_await request;
    if (request->Status() == 0) {
        AdDebug::LogWarning(address + "\n0 :" + request->Error());
    } else if (request->Status() == 200 && request->Body().empty()) {
        AdDebug::LogError(address + ": File To Empty!!");
    } else if (request->Status() == 200) {
        try {
            std::size_t used = 0;
            const int version = std::stoi(request->Body(), &used);
            // The whole body must be the number: "12" gives 12, but for "12a" stoi uses 2 of 3
            // characters and the result is 0. Text without a number, or one too large for int,
            // throws and also ends as 0.
            adcode_version = used == request->Body().size() ? version : 0;
        } catch (const std::exception&) {
            adcode_version = 0;
        }
    } else {
        AdDebug::LogError(address + "----->" + std::to_string(request->Status()));
    }
}

// The flag starts true and is only ever cleared, so one failed file marks the whole run while the
// remaining files are still fetched. The pointer must outlive the coroutine; IDataDeserialize
// awaits it with a local.
platform::Routine AdDataUtility::IJsonDataDl(std::vector<std::string> names, bool* all_arrived) {
    AdDebug::Log("Json Update Start");
    *all_arrived = true;
    platform::HttpClient* client = platform::HttpClient::Current();
    if (!client) {
        *all_arrived = false;
        co_return;
    }
    const float step = names.empty() ? 0 : proces_group_rate() / static_cast<float>(names.size());
    for (const std::string& name : names) {
        const std::string address = Constans::GameServer() + Constans::AdDataFolder + name + ".json";
        auto request = client->Get(address, {{"Content-Type", "application/json"}, {"Accept", "application/json"}});
        co_await request;
        if (request->Status() == 0) {
            AdDebug::LogWarning(address + "\n0 :" + request->Error());
            *all_arrived = false;
        } else if (request->Status() == 200 && request->Body().empty()) {
            AdDebug::LogError(address + ": Json To Empty!!");
            *all_arrived = false;
        } else if (request->Status() == 200) {
            if (!JsonUpdate(name, request->Body())) *all_arrived = false;
        } else {
            AdDebug::LogError(address + "----->" + std::to_string(request->Status()));
            *all_arrived = false;
        }
        co_await platform::NextFrame{};
        Progress += step;
    }
}

std::optional<json> AdDataUtility::ReadWorkingCopy(const std::string& filename) {
    const std::optional<std::string> text = ReadText(WorkingCopy(filename));
    if (!text) AdDebug::LogWarning("File Not Found!: " + filename);
    if (!text || text->empty()) {
        AdDebug::LogWarning("File Not Contents!: " + filename);
        return std::nullopt;
    }
    // Parsed without exceptions so that bad syntax reaches callers of FromJson as AdDataError,
    // just as a type mismatch does.
    json document = json::parse(*text, nullptr, false);
    if (document.is_discarded()) throw AdDataError("FromJsonOverwrite Error!! : " + filename + " (not JSON)");
    return document;
}

}  // namespace hoshi
