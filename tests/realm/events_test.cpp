/*
 * Ends a ranking event by hand and checks who is named as winner and who gets the winner's mail.
 * The castle level is written straight into the lord before the event ends, since the ranking is
 * taken from the state at that moment. Results are then read through the same requests a client
 * sends.
 */
#include <algorithm>

#include "realm/features/rank_events.h"
#include "records/event_records.h"
#include "records/mail_records.h"
#include "tests/support/realm_test.h"

namespace ostrevan::test {
namespace {

using namespace realm;

// Counts exact matches of the title in the lord's system box, as the server lists it to him.
size_t MailsTitled(TestRealm& server, Lord& lord, std::string_view title) {
    const auto box =
        server.Ask<MailPage>(lord, CTS_GAMECMD_GET_MAIL_T{.nToNum4 = UINT32_MAX, .nMailType5 = kSystemBox});
    return std::ranges::count(box.units, title, &MailUnit::szTitle12);
}

// Every lord hears of the end, and the winners are the same for all of them.
TEST_F(RealmTest, TheHighestCastlesWinMasterBuildersAndEachWinnerIsMailedOnce) {
    Lord& tall = server.AddLord("Tall");
    Lord& low = server.AddLord("Low", Origin::kNew);
    for (auto& [place, building] : tall.buildings) {
        if (building.type == kCastle) building.level = 40;
    }
    EndEvent(server.World(), EventId::Achievement);

    // Asked by the lord who did not win, because the list has to be the same for everyone.
    const auto winners = server.Ask<ActivityChampionList>(
        low, CTS_GAMECMD_ACTIVITY_GET_CHAMPION_T{.nExcelID3 = static_cast<uint32_t>(EventId::Achievement)});
    ASSERT_EQ(winners.units.size(), TuningOf(EventId::Achievement).EventNum);
    EXPECT_EQ(winners.units.front().nAccountID1, tall.id);
    // Equal levels may stand next to each other; only a rise in level fails.
    EXPECT_TRUE(std::ranges::is_sorted(winners.units, std::greater{}, &ActivityChampion::nLevel4));
    EXPECT_EQ(MailsTitled(server, tall, "Master Builder"), 1u);
    EXPECT_EQ(MailsTitled(server, low, "Master Builder"), 0u);
}

}  // namespace
}  // namespace ostrevan::test
