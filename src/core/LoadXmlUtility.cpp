/*
 * Downloads the settings XML and copies its values into the shared switch data. ILoad optionally
 * checks the time of the last download, starts the request and waits for it in
 * ResponceCheckForTimeOutWWW. A finished reply without an error goes through XMLAnalysis to
 * Success, which writes into the asset held by KelDataUtility. The static flags tell other code
 * how the latest attempt went.
 */
#include "core/LoadXmlUtility.h"

#include <pugixml.hpp>

#include <ctime>

#include "core/KelDataUtility.h"
#include "core/PrefKeys.h"
#include "core/XMLExtension.h"
#include "engine/frame/Constans.h"
#include "platform/core/Time.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"

namespace hoshi {
namespace {

using platform::Debug;

pugi::xml_document& Doc() {
    static pugi::xml_document doc;
    return doc;
}

// Seconds since the epoch of a stored time text; nothing when it does not read.
std::optional<std::time_t> ParseTime(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%m/%d/%Y %H:%M:%S", &parts);
    // Trailing text makes the whole time unreadable, not just its end.
    if (!end || *end != '\0') return std::nullopt;
    // With -1, mktime works out itself whether daylight saving applies. The text carries local
    // time, as TimeText writes it, so both directions must use the same zone.
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

}  // namespace

std::string LoadXmlUtility::TimeText(long long unix_seconds) {
    const std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

platform::Routine LoadXmlUtility::ILoad(bool ischeck) {
    if (ischeck) {
        auto& prefs = platform::PrefStore::Default();
        const std::time_t now = std::time(nullptr);
        const auto last = ParseTime(prefs.GetString(PrefKeys::SettingXmlTime, PrefKeys::SettingXmlTimeDefault));
        // With a last time of 1000, a call at 1059 stops here (1000 > 999) and one at 1060 goes
        // on. A stored time that does not read counts as no earlier download.
        if (last && *last > now - 60) {
            Debug::Log("LoadXml:dont update");
            co_return;
        }
        Debug::Log("LoadXml:start update");
        // Stored before the request starts, so a download that fails or times out also uses up the
        // minute.
        prefs.SetString(PrefKeys::SettingXmlTime, TimeText(now));
    }
    platform::HttpClient* client = platform::HttpClient::Current();
    if (!client) {
        Debug::LogWarning("LoadXml: no HTTP client in this run; settings not loaded");
        co_return;
    }
    const std::string address =
        Constans::GameServer() + Constans::XmlSettingsPath + "?version=" + Constans::NumericVersion;
    Debug::Log("XMLFilePath------------>" + address);
    auto request = client->Get(address, {}, kTimeoutSeconds);
    co_await ResponceCheckForTimeOutWWW(request, kTimeoutSeconds, address);
    // Still not done after the wait means the time limit was reached. IsLoadComplete then keeps
    // the value it had.
    if (!request->IsDone()) {
        Debug::Log("File Not Found");
        co_return;
    }
    if (request->Error().empty())
        XMLAnalysis(request->Body());
    else
        Debug::LogWarning("LoadXml: " + request->Error());
    // Also reached after an error reply or a failed parse: it marks the end of an attempt, not
    // that new values were applied.
    IsLoadComplete = true;
}

platform::Routine LoadXmlUtility::ResponceCheckForTimeOutWWW(std::shared_ptr<platform::HttpRequest> request,
                                                              float timeout, std::string address) {
    const float start = platform::Time::time;
    // Cleared at the start of each wait, so the flag speaks of the latest request only.
    IsTimeout = false;
    // A named awaitable: GCC 12 destroys a braced temporary holding a lambda twice inside co_await.
    const platform::WaitUntil done_or_late{[request, start, timeout] {
        return request->IsDone() || platform::Time::time - start >= timeout;
    }};
    co_await done_or_late;
    if (request->IsDone()) co_return;
    IsTimeout = true;
    Debug::LogWarning("XML Timeout: " + address);
    for (const auto& callback : OnLoadTimeout) {
        if (callback) callback();
    }
}

void LoadXmlUtility::XMLAnalysis(const std::string& data) {
    pugi::xml_document& doc = Doc();
    const pugi::xml_parse_result result = doc.load_string(data.c_str());
    if (!result) {
        Faild(std::string("LoadXML Err!!!\n") + result.description());
        return;
    }
    Success(doc);
}

void LoadXmlUtility::Success(const pugi::xml_document& document) {
    for (Act::Data& data : Kel::KelDataUtility::LoadAsset().datas) {
        if (data.loadtype == Kel::LOAD_TYPE::OFF || data.key == "None" || data.devicetype == Kel::DEVICE_TYPE::IOS)
            continue;
        // An APPLI switch with the key "ads" is read from "settings/ads", a GAME switch from
        // "settings/game/ads".
        const std::string path = (data.datatype == Kel::DATA_TYPE::APPLI ? "settings/" : "settings/game/") + data.key;
        // The try sits inside the loop so that one switch that throws an XmlError does not keep
        // the later ones from being set.
        try {
            const std::string value = XML::XMLExtension::StringParse(document, path);
            if (!value.empty()) data.SetValue(value);
        } catch (const XML::XmlError& e) {
            Faild(std::string("SetValue Err!!!\n") + e.what());
        }
    }
}

void LoadXmlUtility::Faild(const std::string& err) { Debug::LogWarning(err); }

}  // namespace hoshi
