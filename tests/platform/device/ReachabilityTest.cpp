/*
 * Checks how Reachability turns a list of network interfaces into one of three answers, which
 * socket addresses count as routable, and how settings names and a forced value behave.
 * Classification and the address test get hand-made input, so their results do not depend on the
 * machine's network. The forced value is static state, which its own fixture clears after the
 * test.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/device/Reachability.h"
#include "platform/log/Debug.h"

namespace hoshi::platform {
namespace {

using R = NetworkReachability;

// A usable interface. The flags after the name stand for up, loopback and holding a routable
// address, as the three interfaces in the next test show.
InterfaceAddress Up(std::string name) { return {std::move(name), true, false, true}; }

TEST(ReachabilityTest, ClassifiesTheInterfacesAsAPhoneWouldReportThem) {
    InterfaceAddress loopback{"lo", true, true, true};
    InterfaceAddress down{"eth0", false, false, true};
    InterfaceAddress link_local_only{"wlp2s0", true, false, false};
    struct Case {
        const char* what;
        std::vector<InterfaceAddress> addresses;
        R expected;
    };
    // An interface counts when it is up, is not loopback and has a routable address. Names
    // starting with wwan, wwp or ppp are carrier links here, and the others are local network. A
    // local link beats a carrier link even when listed after it, as with wwan0 and then wlan0.
    const Case cases[] = {
        {"no interfaces", {}, R::NotReachable},
        {"loopback only", {loopback}, R::NotReachable},
        {"cable unplugged", {loopback, down}, R::NotReachable},
        {"only a link-local address", {loopback, link_local_only}, R::NotReachable},
        {"wired", {loopback, Up("eth0")}, R::ViaLocalAreaNetwork},
        {"wireless", {Up("wlp2s0")}, R::ViaLocalAreaNetwork},
        {"cellular modem", {loopback, Up("wwan0")}, R::ViaCarrierDataNetwork},
        {"modem by its predictable name", {Up("wwp0s20u4")}, R::ViaCarrierDataNetwork},
        {"dial-up", {Up("ppp0")}, R::ViaCarrierDataNetwork},
        {"modem and wireless: the wireless wins", {Up("wwan0"), Up("wlan0")}, R::ViaLocalAreaNetwork},
        {"modem down, wired up", {InterfaceAddress{"wwan0", false, false, true}, Up("eth0")}, R::ViaLocalAreaNetwork},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Reachability::Classify(c.addresses), c.expected);
    }
}

TEST(ReachabilityTest, LinkLocalAndNonInternetAddressesAreNotRoutable) {
    auto v4 = [](const char* text) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, text, &a.sin_addr);
        return Reachability::IsRoutable(reinterpret_cast<const sockaddr*>(&a));
    };
    auto v6 = [](const char* text) {
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        inet_pton(AF_INET6, text, &a.sin6_addr);
        return Reachability::IsRoutable(reinterpret_cast<const sockaddr*>(&a));
    };
    EXPECT_TRUE(v4("192.168.1.20"));
    EXPECT_TRUE(v4("10.0.0.5"));
    EXPECT_FALSE(v4("169.254.10.1"));
    EXPECT_TRUE(v4("169.253.10.1"));
    EXPECT_TRUE(v6("2001:db8::1"));
    EXPECT_FALSE(v6("fe80::1"));
    sockaddr other{};
    other.sa_family = AF_UNIX;
    EXPECT_FALSE(Reachability::IsRoutable(&other));
    // A null address must be answered rather than read, since getifaddrs can list an interface
    // that has none.
    EXPECT_FALSE(Reachability::IsRoutable(nullptr));
}

class ReachabilityOverrideTest : public ::testing::Test {
protected:
    // Runs even when an expectation failed, so a forced value cannot leak into later tests.
    ~ReachabilityOverrideTest() override { Reachability::SetOverride(std::nullopt); }
};

TEST_F(ReachabilityOverrideTest, AnOverrideWinsUntilCleared) {
    CaptureSink sink;
    Reachability::SetOverride(R::NotReachable);
    EXPECT_EQ(Reachability::Current(), R::NotReachable);
    Reachability::SetOverride(R::ViaCarrierDataNetwork);
    EXPECT_EQ(Reachability::Current(), R::ViaCarrierDataNetwork);
    EXPECT_TRUE(sink.Contains("Reachability: forced to carrier"));
    Reachability::SetOverride(std::nullopt);
    EXPECT_FALSE(Reachability::Override());
    // The machine's real state is unknown here, so the test asks only that Current falls back to a
    // fresh probe.
    EXPECT_EQ(Reachability::Current(), Reachability::Probe());
}

TEST(ReachabilityTest, NamesForSettingsRoundTripAndUnknownNamesAreRejected) {
    for (R kind : {R::NotReachable, R::ViaCarrierDataNetwork, R::ViaLocalAreaNetwork})
        EXPECT_EQ(Reachability::FromName(Reachability::Name(kind)), kind);
    // Names match exactly and in lower case: "lan" is known, "LAN" is not.
    EXPECT_EQ(Reachability::FromName("lan"), R::ViaLocalAreaNetwork);
    EXPECT_FALSE(Reachability::FromName("wifi"));
    EXPECT_FALSE(Reachability::FromName("LAN"));
    EXPECT_FALSE(Reachability::FromName(""));
}

}  // namespace
}  // namespace hoshi::platform
