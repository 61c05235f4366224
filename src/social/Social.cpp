/*
 * Opens a network's page directly, or asks the game server for a text and puts it on a share page.
 * Twitter and LINE record the network and text number, then RequestShareText posts them and passes
 * the reply to SuccessFull. SuccessFull picks the page from `type`, so that field has to be set
 * before the reply arrives. Share sends no network name and ends at the log.
 */
#include "social/Social.h"

#include "engine/frame/Constans.h"
#include "net/MainController.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"
#include "social/OpenLink.h"
#include "sound/SoundManager.h"

namespace hoshi {

using platform::Debug;

void Social::Describe(platform::TypeBuilder<Social>& t) {
    // "type" names the component in a scene file, so the field goes by another name there.
    t.field("sns_type", &Social::type);
    t.field("field", &Social::field);
    t.op("OnSNS", &Social::OnSNS);
    t.op("Twitter", &Social::Twitter);
    t.op("LINE", &Social::LINE);
    t.op("Share", &Social::Share);
    t.op("SuccessFull", &Social::SuccessFull);
}

void Social::OnSNS() {
    SoundManager::Instance().playSE("btn");
    switch (type) {
        case SNSType::Twitter: OpenLink(MainController::TWITTER_URL(), "Social"); break;
        case SNSType::LINE:
        case SNSType::LINE_FRIENDS: OpenLink(MainController::LINE_URL(), "Social"); break;
        case SNSType::FaceBook: break;
        // Share is a routine, so it has to be started on this component; the other cases finish
        // within the call.
        case SNSType::All: StartRoutine(Share()); break;
    }
}

platform::Routine Social::Twitter(int number) {
    type = SNSType::Twitter;
    field = number;
    co_await RequestShareText("twitter");
}

platform::Routine Social::LINE(int number) {
    type = SNSType::LINE;
    field = number;
    co_await RequestShareText("line");
}

platform::Routine Social::Share() { co_await RequestShareText({}); }

// The name is taken by value because it is used again after the wait, when a caller's string could
// be gone.
platform::Routine Social::RequestShareText(std::string network) {
    platform::HttpClient* client = platform::HttpClient::Current();
    if (!client) {
        Debug::LogWarning("Social: no HTTP client in this run; no share text");
        co_return;
    }
    platform::HttpForm form;
    if (!network.empty()) form.Add("type", network);
    form.Add("com", static_cast<std::int64_t>(field));
    auto request = client->PostForm(Constans::GameServer() + Constans::SharePath, form);
    co_await request;
    if (!request->Error().empty()) {
        Debug::LogWarning("Social: " + request->Error());
        co_return;
    }
    // Without a network there is no page to build, so the reply is only logged.
    if (network.empty()) {
        Debug::Log(request->Body());
        Debug::Log("Share");
        co_return;
    }
    SuccessFull(request->Body());
}

std::string Social::SharePage(SNSType type, const std::string& text) {
    switch (type) {
        // The text "a&b" becomes "a%26b", so it cannot start a second query parameter.
        case SNSType::Twitter: return platform::Settings::GetString("share.twitter") + "intent/tweet?text=" + UrlEscape(text);
        case SNSType::LINE: return platform::Settings::GetString("share.line") + "R/msg/text/?" + UrlEscape(text);
        default: return {};
    }
}

// A type with no share page gives an empty address, which OpenLink logs and does not open.
void Social::SuccessFull(const std::string& text) { OpenLink(SharePage(type, text), "Social"); }

}  // namespace hoshi
