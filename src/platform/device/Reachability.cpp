/*
 * Answers how the machine is connected by listing its interface addresses and reducing them to one
 * kind. Current() returns the override if there is one; otherwise Probe() copies the system's list
 * into plain entries, marking each with IsRoutable, and Classify() decides from those entries
 * alone. Nothing is cached, so without an override each call looks again.
 */
#include "platform/device/Reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/log/Debug.h"

namespace hoshi::platform {
namespace {

std::optional<NetworkReachability> g_override;

bool IsModem(std::string_view name) {
    return name.starts_with("wwan") || name.starts_with("wwp") || name.starts_with("ppp");
}

}  // namespace

bool Reachability::IsRoutable(const sockaddr* address) {
    // getifaddrs gives a null address for an interface that has none.
    if (!address) return false;
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        const std::uint32_t host = ntohl(v4->sin_addr.s_addr);
        return (host >> 16) != 0xA9FE;  // 169.254.0.0/16
    }
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr);
    }
    return false;
}

NetworkReachability Reachability::Current() { return g_override ? *g_override : Probe(); }

NetworkReachability Reachability::Probe() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Debug::LogWarning(std::string("Reachability: cannot list the network interfaces (getifaddrs: ") +
                          std::strerror(errno) + "); reporting not reachable");
        return NetworkReachability::NotReachable;
    }
    std::vector<InterfaceAddress> addresses;
    // The list has one node per address, so an interface with both IPv4 and IPv6 appears more than
    // once.
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        InterfaceAddress entry;
        entry.name = a->ifa_name ? a->ifa_name : "";
        entry.up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        entry.loopback = a->ifa_flags & IFF_LOOPBACK;
        entry.routable = IsRoutable(a->ifa_addr);
        addresses.push_back(std::move(entry));
    }
    // The entries own copies of the names, so the list can go before they are classified.
    freeifaddrs(list);
    return Classify(addresses);
}

NetworkReachability Reachability::Classify(const std::vector<InterfaceAddress>& addresses) {
    bool modem = false;
    for (const InterfaceAddress& a : addresses) {
        if (!a.up || a.loopback || !a.routable) continue;
        // One usable address that is not a modem's settles the answer, whatever the order; a modem
        // is only remembered. So wwan0 followed by eth0 gives the local area network.
        if (!IsModem(a.name)) return NetworkReachability::ViaLocalAreaNetwork;
        modem = true;
    }
    return modem ? NetworkReachability::ViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

void Reachability::SetOverride(std::optional<NetworkReachability> kind) {
    g_override = kind;
    if (kind) Debug::Log("Reachability: forced to " + std::string(Name(*kind)));
}

std::optional<NetworkReachability> Reachability::Override() { return g_override; }

std::string_view Reachability::Name(NetworkReachability kind) {
    switch (kind) {
        case NetworkReachability::NotReachable: return "none";
        case NetworkReachability::ViaCarrierDataNetwork: return "carrier";
        case NetworkReachability::ViaLocalAreaNetwork: return "lan";
    }
    return "none";
}

// Compares against Name(), so the two directions cannot drift apart. The match is exact: "LAN"
// gives nullopt.
std::optional<NetworkReachability> Reachability::FromName(std::string_view name) {
    for (NetworkReachability kind : {NetworkReachability::NotReachable, NetworkReachability::ViaCarrierDataNetwork,
                                     NetworkReachability::ViaLocalAreaNetwork})
        if (name == Name(kind)) return kind;
    return std::nullopt;
}

}  // namespace hoshi::platform
