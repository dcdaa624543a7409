/*
 * Follows one lord through two alliances to show that an opened chest is remembered for the lord
 * and the alliance together. He clears the first stage and opens its chest in one alliance, does
 * the same in a new one, and then returns to the first.
 */
#include "realm/core/alliance.h"
#include "realm/core/realm.h"
#include "realm/fights.h"
#include "records/guild_instance_records.h"
#include "tests/support/realm_test.h"

namespace ostrevan::test {
namespace {

using namespace realm;

TEST_F(RealmTest, AnInstanceChestIsOpenedOnceInEachAllianceThatClearsItsStage) {
    Lord& lord = server.AddLord("Wanderer");
    // Chooses the army anew on each call, and judges success by the status list instead of the
    // reply to the fight.
    const auto clear_first_stage = [&] {
        const Stacks army = BestStacks(lord);
        server.Act(lord, CTS_GAMECMD_START_COMBAT_ELITECHALLENGE_T{
                             .nStage3 = 1, .nArmyData5 = DataConvert::StructArrayToByte(std::span(army))});
        return server.Ask<InstanceStatus>(lord, CTS_GAMECMD_GET_ELITE_CHALLENGE_STATUS_T{}).units.at(0).bFinished4 == 1;
    };
    const auto chest_shown_open = [&] {
        return server.Ask<InstanceStatus>(lord, CTS_GAMECMD_GET_ELITE_CHALLENGE_STATUS_T{}).units.at(0).bFetched5 == 1;
    };
    const auto open_chest = [&] {
        return server
            .Ask<STC_GAMECMD_FETCH_ELITE_CHALLENGE_AWARD_T>(lord,
                                                            CTS_GAMECMD_FETCH_ELITE_CHALLENGE_AWARD_T{.nStage3 = 1})
            .nRst1;
    };

    Alliance& first = *server.World().FindAlliance("DawnWardens");
    first.Admit(lord);
    ASSERT_TRUE(clear_first_stage());
    EXPECT_EQ(open_chest(), 0);
    EXPECT_TRUE(chest_shown_open());
    EXPECT_NE(open_chest(), 0);

    // A new alliance's expedition has chests of its own.
    server.World().FoundAlliance("Wanderers", lord);
    // The new alliance has made no progress yet, so the stage has to be cleared again before its
    // chest can be opened.
    ASSERT_TRUE(clear_first_stage());
    EXPECT_FALSE(chest_shown_open());
    EXPECT_EQ(open_chest(), 0);
    EXPECT_TRUE(chest_shown_open());

    // Back in the first, what he opened there stays opened.
    first.Admit(lord);
    // No stage is cleared after the return: both answers rest on what was kept from his first
    // stay.
    EXPECT_TRUE(chest_shown_open());
    EXPECT_NE(open_chest(), 0);
}

}  // namespace
}  // namespace ostrevan::test
