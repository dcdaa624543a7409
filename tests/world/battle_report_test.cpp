/*
 * Checks what a battle report tells its reader: the loot he is shown, the lords named in titles
 * and forwarded texts, the summed losses, and the march that can answer the battle. Most cases
 * share one fight in which attacker, defender and city lord are three different people, so that a
 * mix-up of roles changes the result. The reader is not passed to ShownLoot but set in CommonData,
 * and the texts come from rows that must be loaded beforehand.
 */
#include "world/reports/battle_report.h"

#include <gtest/gtest.h>

#include "foundation/common_data.h"
#include "tests/tables/table_fixture.h"

namespace ostrevan::test {
namespace {

using enum COMBAT_TYPE;
using enum LOOT_TYPE;

// Ash has attacked Birch's troops in the city of Cedar.
CombatData FightInAThirdLordsCity(COMBAT_TYPE type) {
    CombatData combat;
    combat.nCombatType = type;
    combat.AttackerAccountID = 1;
    combat.AttackerName = "Ash";
    combat.DefenderAccountID = 2;
    combat.DefenderName = "Birch";
    // A name other than the two above makes the lord of the city a third person.
    combat.szObjName = "Cedar";
    return combat;
}

}  // namespace

TEST(BattleReport, ShowsEachReaderHisOwnPartOfTheLoot) {
    // The middle number tells whose entry it is: 1 the attacker's, 2 the defender's, 0 neither
    // one's in particular.
    const LootUnit food{FOOD, 0, 100}, exp{EXP, 0, 7}, gain{CHAMPION_SCORE, 1, 5}, loss{CHAMPION_SCORE, 2, -5};
    const LootUnit grails_lost{GRAIL, 2, -1}, no_grails{GRAIL, 1, 0};
    CombatData combat = FightInAThirdLordsCity(combat_type_pvp_assist_defender);
    combat.LootArray = {food, exp, gain, loss, grails_lost, no_grails};

    // Ash sees the experience when he wins and not when he loses. Cedar, whose city was defended,
    // sees the lost grails but not Birch's score. In chat Birch sees what a winning Ash would. The
    // entry with amount 0 is shown to nobody.
    const struct {
        uint64_t id;
        const char* name;
        bool win;
        bool is_chat;
        std::vector<LootUnit> shown;
    } readers[] = {
        {1, "Ash", true, false, {food, exp, gain}},      {1, "Ash", false, false, {food, gain}},
        {2, "Birch", false, false, {loss, grails_lost}}, {3, "Cedar", true, false, {food, grails_lost}},
        {2, "Birch", true, true, {food, exp, gain}},
    };
    for (const auto& reader : readers) {
        // Has to be set before the call, as the result depends on who is logged in.
        CommonData::player_online_info.AccountID = reader.id;
        CommonData::player_online_info.CharName = reader.name;
        EXPECT_EQ(ShownLoot(combat, reader.win, reader.is_chat), reader.shown) << reader.name;
    }
    // For food the flag decides the sign and the amount's own sign is dropped; for the score the
    // amount decides.
    EXPECT_EQ(LootAmountText({FOOD, 0, -100}, true), "+100");
    EXPECT_EQ(LootAmountText(food, false), "[FF0000]-100[-]");
    EXPECT_EQ(LootAmountText(gain, false), "+5");
    EXPECT_EQ(LootAmountText(loss, true), "[FF0000]-5[-]");
}

TEST(BattleReport, NamesTheRightLordsAndSumsTheLossesOfATroop) {
    // The rows differ in wording or number of places, so a result shows which row was used and in
    // what order the names went in.
    LoadRows("warn_err_tips",
             "266|{0} lost, {1} dead\n283|battle {0} {1}\n305|{0} {1} {2}\n429|siege {0} {1}\n482|{0} {1} {2} {3}\n");

    EXPECT_EQ(ChatReportTitle(FightInAThirdLordsCity(combat_type_pvp)), "Ash Birch Ash");
    EXPECT_EQ(ChatReportTitle(FightInAThirdLordsCity(combat_type_pvp_assist_defender)), "Ash Cedar Ash");
    EXPECT_EQ(ChatReportTitle(FightInAThirdLordsCity(combat_type_rescue)), "Ash Birch Cedar Ash");
    EXPECT_EQ(ForwardText(FightInAThirdLordsCity(combat_type_occupy), true), "siege Ash Birch");
    EXPECT_EQ(ForwardText(FightInAThirdLordsCity(combat_type_occupy_assist_defender), false), "siege Ash Cedar");
    EXPECT_EQ(ForwardText(FightInAThirdLordsCity(combat_type_occupy_assist_defender), true), "battle Ash Cedar");

    // The last two numbers are hurt and dead: 3 + 4 = 7 hurt and 1 + 2 = 3 dead for type 1,
    // together the 10 lost below. Type 2 lost nobody and gets no entry.
    const CombatLogArmyUnit army[] = {
        {0, 0, 1, 1, 0, 0, 50, 3, 1}, {0, 1, 2, 1, 0, 0, 50}, {1, 0, 1, 1, 0, 0, 50, 4, 2}};
    ASSERT_EQ(LossesOf(army), (std::vector<LossData>{{.type = 1, .level = 1, .dead_num = 3, .hurt_num = 7}}));
    EXPECT_EQ(GetLossStr(LossesOf(army)[0], combat_type_pvp), "10 lost, 3 dead");
}

TEST(BattleReport, IsAnsweredOnlyByAMarchThatCanBeSent) {
    for (const COMBAT_TYPE fought : {combat_type_pvp_occupier, combat_type_occupy_occupier,
                                     combat_type_counter_assist_defender, combat_type_rescue}) {
        EXPECT_EQ(MarchAgainst(fought, true), combat_type_pvp);
    }
    EXPECT_EQ(MarchAgainst(combat_type_guild_war_pvp, true), combat_type_guild_war);
    EXPECT_EQ(MarchAgainst(combat_type_worldres_pvp, true), combat_type_worldres);
    // The flag matters here: without it the same battle is answered by an ordinary attack.
    EXPECT_EQ(MarchAgainst(combat_type_worldres_pvp, false), combat_type_pvp);
    EXPECT_EQ(MarchAgainst(combat_type_global_mine_pvp, true), std::nullopt);
}

}  // namespace ostrevan::test
