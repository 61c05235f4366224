/*
 * Probes the game server once per routine run and, on an error or a timeout, points the shared
 * base address in Constans at the fallback server. Instance supplies a persistent component to run
 * the routine on, while the results live in static flags. The address is read when the probe
 * starts, so a probe begun after a switch tests the fallback.
 */
#include "net/ServerExamination.h"

#include "engine/frame/Constans.h"
#include "platform/core/Time.h"
#include "platform/frame/Engine.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Debug.h"

namespace hoshi {

using platform::Debug;

namespace {

platform::Ref<ServerExamination>& Holder() {
    static platform::Ref<ServerExamination> instance;
    return instance;
}

}  // namespace

void ServerExamination::Describe(platform::TypeBuilder<ServerExamination>&) {}

ServerExamination& ServerExamination::Instance() {
    // The holder is asked on each call, so a new object is made whenever it no longer yields a
    // component.
    if (ServerExamination* existing = Holder().Get()) return *existing;
    auto& scenes = platform::Engine::Current().Scenes();
    platform::SceneObject* object = scenes.CreateObject("ServerExamination");
    scenes.DontDestroyOnLoad(object);
    ServerExamination* made = object->AddComponent<ServerExamination>();
    Holder() = made;
    return *made;
}

std::string ServerExamination::BaseURL() { return Constans::GameServer(); }
void ServerExamination::SetBaseURL(std::string base) { Constans::SetGameServer(std::move(base)); }

std::string ServerExamination::StringBuild(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

void ServerExamination::RequestWWWFaild() {
    IsDone = false;
    SetBaseURL(Constans::FallbackGameServer());
}

platform::Routine ServerExamination::IRequestWWW() {
    platform::HttpClient* client = platform::HttpClient::Current();
    if (!client) {
        Debug::LogWarning("ServerExamination: no HTTP client in this run; the base stays " +
                          platform::HttpClient::Printable(BaseURL()));
        co_return;
    }
    auto request = client->Get(StringBuild({BaseURL(), Constans::XmlSettingsPath, "?version=", Constans::NumericVersion}));
    const float start = platform::Time::time;
    // Cleared before the wait, so that an earlier probe's timeout does not show while this one is
    // running.
    IsTimeout = false;
    // A named awaitable: GCC 12 destroys a braced temporary holding a lambda twice inside co_await.
    // It watches through a plain pointer, so that letting go of the request below really drops it.
    const platform::HttpRequest* watched = request.get();
    const platform::WaitUntil done_or_late{
        [watched, start] { return watched->IsDone() || platform::Time::time - start >= kTimeoutSeconds; }};
    co_await done_or_late;
    // The request decides, not the clock: a reply that is complete when the wait ends counts as an
    // answer even if five seconds have passed.
    IsTimeout = !request->IsDone();
    // This text goes into the log lines; the switch itself takes its address from
    // FallbackGameServer.
    const std::string fallback = Constans::FallbackAddress();
    // The status code is not looked at here; an empty error text is what counts as success.
    if (!IsTimeout && request->Error().empty()) {
        IsDone = true;
    } else if (!IsTimeout) {
        RequestWWWFaild();
        Debug::LogWarning("エラーが発生しました。\n" + fallback + "に切り替えます。\n" + request->Error());
    } else {
        RequestWWWFaild();
        Debug::LogWarning("通信がタイムアウトしました\n" + fallback + "に切り替えます。");
    }
    // Letting go of a request still in flight drops its transfer at the next poll.
    request.reset();
    co_await platform::NextFrame();
}

}  // namespace hoshi
