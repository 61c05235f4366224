#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sockaddr;

namespace hoshi::platform {

// How the device can reach the network, in the terms a phone reports it.
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// One address of one network interface, as the probe sees it.
struct InterfaceAddress {
    std::string name;        // "eth0", "wlp2s0", "wwan0"
    bool up = false;         // administratively up and with a link (IFF_UP and IFF_RUNNING)
    bool loopback = false;
    // Whether the address could carry traffic beyond the link: an IPv4 or IPv6 address that
    // is not link-local. False for other families and for interfaces without an address.
    bool routable = false;
};

// The device's network reachability: a real look at the machine's interfaces, unless an
// override is set (a setting or the command line), so that tests and the offline notice can
// be exercised. Frame thread only.
//
// A desktop has no carrier data network in the phone's sense; a cellular modem comes
// closest. So: an up, non-loopback interface with a routable address counts as the local
// area network, unless every such interface is a modem ("wwan…", "wwp…", "ppp…"), in which
// case it counts as carrier data. A phone with both reports its Wi-Fi, and so does this.
class Reachability {
public:
    // The override when one is set, otherwise Probe().
    static NetworkReachability Current();
    // Looks at the interfaces now (getifaddrs). A failure of the look is logged and reads as
    // not reachable.
    static NetworkReachability Probe();
    static NetworkReachability Classify(const std::vector<InterfaceAddress>& addresses);
    // An IPv4 or IPv6 address that is not link-local: every up interface gets a link-local
    // address by itself, with no network behind it.
    static bool IsRoutable(const sockaddr* address);

    // nullopt returns to the real check.
    static void SetOverride(std::optional<NetworkReachability> kind);
    static std::optional<NetworkReachability> Override();

    // The names a setting or the command line uses: "none", "carrier", "lan".
    static std::string_view Name(NetworkReachability kind);
    static std::optional<NetworkReachability> FromName(std::string_view name);
};

}  // namespace hoshi::platform
