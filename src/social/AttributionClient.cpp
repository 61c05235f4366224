/*
 * Hands an API key to a client whose connect call only logs; the log gets the key's length, not
 * its text.
 */
#include "social/AttributionClient.h"

#include "platform/log/Debug.h"

namespace hoshi {

AttributionClient AttributionClient::ForApiKey(std::string api_key) { return AttributionClient(std::move(api_key)); }

void AttributionClient::Connect() const {
    platform::Debug::Log("AttributionClient: connect (" + std::to_string(api_key_.size()) +
                         "-character key; nothing is sent in this build)");
}

}  // namespace hoshi
