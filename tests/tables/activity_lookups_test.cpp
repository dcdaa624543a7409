/*
 * Runs the lookups over small tables written out in each test, one row to a line with `|` between
 * the cells. `LoadRows` replaces the rows of one table, and the lookups that follow read whatever
 * the last load left there. Keys without a row are asked for on purpose: the answer is a default
 * record, not a failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/common_data.h"
#include "foundation/selected_server.h"
#include "tables/alliance_event_tables.h"
#include "tables/alliance_tables.h"
#include "tables/mode_tables.h"
#include "tables/purchase_tables.h"
#include "tables/quest_tables.h"
#include "tests/tables/table_fixture.h"

namespace ostrevan::test {
namespace {

using namespace ZelCmn;
using ::testing::ElementsAre;

// Troop 1 of level 2. The 21 separators leave 20 empty cells, which puts the force of 10 in the
// 23rd column.
void LoadTroopOfForceTen() { LoadRows("army", "1|2" + std::string(21, '|') + "10\n"); }

TEST(ActivityLookups, ReadPastTheColumnsThatOnlyServersUse) {
    LoadRows("guild_position_right", "2|x|x|3|4|5|x|7|x|9|10|11\n");
    const GuildRight& may = GetGuildRight(2);
    EXPECT_THAT((std::array{may.Abdicate, may.Dismiss, may.AppointDeputy, may.Fire, may.AgreeApply, may.ModifyIntro,
                            may.ModifyComment}),
                ElementsAre(3, 4, 5, 7, 9, 10, 11));

    // The second row repeats the key with 99 in the column of `Dev`. Reading 10 shows that the
    // first row is kept.
    LoadRows("elite_challenge", "1|x||2*50|x|x|x|x|x|x|10|8000*5|x|1.5|-20|30\n1||||||||||99\n");
    const GuildInstanceInfo& stage = GetGuildInstanceInfo(1);
    EXPECT_EQ(std::tie(stage.ArmyLevelStr, stage.Dev, stage.ItemStr, stage.Scale, stage.PosX, stage.PosY),
              std::tuple("2*50", 10u, "8000*5", 1.5f, -20.0f, 30.0f));

    LoadRows("cup_war_city", "3|Abbey|45|x|x|1*5*0||2*50|x|x|x|x|x|x|2\n");
    const HolyCityInfo& city = GetHolyCityInfo(3);
    EXPECT_EQ(std::tie(city.GrailNum, city.RewardStr, city.ArmyLevelNumStr, city.CityType),
              std::tuple(45u, "1*5*0", "2*50", 2u));
}

TEST(ActivityLookups, QuestsMatchOnEveryKeyAndTheFirstRowWins) {
    LoadRows("char_quest", "other|3|1|9\nfirst|3|1|18\nsecond|3|1|18\n|4|1\n");
    EXPECT_EQ(GetCharQuestFromMb(3, 1, 18).Desc, "first");
    // The row is found although its last cell is missing, which reads as 0. Its empty first cell
    // reads as "0", while a key without a row gives an empty text, as the daily quest below shows.
    EXPECT_EQ(GetCharQuestFromMb(4, 1, 0).Desc, "0");

    LoadRows("daily_quest", "train|1|50|2\n");
    EXPECT_EQ(GetDailyQuestFromMb(1, 2).Target, 50);
    EXPECT_EQ(GetDailyQuestFromMb(1, 3).Desc, "");
}

TEST(ActivityLookups, TheLoginCalendarStartsAgain) {
    LoadRows("online_quest", "|1|1|10\n|1|2|15\n");
    EXPECT_EQ(GetNextDayReward(2).VipPoint, 15u);
    // Two days are listed, so day 3 is day 1 again. The empty table below has no length to wrap by
    // and must still answer.
    EXPECT_EQ(GetNextDayReward(3).VipPoint, 10u);

    LoadRows("online_quest", "");
    EXPECT_EQ(GetNextDayReward(1).VipPoint, 0u);
}

TEST(ActivityLookups, EnemiesComeAsParallelLists) {
    // Levels and counts share a cell in pairs: 2*100*3*50 is 100 troops of level 2 and 50 of level
    // 3. Of each pair of equipment numbers, the second is the id.
    LoadRows("world_conquest", "1||1*4|2*100*3*50||||||0.5||1*5001*1*5002\n");
    const WorldConquestInfo& stage = CommonMB::WorldConquestInfo_Map.at(1);
    EXPECT_THAT(stage.ArmyList, ElementsAre(1, 4));
    EXPECT_THAT(stage.ArmyLevelList, ElementsAre(2, 3));
    EXPECT_THAT(stage.ArmyNumList, ElementsAre(100, 50));
    EXPECT_EQ(stage.Accurate, 0.5f);
    EXPECT_THAT(stage.DropEquipList, ElementsAre(5001, 5002));

    LoadRows("victor_path_desc", "1|2|3|5\n");
    EXPECT_EQ(GetVPLevelIconName(1, 2), "soldier3_5");
    EXPECT_EQ(GetVPLevelIconName(2, 1), "soldier1_1");
}

TEST(ActivityLookups, EnemyForceIsDefinedForAnyRow) {
    EXPECT_EQ(CalcNPCForce(2.5f, 3), 7);
    // 1.15f lies just below 1.15. The product has to be rounded as a float, to 115, before the
    // fraction is dropped; in double precision it would end as 114.
    EXPECT_EQ(CalcNPCForce(1.15f, 100), 115);

    LoadTroopOfForceTen();
    LoadRows("buried_treasure_level",
             "1|1|1|2*100|0.1|0.1\n"
             "1|2|1|2*100|||0.25|0.25|0.25|0.25\n"
             "1|3|1*1*1|2*100*2\n"    // the lists run out
             "1|4|1*9|2*100*2*100\n"  // no such troop
             "1|5|1|2*2000000000\n");
    // 100 troops of force 10 make 1000. Two bonuses of 0.1 raise that to 1200, four of 0.25 to
    // 2000. A stack without a count or a known troop adds nothing, 2000000000 troops stop at the
    // largest value, and level 6 has no row.
    const int32_t forces[] = {1200, 2000, 1000, 1000, INT32_MAX, 0};
    for (uint32_t level = 1; const int32_t force : forces) {
        EXPECT_EQ(GetBTLevelForce(GetBTLevelInfoFromMb(1, level++)), force);
    }
}

TEST(ActivityLookups, PurchasesLeadToTheNextTier) {
    LoadRows("total_recharge_award", "500\n100\n1000\n");
    EXPECT_EQ(GetTotalBuyInfo(0).TotalGems, 100);
    EXPECT_EQ(GetTotalBuyInfo(100).TotalGems, 500);
    EXPECT_EQ(GetTotalBuyInfo(1000).TotalGems, 0);

    LoadRows("recharge_diamond", "0.99|50\n4.99|500\n");
    // The price passes through a float, so 4.99 comes back as the nearest float widened to double.
    EXPECT_EQ(GetPriceFromDiamond(500), 4.989999771118164);
    EXPECT_EQ(GetPriceFromDiamond(501), 0);
}

TEST(ActivityLookups, RanksFindTheirBandAndTheirRewards) {
    LoadRows("activity_arena_score", "1|3|500\n3|10|200\n");
    // Both ends of a band belong to it. Rank 3 is in both bands and takes the first.
    const std::pair<uint32_t, uint32_t> scores[] = {{0, 0}, {1, 500}, {3, 500}, {10, 200}, {11, 0}};
    for (const auto& [rank, score] : scores) EXPECT_EQ(GetArenaEventScore(rank), score) << rank;

    LoadRows("activity_award_player", "6|2\n8|1\n6|1\n");
    EXPECT_THAT(GetUniversalPersonalRewardList(6),
                ElementsAre(::testing::FieldsAre(6, 2, 0, ""), ::testing::FieldsAre(6, 1, 0, "")));
}

TEST(ActivityLookups, RulesFollowTheSelectedServer) {
    CommonData::select_server.ServerID = 7;

    // Here the last of two rows with the same key wins, 25 over 20, unlike the quests above.
    LoadRows("server_control", "7|4|20\n7|4|25\n8|4|30\n8|8|1\n");
    EXPECT_EQ(GetServerControl(GAME_FEATURE::CITYHALL).Value, 25u);
    EXPECT_EQ(GetServerControl(GAME_FEATURE::ALTAR_STORM).Value, 0u);

    LoadRows("spec_army_control", "7|3|100|1\n8|3|105|1\n");
    EXPECT_EQ(GetSpecialTroopServerControl(3, 100).Value, 1u);
    EXPECT_EQ(GetSpecialTroopServerControl(3, 105).Value, 0u);

    LoadRows("activity", "8|12|||||||2\n7|12|||||||13*x*2x*3\n");
    EXPECT_TRUE(IsEventOpenOfRiseofEmpire(RISEOFEMPIRE_EVENT_TYPE::TRAINTROOPS));
    EXPECT_FALSE(IsEventOpenOfRiseofEmpire(RISEOFEMPIRE_EVENT_TYPE::RESEARCH));
    EXPECT_FALSE(IsEventOpenOfRiseofEmpire(RISEOFEMPIRE_EVENT_TYPE::BUILD));

    // Rows of server 0 serve a server that has none of its own. Server 7 has one, so its missing
    // troop gives 0 and not the 0.5 of server 0; server 8 has none and gets 0.5.
    LoadRows("army_dead_hurt_rate", "0|1|1|1||0.5\n0|1|2|1||0.5\n7|9|1|1||0.25\n");
    EXPECT_EQ(GetSoldierDeathRateFromMb(1, 1).DeathRate, 0.25f);
    EXPECT_EQ(GetSoldierDeathRateFromMb(2, 1).DeathRate, 0);
    CommonData::select_server.ServerID = 8;
    EXPECT_EQ(GetSoldierDeathRateFromMb(2, 1).DeathRate, 0.5f);
}

TEST(ActivityLookups, ASpecialTroopCostNeedsAllFourPieces) {
    LoadRows("spec_army_conscript", "1|100|0*50*40001*3\n1|105|50*40001*3\n");
    EXPECT_THAT(GetSpecialTroopInfoFromMb(1, 100), ::testing::FieldsAre(1, 100, 40001, 3, 50));
    EXPECT_THAT(GetSpecialTroopInfoFromMb(1, 105), ::testing::FieldsAre(1, 105, 0, 0, 0));
}

}  // namespace
}  // namespace ostrevan::test
