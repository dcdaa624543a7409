/*
 * Pins down the battle simulation by exact numbers: its random sequence, the layout of the combat
 * log, the choice of targets, damage and the byte interface. Most battle tests fill a
 * BattleLogicManager and let Play record the actions it reports, then compare single fields of
 * those actions. As hits and criticals depend on the sequence of draws, the random tests come
 * first: when they fail, expect later ones to fail with them. Input that is damaged or absurd has
 * to be refused or played to an end.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "tests/support/hex.h"
#include "troops/battle/calculator/byte_interface.h"
#include "troops/battle/simulation/battle_logic_manager.h"
#include "troops/battle/simulation/combat_data.h"

namespace ostrevan::test {
namespace {

using BattleLogic::Random;
using testing::ElementsAre;
using testing::FieldsAre;
using Code = BattleLogicManager::SetUp;
using namespace SoldierKind;

// Also gives the lowest seed, as -kMost - 1, because the positive 2^31 does not fit in an int32_t.
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

// One generator serves the whole list, so the draws follow on from each other. Without a range
// this calls Next().
std::vector<int32_t> Draws(int32_t seed, size_t count, auto... range) {
    Random random(seed);
    std::vector<int32_t> draws(count);
    for (int32_t& draw : draws) draw = random.Next(range...);
    return draws;
}

std::vector<BattleTickData> Play(BattleLogicManager& battle) {
    std::vector<BattleTickData> actions;
    battle.ShowAnimationCallBack = [&](const BattleTickData& action) { actions.push_back(action); };
    battle.PlayToEnd();
    // The callback refers to the local list, so it must not stay in a battle that outlives this
    // call.
    battle.ShowAnimationCallBack = nullptr;
    return actions;
}

// For tests that need the actions alone; the battle and its final blocks are gone on return.
std::vector<BattleTickData> Play(const CombatData& combat) {
    BattleLogicManager battle;
    battle.InitialData(combat, {});
    return Play(battle);
}

template <class Range, class Member>
auto Each(const Range& range, Member member) {
    // Invoking a member pointer yields a reference, which a vector can't hold, hence the decay.
    // Lambdas work too, thanks to std::invoke.
    std::vector<std::decay_t<std::invoke_result_t<Member, typename Range::value_type>>> values;
    for (const auto& element : range) values.push_back(std::invoke(member, element));
    return values;
}

TEST(BattleRandom, GivesTheServersSequences) {
    EXPECT_THAT(Draws(1, 8, 1, 100), ElementsAre(37, 21, 95, 25, 90, 36, 75, 60));
    EXPECT_THAT(Draws(1, 3), ElementsAre(787814235, 446536433, 2047446447));
    EXPECT_THAT(Draws(0, 3), ElementsAre(1976681210, 551155468, 2145952487));
    EXPECT_THAT(Draws(kMost, 4, 1, 100), ElementsAre(92, 26, 99, 15));
    // The lowest seed has no positive counterpart in 32 bits and has to behave like the highest
    // one.
    EXPECT_EQ(Draws(-kMost - 1, 1000), Draws(kMost, 1000));
    // Only wrapping arithmetic makes these two seeds agree for so long and then part.
    EXPECT_EQ(Draws(0, 555, 1, 100), Draws(kMost, 555, 1, 100));
    EXPECT_NE(Draws(0, 556, 1, 100), Draws(kMost, 556, 1, 100));
}

TEST(BattleRandom, ANarrowRangeTakesNoStepAndAReversedOneFails) {
    Random random(1);
    EXPECT_EQ(random.Next(5, 6), 5);
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_THROW(random.Next(6, 5), std::out_of_range);
    // 37 is the first number that seed 1 gives in the test above, so neither the two narrow ranges
    // nor the failed call has used up a draw.
    EXPECT_EQ(random.Next(1, 100), 37);
}

TEST(CombatLog, IsReadOnlyAtItsExactLength) {
    CombatData combat = TutorialBattle(std::string(32, 'A'), 7);
    combat.szObjGuildName = "Oak";
    combat.LootArray = {{LOOT_TYPE::GOLD, 0, 90}};
    Bytes log = WriteCombatLog(combat);
    // 297 fixed bytes, twelve blocks of 36 and one loot entry of 12 make 741.
    ASSERT_EQ(log.size(), 297 + 12 * 36 + 12);
    EXPECT_EQ(Bytes(&log[221], &log[225]), Hex("4f616b00"));
    // The fixed part ends with the counts of attacking blocks, defending blocks and loot, low byte
    // first.
    EXPECT_EQ(Bytes(&log[285], &log[297]), Hex("06000000 06000000 01000000"));
    EXPECT_EQ(ReadCombatLog(log), combat);

    EXPECT_FALSE(ReadCombatLog(ByteView(log).first(log.size() - 1)));
    EXPECT_FALSE(ReadCombatLog(ByteView(log).first(296)));
    // Byte 288 is the high byte of the first count, so 0x40 adds 2^30. Times 36 bytes that is 9 *
    // 2^32, which is 0 in 32 bits: a length computed that narrowly would still match.
    Bytes wrapping = log;
    wrapping[288] = 0x40;  // 2^30 more blocks, whose bytes vanish in 32 bits
    EXPECT_FALSE(ReadCombatLog(wrapping));
    log.push_back(0);
    EXPECT_FALSE(ReadCombatLog(log));
}

TEST(BattleSimulation, PlaysTheTutorialBattle) {
    // Kept here, not inside Play, because the blocks and the result are read after the battle.
    BattleLogicManager battle;
    battle.InitialData(TutorialBattle("Ada", 1), {});
    const auto actions = Play(battle);

    ASSERT_EQ(actions.size(), 9);
    EXPECT_THAT(actions[0].DefenseData, ElementsAre(FieldsAre(false, kArcher, 2, 500, false, true, 0, 0, 50, 0)));
    EXPECT_THAT(Each(actions[1].DefenseData, &BattleResultData::Hurt), ElementsAre(200, 200, 100));
    EXPECT_THAT(Each(actions[1].DefenseData, &BattleResultData::Crit), ElementsAre(true, true, false));
    EXPECT_THAT(Each(actions[1].DefenseData, &BattleResultData::Num), ElementsAre(30, 30, 40));
    // Blocks that have fallen keep their place with a count of 0, so positions in this list stay
    // the same throughout.
    EXPECT_THAT(Each(battle.Blocks(true), &BattleMatrixData::Num), ElementsAre(0, 0, 14, 37, 42, 24));
    EXPECT_EQ(battle.battle_rst, COMBAT_RST::combat_result_win);
}

TEST(BattleSimulation, EachTypeChoosesItsTargets) {
    // The cell is x * 3 + y, so the defenders at (0, 0), (1, 0) and (1, 2) stand in cells 0, 3 and
    // 5. The one at (2, 1) is nobody's target. Targets are expected in the order of cells,
    // although the army below lists them differently, and type 9 has none.
    const std::map<int32_t, std::vector<size_t>> cells_by_type{
        {kSwordsman, {0}}, {kArcher, {0, 5}}, {kCavalry, {0, 3}}, {kCatapult, {0, 3, 5}}, {9, {}}};
    for (const auto& [type, cells] : cells_by_type) {
        const CombatData combat{
            .bAttackerFirst = 1,
            .AttackArmyArray = {{0, 1, static_cast<uint32_t>(type), 1, 1, 10, 5}},
            .DefenderArmyArray = {
                {1, 2, 1, 1, 1, 10, 5}, {1, 0, 1, 1, 1, 10, 5}, {0, 0, 1, 1, 1, 10, 5}, {2, 1, 1, 1, 1, 10, 5}}};
        const auto cell_of = [](const BattleResultData& row) { return BattleLogicManager::CellOf(row.PosX, row.PosY); };
        EXPECT_EQ(Each(Play(combat)[0].DefenseData, cell_of), cells) << "type " << type;
    }
}

TEST(BattleSimulation, TheSmallerSideWaitsAndLosesAtTheRoundLimit) {
    BattleLogicManager battle;
    // With an attack of 0 nobody falls, so the battle goes on to its limit: four blocks act in
    // each of 40 rounds, which makes 160 actions. The sides take turns until the lone attacker has
    // acted, then the two defenders left follow one another.
    battle.InitialData({.bAttackerFirst = 1,
                        .AttackArmyArray = {{0, 0, 1, 1, 0, 10, 5}},
                        .DefenderArmyArray = {{0, 0, 1, 1, 0, 10, 5}, {0, 1, 1, 1, 0, 10, 5}, {1, 2, 1, 1, 0, 10, 5}}},
                       {});
    auto sides = Each(Play(battle), [](const BattleTickData& action) { return action.AttackData.Attack; });
    EXPECT_EQ(sides.size(), 4 * 40);
    sides.resize(6);
    EXPECT_THAT(sides, ElementsAre(true, false, false, false, true, false));
    EXPECT_EQ(battle.battle_rst, COMBAT_RST::combat_result_lose);
}

TEST(BattleSimulation, AMissDrawsOnceAndDamageIsCarried) {
    // The rolls are 37, 21 | 95 | 25, 90, and a hit needs 50 or less. The defender's type never strikes.
    const auto actions = Play({.nRand = 1,
                               .bAttackerFirst = 1,
                               .fAttackerCrit = 0.21f,
                               .fDefenderAvoid = 0.5f,
                               .AttackArmyArray = {{0, 0, 1, 1, 12.5f, 10, 1}},
                               .DefenderArmyArray = {{0, 0, 9, 1, 0, 10, 8}}});
    // Eight soldiers have 10 health each. The critical doubles 12.5 to 25, which kills two and
    // carries 5 over, leaving 6. The miss changes nothing. The last hit makes 5 + 12.5 = 17.5, so
    // one more falls and 7.5 is carried, although the damage is shown as 13. The actions between
    // these belong to the defender.
    EXPECT_THAT(actions[0].DefenseData[0], FieldsAre(false, 9, 1, 25, false, true, 0, 0, 6, 5));
    EXPECT_THAT(actions[2].DefenseData[0], FieldsAre(false, 9, 1, 0, true, false, 0, 0, 6, 5));
    EXPECT_THAT(actions[4].DefenseData[0], FieldsAre(false, 9, 1, 13, false, false, 0, 0, 5, 7.5f));
}

TEST(BattleSimulation, RoundsRatesHalfToEven) {
    BattleMatrixData block;
    // In percent these are 0.5, 1.5, 2.5 and 12.5. Rounding halves up would give 1, 2, 3 and 13.
    BattleRates{0.005f, 0.015f, 0.025f, 0.125f}.ApplyTo(block);
    EXPECT_THAT((std::array{block.Crit, block.Resistance, block.Avoid, block.Accurate}), ElementsAre(0, 2, 2, 12));
}

TEST(BattleSimulation, AForgedLogEndsWithoutRaisingTheDead) {
    // Covers zero, a negative, a number below the normal float range, one close to its top,
    // infinity and NaN. The negated resistance brings in the opposite sign as well.
    for (const float odd : {0.0f, -5.0f, 1e-40f, 3e38f, INFINITY, NAN}) {
        BattleLogicManager battle;
        battle.InitialData({.fAttackerCrit = odd,
                            .fAttackerAccurate = odd,
                            .fDefenderResist = -odd,
                            .AttackArmyArray = {{0, 0, 4, 1, odd, 10, 0xffffffff}, {0, 1, 4, 1, 7, odd, 20}},
                            .DefenderArmyArray = {{0, 0, 4, 1, 7, odd, 20}, {0xffffffff, 0, 4, 1, 7, 10, 20}}},
                           {});
        EXPECT_NE(battle.PlayToEnd(), COMBAT_RST::combat_result_none);
        // This block started with 20, and negative or NaN damage must not add to it.
        EXPECT_LE(battle.Blocks(false)[0].Num, 20) << odd;
    }
}

TEST(BattleBytes, AnswersTheSelfTest) {
    const auto [soldiers, counters] = SelfTestBattle();
    BattleLogicManager battle;
    ASSERT_EQ(battle.InitialServerData(soldiers, counters), Code::kReady);
    const auto actions = Play(battle);
    ASSERT_EQ(actions.size(), 3);
    EXPECT_THAT(Each(actions[0].DefenseData, &BattleResultData::Hurt), ElementsAre(600, 600, 600));  // 601 in double

    // Play has fought the first battle to its end, so the data is loaded afresh before
    // StartBattle.
    ASSERT_EQ(battle.InitialServerData(soldiers, counters), Code::kReady);
    const Bytes answer = battle.StartBattle();
    EXPECT_EQ(Bytes(&answer[0], &answer[21]), Hex("01 06000000 06000000  00000000 00000000 01000000"));
    // The twelve rows start at offset 9, behind one byte and the two counts of 6. The last twelve
    // bytes compared above are thus the start of the first row, and their 1 is its DeadNum3.
    const auto rows = DataProcesser::ByteToStructArrayByOffset<ServerBattleResultData>(answer, 12, 9).value();
    EXPECT_THAT(Each(rows, &ServerBattleResultData::DeadNum3), ElementsAre(1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1));
}

TEST(BattleBytes, RefusesWhatDoesNotAddUp) {
    const ServerBattleInput input = SelfTestBattle();
    const ByteView soldiers = input.soldier_data;
    const auto with_head = [&](const ServerBattleParam& head) {
        // Swaps the 45 bytes of the head and keeps the blocks, so that a refusal is due to the
        // head.
        const Bytes changed = WireWriter().Write(head).WriteArray(soldiers.subspan(45)).Finish();
        return BattleLogicManager().InitialServerData(changed, input.counter_data);
    };
    BattleLogicManager battle;
    EXPECT_EQ(battle.InitialServerData(soldiers, Bytes(36)), Code::kNotFourCounters);
    EXPECT_EQ(battle.InitialServerData(soldiers.first(soldiers.size() - 1), input.counter_data), Code::kBlocksMismatch);
    EXPECT_EQ(battle.InitialServerData(soldiers.first(44), input.counter_data), Code::kUnreadable);
    EXPECT_EQ(with_head({.AttackNum11 = 6 + (1 << 30), .DefenseNum12 = 6}), Code::kBlocksMismatch);
    // -1 and 13 still add up to the twelve blocks present, so checking the sum is not enough.
    EXPECT_EQ(with_head({.AttackNum11 = -1, .DefenseNum12 = 13}), Code::kUnreadable);
    // Both counts are right here; the rate alone gets this refused.
    EXPECT_EQ(with_head({.DefenseAvoid9 = 3e7f, .AttackNum11 = 6, .DefenseNum12 = 6}), Code::kUnreadable);
}

}  // namespace
}  // namespace ostrevan::test
