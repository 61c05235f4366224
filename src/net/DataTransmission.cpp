/*
 * Sends reports by two separate routes. The static one (LogToServer, IPostRequest, IGetRequest)
 * needs a stored cookie, waits through Watch and lets Report call SuccessAction or ErrAction. The
 * component one (DataCreate, DataCreateToFrom) needs the transmission switch, ends in Transmission
 * and only logs its result. Callbacks, IsDone and IsTimeout are class-wide, so overlapping
 * requests share them and the last write stays.
 */
#include "net/DataTransmission.h"

#include "core/PrefKeys.h"
#include "engine/frame/Constans.h"
#include "net/InstallCheck.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"

namespace hoshi {
namespace {

using platform::Debug;
using platform::HttpClient;
using platform::HttpForm;
using platform::HttpRequest;
using platform::PrefStore;

// The address without its query: the query carries the install cookie, which stays out of logs.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

// Waits for the request or its watch, whichever ends first; true when it timed out.
platform::Routine Watch(std::shared_ptr<HttpRequest> request, bool* timed_out) {
    // This returns on completion or at the deadline without saying which, so the request itself is
    // asked afterwards; one that finishes in the deadline's frame counts as in time.
    co_await InstallCheck::ResponceCheckForTimeOutWWW(request, DataTransmission::kTimeoutSeconds);
    *timed_out = !request->IsDone();
    // The caller decides by its own bool, because another request's watch may overwrite this
    // shared copy. That bool lives in the awaiting caller's frame, so the pointer stays valid
    // here.
    DataTransmission::IsTimeout = *timed_out;
}

// Step 4 of both senders: callbacks and log lines for a request that ended in time.
void Report(const HttpRequest& request, const char* warning) {
    if (request.Error().empty()) {
        // Either callback may be unset, and calling an empty std::function throws, hence the test.
        if (DataTransmission::SuccessAction) DataTransmission::SuccessAction();
        return;
    }
    if (DataTransmission::ErrAction) DataTransmission::ErrAction();
    Debug::LogWarning(std::string(warning) + request.Error());
}

HttpClient* Client() {
    HttpClient* client = HttpClient::Current();
    if (!client) Debug::LogWarning("DataTransmission: no HTTP client in this run; nothing sent");
    return client;
}

}  // namespace

void DataTransmission::Describe(platform::TypeBuilder<DataTransmission>& t) {
    t.field("transmission", &DataTransmission::transmission);
    t.field("member_check_url", &DataTransmission::member_check_url);
    t.field("auto", &DataTransmission::auto_);
    t.op("_PlayerDataTransmission", &DataTransmission::_PlayerDataTransmission);
    t.op("_PlayerDataTransmissionToForm", &DataTransmission::_PlayerDataTransmissionToForm);
}

std::string DataTransmission::GetAID() { return Constans::AppIdIos(); }

platform::Routine DataTransmission::LogToServer(std::vector<PostData> postdata) {
    co_await IPostRequest(Constans::GameServerRoot() + Constans::AppLogPath, std::move(postdata));
}

// Parameters are taken by value so that the coroutine frame owns them; references could dangle
// once the routine has been suspended.
platform::Routine DataTransmission::IPostRequest(std::string url, std::vector<PostData> postdata) {
    auto& prefs = PrefStore::Default();
    // Leaving here or for want of a client touches neither flag nor callback, so a reader polling
    // IsDone still sees the previous request's result.
    if (!prefs.HasKey(PrefKeys::Cookie)) co_return;
    HttpClient* client = Client();
    if (!client) co_return;
    HttpForm form;
    // The cookie goes out as it is stored; InstallCheck::CookieCreate stores it already encrypted.
    form.Add("hash", prefs.GetString(PrefKeys::Cookie)).Add("os", Constans::Os).Add("aid", GetAID());
    std::string sent;
    for (const PostData& record : postdata) sent += " " + record.Text();
    Debug::Log("DataTransmission-->IPostRequest：" + WithoutQuery(url) + sent);
    for (const PostData& record : postdata) {
        // Only strings and ints reach the form; a record holding anything else would be logged but
        // not sent.
        if (const auto* text = std::get_if<std::string>(&record.value))
            form.Add(record.key, *text);
        else if (const int* number = std::get_if<int>(&record.value))
            form.Add(record.key, static_cast<std::int64_t>(*number));
    }
    // The same 5 s limit goes to the client and to Watch below.
    auto request = client->PostForm(url, form, {}, kTimeoutSeconds);
    bool timed_out = false;
    co_await Watch(request, &timed_out);
    IsDone = request->IsDone();
    // After a time-out IsDone is false, and neither the body nor an error is looked at.
    if (timed_out) co_return;
    Debug::Log(request->Body());
    Report(*request, "DataTransmission-->IPostRequest Warning!!!\n");
}

platform::Routine DataTransmission::IGetRequest(std::string url, std::vector<GetData> getdata) {
    auto& prefs = PrefStore::Default();
    if (!prefs.HasKey(PrefKeys::Cookie)) co_return;
    HttpClient* client = Client();
    if (!client) co_return;
    std::string address = url + "?" +
                          HttpForm()
                              .Add("hash", prefs.GetString(PrefKeys::Cookie))
                              .Add("os", Constans::Os)
                              .Add("aid", GetAID())
                              .Encode();
    // Each pair's text begins with "&", so it can follow the three fixed fields directly: key
    // "stage" with value "3" adds "&stage=3".
    for (const GetData& pair : getdata) address += pair.Text();
    Debug::Log("DataTransmission-->IGetRequest：" + WithoutQuery(address));
    auto request = client->Get(address, {}, kTimeoutSeconds);
    bool timed_out = false;
    co_await Watch(request, &timed_out);
    IsDone = request->IsDone();
    if (timed_out) co_return;
    Report(*request, "DataTransmission-->IGetRequest Warning!!!\n");
}

platform::Routine DataTransmission::StartAsync() {
    // auto_ only starts the routine; transmission must be on as well for anything to be sent.
    if (auto_) co_await DataCreate();
}

void DataTransmission::_PlayerDataTransmission() { StartRoutine(DataCreate()); }

void DataTransmission::_PlayerDataTransmissionToForm() { StartRoutine(DataCreateToFrom()); }

platform::Routine DataTransmission::DataCreate() {
    const std::string hash = PrefStore::Default().GetString(PrefKeys::Hash, PrefKeys::HashDefault);
    const std::string text = "myHash=" + hash + "&os=" + Constans::Os + "&version=" + Constans::NumericVersion;
    Debug::Log(text);
    if (!transmission) co_return;
    Debug::Log(member_check_url);
    // The whole text becomes the value of the single field "d", so its own "&" and "=" are encoded
    // as data and do not split it into fields.
    co_await Transmission(HttpForm().Add("d", text));
}

platform::Routine DataTransmission::DataCreateToFrom() {
    const std::string hash = PrefStore::Default().GetString(PrefKeys::Hash, PrefKeys::HashDefault);
    if (!transmission) co_return;
    Debug::Log(member_check_url);
    // Unlike DataCreate, this sends the hash and the OS as separate fields and leaves out the
    // version.
    co_await Transmission(HttpForm().Add("myHash", hash).Add("os", Constans::Os));
}

platform::Routine DataTransmission::Transmission(HttpForm form) {
    HttpClient* client = Client();
    if (!client) co_return;
    Debug::Log("DataTransmission::Transmission");
    auto request = client->PostForm(member_check_url, form);
    // Awaited directly, without Watch: this route has no 5 s limit of its own and leaves IsDone,
    // IsTimeout and the callbacks alone.
    co_await request;
    if (request->Error().empty())
        Debug::Log("成功 : " + request->Body());
    else
        Debug::LogWarning("エラー : " + request->Error());
}

}  // namespace hoshi
