/*
 * Checks that a fight takes its wounded from the rates of this server, and that reading the weekly
 * kill ranks leaves the records alone. The first test changes a global table, so it keeps a copy
 * and puts it back at the end for the tests that follow.
 */
#include "realm/fights.h"
#include "realm/features/social/ranks.h"
#include "records/rank_records.h"
#include "tables/rule_tables.h"
#include "tests/support/realm_test.h"

namespace ostrevan::test {
namespace {

using namespace realm;

uint32_t Total(const Stock<Troop>& troops) {
    uint32_t total = 0;
    for (const auto& [troop, count] : troops) total += count;
    return total;
}

// The client shows the rates of the server that the player chose, and the realm is that server.
TEST_F(RealmTest, TheWoundedOfAFightFollowTheRatesOfThisServer) {
    const auto saved = CommonMB::ArmyDeathRateList;
    Lord& lord = server.AddLord("Baldwyn");
    const Stacks stacks = BestStacks(lord);
    for (const float hurt : {1.0f, 0.0f}) {
        SCOPED_TRACE(hurt);
        // Each round starts from the saved rows; otherwise the rows added for a rate of 1 would
        // still be there when 0 is tried.
        CommonMB::ArmyDeathRateList = saved;
        for (ArmyDeathRate row : saved) {
            row.ServerID = kServerId;
            row.HurtRate = hurt;
            row.DeathRate = 1 - hurt;
            CommonMB::ArmyDeathRateList.push_back(row);
        }
        const Battle battle =
            Fight(server.World(), COMBAT_TYPE::combat_type_pvp, ArmyOf(lord, stacks), ArmyOf(lord, stacks));
        const uint32_t fallen = Total(battle.attacker.wounded) + Total(battle.attacker.dead);
        ASSERT_GT(fallen, 0u);
        // A rate of 1 makes all the fallen wounded and a rate of 0 makes them all dead, so no
        // rounding comes into the comparison.
        EXPECT_EQ(Total(battle.attacker.wounded), hurt == 1 ? fallen : 0);
    }
    CommonMB::ArmyDeathRateList = saved;
}

TEST_F(RealmTest, AskingForTheWeeksKillsRecordsNoWeek) {
    Lord& newcomer = server.AddLord("Baldwyn");
    Lord& seeded = server.LordNamed("Pip");
    const size_t weeks = seeded.State<Kills>().by_week.size();
    // After fifteen days both this week and the last one began later than the start of the test,
    // so neither has an entry that a mere question could find.
    PassTime(std::chrono::days(15));
    server.Act(newcomer, CTS_GAMECMD_GET_RANK_KILLED_FORCE_THIS_WEEK_T{.nPageSize4 = 10});
    server.Act(newcomer, CTS_GAMECMD_GET_RANK_KILLED_FORCE_LAST_WEEK_T{.nPageSize4 = 10});
    EXPECT_TRUE(newcomer.State<Kills>().by_week.empty());
    EXPECT_EQ(seeded.State<Kills>().by_week.size(), weeks);
}

}  // namespace
}  // namespace ostrevan::test
