/*
 * Checks which address texts count as local, and that names such as localhost do not, since only
 * numeric addresses are judged.
 */
#include "connection/local_address.h"

#include <gtest/gtest.h>

namespace ostrevan::test {
namespace {

TEST(LocalAddress, TellsThisMachineAndPrivateNetworksFromTheInternet) {
    // Several cases sit at the edges of ranges: 172.16 to 172.31 is private, so 172.32 is not. An
    // address after ::ffff: is judged by its IPv4 part.
    const std::pair<const char*, bool> cases[] = {
        {"127.0.0.1", true},
        {"127.8.9.1", true},
        {"10.1.2.3", true},
        {"172.16.0.1", true},
        {"172.31.255.1", true},
        {"192.168.1.20", true},
        {"169.254.3.4", true},
        {"::1", true},
        {"fe80::1", true},
        {"fd12:3456::1", true},
        {"::ffff:192.168.0.1", true},
        {"172.32.0.1", false},
        {"192.169.0.1", false},
        {"8.8.8.8", false},
        {"2001:db8::1", false},
        {"::ffff:8.8.8.8", false},
        {"localhost", false},
        {"", false},
        {"nowhere", false},
    };
    for (const auto& [address, local] : cases) EXPECT_EQ(IsLocalAddress(address), local) << address;
    EXPECT_TRUE(IsNumericAddress("2001:db8::1"));
    EXPECT_FALSE(IsNumericAddress("www.ostrevan.example"));
}

}  // namespace
}  // namespace ostrevan::test
