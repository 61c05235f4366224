/*
 * Turns a counter event into a query string and sends it with a GET. The static DataTransmission
 * stores the kind and the switch class-wide, then starts DataCreate on the instance whose Awake
 * ran last. The outcome is only logged; nothing is retried or handed back to the caller.
 */
#include "net/AppliDataTransmission.h"

#include <ctime>

#include "core/Session.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpForm.h"
#include "platform/log/Debug.h"
#include "platform/reflect/TypeRegistry.h"

namespace hoshi {
namespace {

using platform::Debug;

// Uses the device's local time zone, so the login key changes at local midnight.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d", &local);
    return text;
}

}  // namespace

void AppliDataTransmission::Describe(platform::TypeBuilder<AppliDataTransmission>& t) {
    t.field("URL", &AppliDataTransmission::URL);
}

void AppliDataTransmission::RegisterEnums() {
    platform::TypeRegistry::Global().AddEnum<DataType>(
        "AppliDataTransmission.DataType", {{"日別ログインカウント", DataType::日別ログインカウント},
                                           {"ステージ別クリアカウント", DataType::ステージ別クリアカウント},
                                           {"ステージ別プレイカウント", DataType::ステージ別プレイカウント},
                                           {"武器所持ユーザーカウント", DataType::武器所持ユーザーカウント}});
}

void AppliDataTransmission::Awake() { instance_ = platform::Ref<AppliDataTransmission>(this); }

void AppliDataTransmission::DataTransmission(DataType type, bool transmission) {
    // DataCreate takes no arguments and reads these two fields, so they must be set before the
    // routine starts.
    データの種類 = type;
    データ送信 = transmission;
    if (AppliDataTransmission* self = instance_.Get())
        self->StartRoutine(self->DataCreate());
    else
        Debug::LogWarning("AppliDataTransmission: no instance in this scene; event not sent");
}

std::string AppliDataTransmission::Query(DataType type, const std::string& today) {
    // Indexed by the enumerator's number, so the order must follow DataType from 0 to 3. A new
    // kind needs a word here and a case below.
    static const char* words[] = {"login", "goal", "play", "weapon"};
    std::string key;
    switch (type) {
        case DataType::日別ログインカウント: key = today; break;
        // The prefix sets a clear apart from a play: for stage "12" a clear sends key "Goal12" and
        // a play sends "12".
        case DataType::ステージ別クリアカウント: key = "Goal" + Session::GetString("プレイステージ"); break;
        case DataType::ステージ別プレイカウント: key = Session::GetString("プレイステージ"); break;
        case DataType::武器所持ユーザーカウント: key = Session::GetString("武器購入"); break;
    }
    return "?" + platform::HttpForm().Add("mode", words[static_cast<int>(type)]).Add("key", key).Add("count", "1").Encode();
}

platform::Routine AppliDataTransmission::DataCreate() {
    // Built even when sending is off, so data_url shows the latest event either way.
    data_url = URL + Query(データの種類, Today());
    if (データ送信) {
        platform::HttpClient* client = platform::HttpClient::Current();
        if (!client) {
            Debug::LogWarning("AppliDataTransmission: no HTTP client in this run; nothing sent");
        } else {
            Debug::Log(data_url);
            auto request = client->Get(data_url);
            Debug::Log("DataTransmission::Transmission");
            co_await request;
            if (request->Error().empty())
                Debug::Log("成功 : " + request->Body());
            else
                Debug::LogWarning("エラー : " + request->Error());
        }
    }
    // Reached whether or not anything was sent, so the routine yields a frame in every case.
    co_await platform::NextFrame{};
}

}  // namespace hoshi
