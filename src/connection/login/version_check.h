#pragma once

#include <string_view>

namespace ostrevan {

struct VersionVerdict {
    std::string_view window;  // the path of the notice to show; empty for none
    bool go_on = true;
    bool operator==(const VersionVerdict&) const = default;
};

// Versions are "major.minor"; further parts do not count. One that cannot be read stops the start.
VersionVerdict CompareVersions(std::string_view client, std::string_view server);

// Compares this client with what the servers expect of it and shows the notice. False when the start must stop.
bool CheckVersion();

}  // namespace ostrevan
