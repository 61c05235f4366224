#pragma once
#include <string>

namespace hoshi {

// The install-attribution service's client as the game sees it. This build has no service
// behind it: each call is logged and nothing leaves the machine. The API key is kept to
// stand for the app, never shown.
class AttributionClient {
public:
    // The client for the app with that key.
    static AttributionClient ForApiKey(std::string api_key);

    // Records the install (the first time) and this opening with the service.
    void Connect() const;

private:
    explicit AttributionClient(std::string api_key) : api_key_(std::move(api_key)) {}
    std::string api_key_;
};

}  // namespace hoshi
