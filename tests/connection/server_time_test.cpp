/*
 * Checks how one moment is written under different zone settings and server offsets, both of which
 * are globals that the formatting functions read. 1700000000 is 22:13:20 UTC, so zone 1 shows it
 * eight hours earlier, and zone 2 eight hours later, less the 3600 seconds of its offset.
 */
#include "connection/server_time.h"

#include <gtest/gtest.h>

#include "tables/server_tables.h"

namespace ostrevan::test {
namespace {

TEST(ServerTime, IsShownInTheConfiguredZone) {
    constexpr uint32_t kTime = 1700000000;
    const struct {
        float zone;
        int32_t offset;
        const char* shown;
    } cases[] = {{1, 0, "2023/11/14 14:13:20"},
                 {2, -3600, "2023/11/15 05:13:20"},
                 {7, 0, "1970/01/01 00:00:00"},
                 {0, 0, "2023/11/14 22:13:20"}};
    for (const auto& [zone, offset, shown] : cases) {
        CommonMB::CmnDefineMBInfo_Map[static_cast<uint32_t>(CMN_DEF::TIME_ZONE)].num = zone;
        DataConvert::TimeOffset = offset;
        EXPECT_EQ(DataConvert::TimeIntToStr(kTime), shown);
    }
    // These two rely on the zone 0 and offset 0 that the last case left behind.
    EXPECT_EQ(DataConvert::TimeIntToSMPStr(kTime), "11/14 22:13");
    EXPECT_EQ(DataConvert::WorldTimeIntStr(kTime), "22:13");
}

}  // namespace
}  // namespace ostrevan::test
