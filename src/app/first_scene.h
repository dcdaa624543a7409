#pragma once

#include <string_view>

namespace ostrevan {

// Holds the table updater, the connection and the login screen.
inline constexpr std::string_view kFirstScene = "login";

}  // namespace ostrevan
