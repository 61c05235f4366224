#pragma once
#include <string>

#include "net/InitData.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

// The start-up request to the app server: it asks for the run-time switches (review mode, the
// promotion page, install attribution) and the ad limits, and applies the reply member by
// member, in order. It is added by the ad start-up (AdManager) and sends when created.
//
// It never gives up: a failed, stalled, empty or malformed reply is asked again 10 s later,
// and a reply that arrives after the start-up has stopped waiting is still applied. Each
// attempt has its own time-out on scene time (kRequestTimeoutSeconds): a server that accepts
// and never answers costs one abandoned request per attempt, never a transfer held for ever.
class AppInit : public platform::Component {
public:
    static constexpr float kRetrySeconds = 10;
    static constexpr float kRequestTimeoutSeconds = 10;

    std::string url;
    bool is_tenjin = false;         // the reply enabled install attribution
    bool is_jisha_webview = false;  // the reply asked for the promotion page
    bool isComplete = false;        // a reply was applied whole

    static void Describe(platform::TypeBuilder<AppInit>& t);

    // The request's address: the app server's start-up path with "INSTALL" (1 until a reply
    // was applied once, then 9), the OS, the version, the bundle id and the system language,
    // each value percent-encoded.
    static std::string BuildUrl();

    // What a reply body did: applied whole, empty, or bad (not a JSON object, or a number
    // member that is no number; the members before it are applied).
    enum class Outcome { Applied, Empty, Bad };
    Outcome Apply(const std::string& body);

    void Awake() override;

private:
    platform::Routine Request();
};

}  // namespace hoshi
