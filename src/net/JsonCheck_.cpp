/*
 * Fetches a comma-separated list over HTTP inside a routine and replaces the stored list with its
 * pieces. The list changes when a 200 reply has a body; after other outcomes it keeps what it
 * held.
 */
#include "net/JsonCheck_.h"

#include "ads/AdDebug.h"
#include "ads/JsonCheck.h"
#include "platform/http/HttpClient.h"

namespace hoshi {

using AdExtension::AdDebug;

platform::Routine JsonCheck_::IRequestWWW() {
    platform::HttpClient* client = platform::HttpClient::Current();
    if (!client) {
        AdDebug::LogWarning("JsonCheck_: no HTTP client in this run");
        co_return;
    }
    const std::string address = JsonCheck::Address();
    auto request = client->Get(address);
    co_await request;
    const std::string code = std::to_string(request->Status());
    // Status 0 goes first, as it has no HTTP code to report and logs the request's own error text
    // instead.
    if (request->Status() == 0)
        AdDebug::LogWarning(address + "\n" + code + " :" + request->Error());
    else if (request->Status() == 200 && request->Body().empty())
        AdDebug::LogError(address + ": File To Empty!!");
    else if (request->Status() == 200) {
        AdDebug::Log("CheckAds----------->" + request->Body());
        StringShaping(request->Body());
    } else
        AdDebug::LogError(address + "----->" + code);
}

const std::vector<std::string>& JsonCheck_::StringShaping(std::string_view text) {
    // Callers holding the returned reference see the new pieces after each later call.
    jsonreads = JsonCheck::Pieces(text);
    for (const std::string& name : jsonreads) AdDebug::Log("adscount------------------------>" + name);
    return jsonreads;
}

}  // namespace hoshi
