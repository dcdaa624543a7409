/*
 * Decides from two version strings whether the client may go on and which notice the player sees.
 * CompareVersions holds the rules and touches no window; CheckVersion feeds it the live versions
 * and shows the notice, and its answer stands even if the notice cannot be created.
 */
#include "connection/login/version_check.h"

#include <compare>
#include <optional>

#include "connection/notices/notice_wins.h"
#include "tables/reward_text.h"
#include "tables/server_tables.h"

namespace ostrevan {
namespace {

// The servers announce with this major version that another application has replaced this one.
constexpr uint32_t kReplacedMajor = 100;

struct Version {
    uint32_t major_part;
    uint32_t minor_part;
    auto operator<=>(const Version&) const = default;
};

std::optional<uint32_t> FirstPart(std::string_view text) {
    const std::string_view part = text.substr(0, text.find('.'));
    // An empty part counts as 0, so "2." reads as 2.0, while a text with no dot at all is refused
    // by ParseVersion.
    return part.empty() ? 0 : ParseCount(part);
}

std::optional<Version> ParseVersion(std::string_view text) {
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const auto major_part = FirstPart(text), minor_part = FirstPart(text.substr(dot + 1));
    if (!major_part || !minor_part) return std::nullopt;
    return Version{*major_part, *minor_part};
}

}  // namespace

// The order of the tests matters: a server at "100.0" must be caught first, or client "1.4" would
// be stopped as outdated. After that, client "1.4" is stopped by server "2.0" or "1.3", goes on
// with a notice at "1.5", and gets no notice at "1.4.7".
VersionVerdict CompareVersions(std::string_view client, std::string_view server) {
    const auto own = ParseVersion(client), expected = ParseVersion(server);
    if (expected && expected->major_part == kReplacedMajor) return {RenewAppWin::kPath, true};
    if (!own || !expected || *own > *expected) return {MaintainWin::kPath, false};
    if (own->major_part < expected->major_part) return {RenewVersionWin::kPath, false};
    if (*own < *expected) return {RenewLittleVersionWin::kPath, true};
    return {};
}

bool CheckVersion() {
    const auto [window, go_on] =
        CompareVersions(CommonMB::ClientVersion, ZelCmn::GetServerVersionByAppID(CommonMB::AppID));
    if (window.empty()) return go_on;
    if (Object* notice = ZelCmn::GetObjFromPrefab(window)) notice->Call("RevealPanel");
    return go_on;
}

}  // namespace ostrevan
