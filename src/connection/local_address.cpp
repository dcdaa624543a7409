/*
 * Judges an address by its text alone, without a look-up. Both public functions leave the parsing
 * to inet_pton, so a host name is neither numeric nor local.
 */
#include "connection/local_address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace ostrevan {
namespace {

bool IsLocalIPv4(const std::array<uint8_t, 4>& a) {
    // The mask keeps the upper four bits, so the range runs from 172.16 to 172.31: 31 & 0xf0 is
    // 16, but 32 & 0xf0 is 32.
    return a[0] == 127 || a[0] == 10 || (a[0] == 172 && (a[1] & 0xf0) == 16) || (a[0] == 192 && a[1] == 168) ||
           (a[0] == 169 && a[1] == 254);
}

}  // namespace

bool IsNumericAddress(std::string_view address) {
    // inet_pton needs a terminating null, which a string_view does not promise.
    const std::string text(address);
    std::array<uint8_t, 16> bytes{};
    return inet_pton(AF_INET, text.c_str(), bytes.data()) == 1 || inet_pton(AF_INET6, text.c_str(), bytes.data()) == 1;
}

bool IsLocalAddress(std::string_view address) {
    const std::string text(address);
    std::array<uint8_t, 4> v4{};
    if (inet_pton(AF_INET, text.c_str(), v4.data()) == 1) return IsLocalIPv4(v4);
    std::array<uint8_t, 16> v6{};
    if (inet_pton(AF_INET6, text.c_str(), v6.data()) != 1) return false;
    constexpr std::array<uint8_t, 16> kLoopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    if (v6 == kLoopback) return true;
    if (v6[0] == 0xfe && (v6[1] & 0xc0) == 0x80) return true;  // link-local
    // The mask drops the lowest bit, so both fc and fd match.
    if ((v6[0] & 0xfe) == 0xfc) return true;                   // unique local
    // An IPv4 address written as IPv6.
    constexpr std::array<uint8_t, 12> kMapped{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    return std::equal(kMapped.begin(), kMapped.end(), v6.begin()) && IsLocalIPv4({v6[12], v6[13], v6[14], v6[15]});
}

}  // namespace ostrevan
