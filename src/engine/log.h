#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

void LogLine(std::string_view text);
void LogErrorLine(std::string text);

// A line of debug output.
template <class... Args>
void Log(fmt::format_string<const Args&...> pattern, const Args&... args) {
    LogLine(fmt::vformat(pattern, fmt::make_format_args(args...)));
}

// A mistake in the program or its assets, never in what a player or a server did. Any fails a journey.
template <class... Args>
void LogError(fmt::format_string<const Args&...> pattern, const Args&... args) {
    LogErrorLine(fmt::vformat(pattern, fmt::make_format_args(args...)));
}

// The errors logged since the last call.
std::vector<std::string> TakeLoggedErrors();

}  // namespace ostrevan
