#pragma once

#include <string_view>

namespace ostrevan {

// A numeric IPv4 or IPv6 address.
bool IsNumericAddress(std::string_view address);
// A numeric address of this machine or of a private or link-local network, which no look-up out on the internet can
// tell anything about.
bool IsLocalAddress(std::string_view address);

}  // namespace ostrevan
