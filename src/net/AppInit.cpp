/*
 * Fetches the run-time settings over HTTP and copies them into a static flag, this component's
 * fields and the preference store. Awake fixes the address and starts Request, which loops through
 * GET, wait and Apply until Apply returns Applied. Apply writes as it reads, so a Bad reply can
 * leave some settings changed while isComplete stays false.
 */
#include "net/AppInit.h"

#include "core/PrefKeys.h"
#include "engine/frame/Constans.h"
#include "net/MainController.h"
#include "platform/core/Time.h"
#include "platform/device/SystemLanguage.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"

namespace hoshi {

using platform::Debug;
using platform::PrefStore;

void AppInit::Describe(platform::TypeBuilder<AppInit>&) {}

std::string AppInit::BuildUrl() {
    const int install = PrefStore::Default().GetInt(PrefKeys::Install, PrefKeys::InstallFirst);
    return Constans::AppServer() + Constans::StartupPath + "?" +
           platform::HttpForm()
               .Add("installsend", install)
               .Add("os", "android")
               .Add("version", MainController::VERSION)
               .Add("bundle", MainController::BUNDLE())
               .Add("lang", platform::SystemLanguage::Name())
               .Encode();
}

void AppInit::Awake() {
    // Built once: retries send this same address, so its install value is the one stored before
    // the first reply.
    url = BuildUrl();
    Debug::Log("url === " + url);
    StartRoutine(Request());
}

AppInit::Outcome AppInit::Apply(const std::string& body) {
    if (body.empty()) return Outcome::Empty;
    const std::optional<InitData> data = InitData::Parse(body);
    if (!data) return Outcome::Bad;
    // An absent member never equals "1", so a missing switch reads as off, and so does "true" or
    // "01".
    MainController::APPLY_CHECK = data->apply == "1";
    is_tenjin = data->tenjin == "1";
    is_jisha_webview = data->jisha_webview == "1";
    if (is_jisha_webview) Debug::Log("自社広告表示");
    auto& prefs = PrefStore::Default();
    // Each number is parsed just before it is stored. With pause "30" and menu "abc",
    // PauseLimitSecond becomes 30, then Bad is returned and the later keys keep their old values.
    const std::optional<float> pause = InitData::ToFloat(data->pause_limit_secound);
    if (!pause) return Outcome::Bad;
    prefs.SetFloat(PrefKeys::PauseLimitSecond, *pause);
    const std::optional<float> menu = InitData::ToFloat(data->menu_limit_secound);
    if (!menu) return Outcome::Bad;
    prefs.SetFloat(PrefKeys::MenuLimitSecond, *menu);
    const std::optional<int> count = InitData::ToInt(data->menu_limit_count);
    if (!count) return Outcome::Bad;
    prefs.SetInt(PrefKeys::MenuLimitCount, *count);
    const std::optional<int> kidou = InitData::ToInt(data->ads_kidou);
    if (!kidou) return Outcome::Bad;
    prefs.SetInt(PrefKeys::AdsKidou, *kidou);
    // Comes after the last check, so a Bad reply leaves the stored install value as it was.
    prefs.SetInt(PrefKeys::Install, PrefKeys::InstallDone);
    isComplete = true;
    Debug::Log("AppInit: 起動時の設定を受け取りました");
    return Outcome::Applied;
}

platform::Routine AppInit::Request() {
    platform::HttpClient* client = platform::HttpClient::Current();
    if (!client) {
        Debug::LogWarning("AppInit: no HTTP client in this run; the start-up request is not sent");
        co_return;
    }
    for (;;) {
        Debug::Log("自社サーバーへリクエスト送信");
        auto request = client->Get(url);
        const float start = platform::Time::time;
        // It watches through a plain pointer, so that letting go of the request drops it.
        const platform::HttpRequest* watched = request.get();
        const platform::WaitUntil done_or_late{
            [watched, start] { return watched->IsDone() || platform::Time::time - start >= kRequestTimeoutSeconds; }};
        co_await done_or_late;
        // The wait ends for either reason, so IsDone decides: a reply that completes in the same
        // frame as the deadline is still applied.
        if (!request->IsDone()) {
            Debug::LogWarning("AppInit: no reply within " + std::to_string(static_cast<int>(kRequestTimeoutSeconds)) +
                              " s; the request is abandoned");
        } else if (!request->Error().empty()) {
            Debug::LogWarning("AppInit: " + request->Error());
        } else {
            const Outcome outcome = Apply(request->Body());
            if (outcome == Outcome::Applied) co_return;
            if (outcome == Outcome::Bad) Debug::Log("データが不正");
        }
        // Released before the pause, or an abandoned request would be held for the whole wait. The
        // pointer in done_or_late is not used after this.
        request.reset();
        // With 10 s of time-out and 10 s of pause, a silent server is asked about every 20 s.
        co_await platform::WaitSeconds(kRetrySeconds);
    }
}

}  // namespace hoshi
