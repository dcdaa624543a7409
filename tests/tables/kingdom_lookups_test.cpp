/*
 * Checks the rule lookups against small tables with hand-worked answers. A test puts its rows into
 * the shared table store, mostly through LoadRows, and then calls the lookups, which read that
 * store. Loaded rows outlive the test, so a test loads the tables it depends on before it asks. In
 * the rows a run of bars skips columns that stay empty.
 */
#include <gtest/gtest.h>

#include "tables/city_tables.h"
#include "tables/item_tables.h"
#include "tables/lord_tables.h"
#include "tables/skill_tables.h"
#include "tables/troop_tables.h"
#include "tests/tables/table_fixture.h"

namespace ostrevan::test {
namespace {

using namespace ZelCmn;

TEST(KingdomLookups, FindTheLevelThatOpensMore) {
    // The rows stand in the order 3, 0, 2, 1, yet the answers go by level: from level 2, which
    // holds 1, the next level that holds more is 3.
    LoadRows("vip_right", "3||||||||||||2\n0\n2||||||||||||1\n1||||||||||||1\n");
    EXPECT_EQ(GetNextVipAddBuildQueue(0), 1);
    EXPECT_EQ(GetNextVipBuyBuildQueue(1), 3);
    EXPECT_EQ(GetNextVipAddBuildQueue(2), 3);

    // The argument is the wanted count in the third column, not a castle level: 2 is first reached
    // at level 3, and 4 is beyond the last row, so the answer is 0.
    LoadRows("castle", "1||1\n2||1\n3||2\n4||2\n5||3\n");
    EXPECT_EQ(GetCastleLevelForMint(2), 3u);
    EXPECT_EQ(GetCastleLevelForMint(4), 0u);

    // Here the argument is the count already held, and the answer is the first level with more
    // than that: past 1 comes level 3, past 3 comes nothing.
    LoadRows("market", "1|1\n2|1\n3|2\n4|3\n");
    EXPECT_EQ(GetNextMarketLevelForCaravan(1), 3u);
    EXPECT_EQ(GetNextMarketLevelForCaravan(3), 0u);
}

TEST(KingdomLookups, SpeedUpsGetCheaperByBand) {
    LoadRows("accelerate_cost_discount", "1000|0.125\n100|0.5\n500|0.25\n");
    // Each rate applies only to the part of the price above its threshold. For 700 that is 100 +
    // 400 * 0.5 + 200 * 0.25 = 350; 101 gives 100.5, which rounds to 101.
    const std::pair<int32_t, int32_t> prices[] = {{0, 0}, {50, 50}, {101, 101}, {700, 350}, {1000, 425}, {1200, 450}};
    for (const auto& [full, paid] : prices) EXPECT_EQ(GetAccelerateDiscount(full), paid) << full;

    // Begun units count in full: 361 takes 7 units of 60, so 700, which the discount bands loaded
    // above reduce to 350.
    LoadRows("accelerate_cost", "60|100\n");
    EXPECT_EQ(GetInstantFinishPrice(361), 350);
    EXPECT_EQ(GetInstantFinishPrice(-500), 0);
    EXPECT_TRUE(TryLoadRows("accelerate_cost", "0|1\n"));

    LoadRows("accelerate_cost_discount", "");
    EXPECT_EQ(GetAccelerateDiscount(700), 700);
}

TEST(KingdomLookups, CommandGrowsWithLevelAndSkill) {
    // The level adds its step from the second level on: 1000 + 9 * 50 = 1450 at level 10.
    LoadRows("char_template", "|||||1000|50\n");
    LoadRows("skill", "100|2|||120.9\n");
    EXPECT_EQ(GetComOfChar(10), 1450u);
    EXPECT_EQ(GetAddCom(2), 120u);
    EXPECT_EQ(GetAddCom(0), 0u);
}

TEST(KingdomLookups, TroopsHaveCountersBonusesAndForce) {
    // A row names a troop and the one it beats. The second argument receives the troop that beats
    // the asked one, the third the troop it beats, and -1 means there is none.
    LoadRows("army_strongvs", "1|2\n3|1\n");
    int32_t strong = -1;
    int32_t weak = -1;
    GetCounterSoldier(3, strong, weak);
    EXPECT_EQ(std::pair(strong, weak), std::pair(-1, 1));
    GetCounterSoldier(1, strong, weak);
    EXPECT_EQ(std::pair(strong, weak), std::pair(3, 2));

    EXPECT_EQ(GetBonusTechID(2, PropertyType::ATK), 102u);
    EXPECT_EQ(GetBonusSkillID(4, PropertyType::DEF), 8u);
    EXPECT_EQ(GetBonusSkillID(5, PropertyType::ATK), 0u);
    EXPECT_EQ(GetBonusTechID(1, PropertyType::CRIT), 0u);

    // The force lands in column 23. Both rows have the same key and the first one counts: 3 * 10 *
    // 1.25 = 37.5, rounded to 38.
    const std::string up_to_force = "2|1" + std::string(21, '|');
    LoadRows("army", up_to_force + "3\n" + up_to_force + "9\n");
    EXPECT_EQ(CalcBaseForce(2, 1, 10, 0.25f, 0), 38u);
    EXPECT_EQ(CalcBaseForce(2, 2, 10, 0.25f, 0), 0u);
}

TEST(KingdomLookups, FedEquipmentCountsByTheQualityOfItsTarget) {
    // Fed item 15 at level 3 is worth 100 + 200 + 300 + 50 = 650 to target 10, and a tenth of
    // that, 65, to target 16.
    LoadRows("equipment", "10||1||10\n16||1||16\n15||1|100|15\n15||2|200\n15||3|300\n1||1|0|15\n");
    EXPECT_EQ(CalcSynthExp(10, 15, 3, 50), 650u);
    EXPECT_EQ(CalcSynthExp(16, 15, 3, 50), 65u);
    EXPECT_EQ(CalcSynthExp(15, 15, 3, 50), 600u);
    EXPECT_EQ(CalcSynthExp(15, 15, UINT32_MAX, 50), 600u);
    EXPECT_EQ(CalcSynthExp(16, 1, 1, 50), 0u);
}

TEST(KingdomLookups, GoldSaleLimitIsThatOfTheLastLevelReached) {
    // A level between two entries uses the lower one for its limit, while the next entry must lie
    // strictly above the level; without one, a record with level 0 comes back.
    CommonMB::GoldMarketLevel_Map = {{10, {10, 1000}}, {20, {20, 2000}}};
    EXPECT_EQ(GetGoldSellNumByCharLevel(9), 0);
    EXPECT_EQ(GetGoldSellNumByCharLevel(10), 1000);
    EXPECT_EQ(GetGoldSellNumByCharLevel(25), 2000);
    EXPECT_EQ(GetNextLevelGoldSell(15).LordLevel, 20u);
    EXPECT_EQ(GetNextLevelGoldSell(20).LordLevel, 0u);
}

}  // namespace
}  // namespace ostrevan::test
