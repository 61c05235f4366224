/*
 * Fetches the comma-separated list and leaves the outcome in two static members. IsError is
 * cleared at the start and set on failure, so it means something only once the routine has ended.
 * A failure leaves jsonreads with its earlier content, so IsError must be checked before the list
 * is used.
 */
#include "ads/JsonCheck.h"

#include "ads/AdDebug.h"
#include "engine/frame/Constans.h"
#include "platform/http/HttpClient.h"

namespace hoshi {

using AdExtension::AdDebug;

platform::Routine JsonCheck::IRequestWWW() {
    IsError = false;
    platform::HttpClient* client = platform::HttpClient::Current();
    if (!client) {
        IsError = true;
        AdDebug::LogWarning("JsonCheck: no HTTP client in this run");
        co_return;
    }
    const std::string address = Address();
    auto request = client->Get(address);
    co_await request;
    // Status 0 means that no HTTP reply came, so the request's own error text is logged.
    if (request->Status() == 0) {
        IsError = true;
        AdDebug::LogWarning(address + "\n" + std::to_string(request->Status()) + " :" + request->Error());
    } else if (request->Status() == 200 && request->Body().empty()) {
        IsError = true;
        AdDebug::LogError(address + ": File To Empty!!");
    } else if (request->Status() == 200) {
        AdDebug::Log("CheckAds: " + request->Body());
        StringShaping(request->Body());
    } else {
        IsError = true;
        AdDebug::LogError(address + "----->" + std::to_string(request->Status()));
    }
}

void JsonCheck::StringShaping(std::string_view text) {
    jsonreads = Pieces(text);
    for (const std::string& piece : jsonreads) AdDebug::Log("JsonCheck Ads: " + piece);
}

std::string JsonCheck::Address() {
    return Constans::GameServer() + Constans::JsonCheckPath + "?version=" + Constans::NumericVersion + "&os=" +
           Constans::Os;
}

std::vector<std::string> JsonCheck::Pieces(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        // With no comma left, the end of the text closes the last piece. "a,,b," gives "a" and
        // "b": the empty stretches fail comma > start. Spaces are kept as part of a piece.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        if (comma > start) pieces.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return pieces;
}

}  // namespace hoshi
