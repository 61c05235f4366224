#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi::platform {
class HttpRequest;
}

namespace hoshi {

// The install cookie: "sm" + 20 lower-case hex digits, made once per install and kept ciphered
// under "クッキー". The clear report sends it as stored; the recommendations page deciphers it.
// The game makes it at start-up (the runner calls CookieCreate once the preferences are open),
// so reports go out from the first run on.
class InstallCheck : public platform::Component {
public:
    static void Describe(platform::TypeBuilder<InstallCheck>& t);

    // Makes the cookie if there is none; returns the stored (ciphered) form. Throws CryptError
    // when the cipher settings are unusable.
    static std::string CookieCreate();
    static std::string StringBuilder(std::initializer_list<std::string_view> values);
    // A check that has nothing to do: it ends at once.
    static platform::Routine IEexecution();
    // Sets IsTimeout when `timeout` seconds pass before the request is done.
    static platform::Routine ResponceCheckForTimeOutWWW(std::shared_ptr<platform::HttpRequest> request, float timeout);
    static void RequestWWWFaild() { IsDone = false; }

    static inline bool IsDone = false;
    static inline bool IsTimeout = false;
};

}  // namespace hoshi
