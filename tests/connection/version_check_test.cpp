/*
 * Checks which window a pair of client and server versions leads to, and whether the client may go
 * on.
 */
#include "connection/login/version_check.h"

#include <gtest/gtest.h>

namespace ostrevan::test {
namespace {

TEST(VersionCheck, ComparesMajorAndMinorAsNumbers) {
    // As numbers 3.10 is newer than 3.9, though as text it would sort before it. A third part is
    // ignored, and an empty minor, as in "3.", counts as 0, while an empty server version or a
    // minor "x" stops the client.
    const struct {
        const char *client, *server, *window;
        bool go_on;
    } cases[] = {
        {"3.5.1", "3.5.9", "", true},
        {"3.", "3.0", "", true},
        {"3.5", "3.7", "RenewLittleVersionWin", true},
        {"3.5", "4.0", "RenewVersionWin", false},
        {"3.10", "3.9", "MaintainWin", false},
        {"4.0", "3.9", "MaintainWin", false},
        {"200.0", "100.0", "RenewAppWin", true},
        {"3.5", "", "MaintainWin", false},
        {"3.5", "3.x", "MaintainWin", false},
    };
    for (const auto& [client, server, window, go_on] : cases) {
        EXPECT_EQ(CompareVersions(client, server), (VersionVerdict{window, go_on})) << client << " against " << server;
    }
}

}  // namespace
}  // namespace ostrevan::test
