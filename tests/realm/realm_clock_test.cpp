/*
 * Checks that a realm's time follows the real time that passes, not the calendar, both while it
 * runs and over a restart. Two local variables play the calendar and the steady time, and the
 * clock reads them through lambdas, so the test can move either one alone.
 */
#include "realm/server/realm_clock.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/temp_directory.h"
#include "tests/support/test_realm.h"

namespace ostrevan::test {
namespace {

using namespace std::chrono_literals;
using realm::UnixTime;

constexpr int64_t kYear = 365 * int64_t{realm::kDay};

TEST(RealmClock, GoesOnAtTheRealRateWhateverTheCalendarIsSetTo) {
    UnixTime calendar = 1'800'000'000;
    std::chrono::milliseconds elapsed = 5'000'000ms;
    std::optional<realm::RealmClock> clock;  // the realm's own, made again at each start
    // Must run before the realm is made or restarted, because the realm reads its time through
    // this optional.
    const auto start = [&] { clock.emplace([&] { return calendar; }, [&] { return elapsed; }); };
    start();
    TempDirectory directory;
    TestRealm server(directory.path(), [&] { return (*clock)(); });
    // Real time passes, while somebody moves the calendar as well.
    const auto pass = [&](std::chrono::seconds real, int64_t calendar_set_by) {
        elapsed += real;
        calendar = static_cast<UnixTime>(calendar + real.count() + calendar_set_by);
        server.Poll();
    };

    const UnixTime began = server.World().Now();
    int fired = 0;
    // Due at began + 25, so it fires in the third pass, when the time goes from 20 to 30.
    server.World().After(25, [&] { ++fired; });
    pass(10s, -3600);
    EXPECT_EQ(server.World().Now(), began + 10) << "set back an hour";
    pass(10s, kYear);
    EXPECT_EQ(server.World().Now(), began + 20) << "set a year ahead";
    pass(10s, -kYear);
    EXPECT_EQ(server.World().Now(), began + 30) << "and back";
    EXPECT_EQ(fired, 1);

    // Started while the calendar was a year ahead, the realm writes that year into its journal.
    calendar = static_cast<UnixTime>(calendar + kYear);
    start();
    server.Restart();
    server.AddLord("Hob");
    const UnixTime ahead = server.World().Now();
    EXPECT_EQ(ahead, calendar);

    // The calendar now lies a year behind the journal, yet the realm must reach ahead + 10, which
    // also fires the timer due at ahead + 5.
    calendar = static_cast<UnixTime>(calendar - kYear);
    start();
    server.Restart();
    server.World().After(5, [&] { ++fired; });
    pass(10s, 0);
    EXPECT_EQ(server.World().Now(), ahead + 10) << "a restart goes on from the journal's time";
    EXPECT_EQ(fired, 2);
    EXPECT_NE(server.World().FindLord("Hob"), nullptr);
}

}  // namespace
}  // namespace ostrevan::test
