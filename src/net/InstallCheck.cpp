/*
 * Creates the install cookie once and watches HTTP requests for a time-out. CookieCreate returns
 * the stored text whenever the key exists, so the cookie stays the same from run to run. The watch
 * waits for completion or the deadline and leaves its result in the class-wide IsTimeout.
 */
#include "net/InstallCheck.h"

#include <ctime>
#include <random>

#include "core/Crypt.h"
#include "core/PrefKeys.h"
#include "platform/core/Md5.h"
#include "platform/core/Time.h"
#include "platform/http/HttpRequest.h"
#include "platform/prefs/PrefStore.h"

namespace hoshi {

void InstallCheck::Describe(platform::TypeBuilder<InstallCheck>&) {}

std::string InstallCheck::CookieCreate() {
    auto& prefs = platform::PrefStore::Default();
    if (prefs.HasKey(PrefKeys::Cookie)) return prefs.GetString(PrefKeys::Cookie);
    std::random_device device;
    auto draw = [&device](int low, int high) { return std::uniform_int_distribution<int>(low, high)(device); };
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    const std::string seed = std::to_string(draw(100, 200)) + std::to_string(draw(300, 400)) +
                             std::to_string(draw(500, 600)) + stamp;
    // The hash has 32 hex digits; this skips the first and takes the next 20, so with "sm" the
    // cookie has 22 characters.
    const std::string cookie = "sm" + platform::Md5::Hex(seed).substr(1, 20);
    const std::string stored = Crypt::Encrypt(cookie);
    prefs.SetString(PrefKeys::Cookie, stored);
    // Both paths return the encrypted form, so a caller gets the same text on the first call and
    // later.
    return stored;
}

std::string InstallCheck::StringBuilder(std::initializer_list<std::string_view> values) {
    std::string text;
    for (std::string_view value : values) text += value;
    return text;
}

platform::Routine InstallCheck::IEexecution() { co_return; }

platform::Routine InstallCheck::ResponceCheckForTimeOutWWW(std::shared_ptr<platform::HttpRequest> request, float timeout) {
    const double start = platform::Time::time;
    IsTimeout = false;
    // A named awaitable: GCC 12 destroys a braced temporary holding a lambda twice inside co_await.
    const platform::WaitUntil done_or_late{[request, start, timeout] {
        return request->IsDone() || platform::Time::time - start >= timeout;
    }};
    // The condition holds its own shared pointer, so the request lives until the wait ends even if
    // the caller lets go of it.
    co_await done_or_late;
    if (!request->IsDone()) IsTimeout = true;
}

}  // namespace hoshi
