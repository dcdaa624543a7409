/*
 * Checks the battle calculator from the inside out. Single warriors are put on a GridMap and asked
 * for their reach, their next enemy and their damage. Then a GuildBattle is filled and ticked
 * until Tick returns true, and last whole battles go in and come out as text through Result.
 * Expected values are exact, so a change in the order of cells, in rounding or in the timing of
 * ticks shows up here.
 */
#include <gmock/gmock.h>

#include "troops/battle/calculator/server_battle.h"

namespace ostrevan::test {
namespace {

using namespace TinyWar;
using testing::MatchesRegex;

std::string Result(std::string_view left, std::string_view right, int32_t seed = 1, int32_t small_field = 0) {
    ServerBattle::BattleCal calculator;
    calculator.Init(seed, 1.5f, left, right, small_field);
    return calculator.GetResult();
}

TEST(AllianceCalculator, WarriorsReachAndRankTheirEnemies) {
    GridMap grid;
    Warrior archer(grid, TagType::Left, WarriorType::Archers, 100);
    Chief chief(grid, TagType::Right, WarriorType::Swordsmen, 100);
    archer.AtkDistance = 2;
    chief.AtkDistance = 1;
    archer.Place({5, 2});
    chief.Place({5, 2});
    // The order counts as well as the cells: both cells at distance 1 come before the two at
    // distance 2.
    EXPECT_EQ(archer.AttackGrid(), (std::vector<Position>{{6, 2}, {4, 2}, {7, 2}, {3, 2}}));
    EXPECT_EQ(chief.AttackGrid(), (std::vector<Position>{{6, 2}, {4, 2}, {6, 3}, {4, 1}}));

    // A deque leaves its elements where they are as it grows, so the addresses compared below stay
    // valid.
    std::deque<Warrior> enemies;
    AttackEnemyCollection near(archer);
    for (const Position cell : {Position{6, 2}, {5, 3}, {5, 1}}) {
        enemies.emplace_back(grid, TagType::Right, WarriorType::Lancers, 1.0f).Place(cell);
        near.Push(enemies.back());
    }
    // The enemy at (5, 1) comes out before the one at (5, 3) although it was pushed later, and the
    // one at (6, 2) does not come out at all.
    EXPECT_EQ(near.Pop(), &enemies[2]);
    EXPECT_EQ(near.Pop(), &enemies[1]);
    EXPECT_EQ(near.Pop(), nullptr);
}

TEST(AllianceCalculator, DamageFollowsCountersAndIsRepeatedOnOneTarget) {
    GridMap grid;
    Warrior archer(grid, TagType::Left, WarriorType::Archers, 100);
    Warrior rider(grid, TagType::Right, WarriorType::Cavalrys, 100);
    Warrior straggler(grid, TagType::Right, WarriorType::Archers, 100);
    EXPECT_EQ(archer.Attack(rider), 12.5f);
    // The second blow on the rider stays at 12.5 although he has 10 left, while a first blow on a
    // target with 20 left is worth those 20.
    rider.SetHP(10);
    EXPECT_EQ(archer.Attack(rider), 12.5f);
    straggler.SetHP(20);
    EXPECT_EQ(archer.Attack(straggler), 20);  // a finishing blow
}

TEST(AllianceCalculator, AMoveTakesTwoTicksAndABlowOne) {
    GuildBattle battle(Config::SmallField());
    battle.Prepare(1);
    battle.ConvertToWarriorList({{1, "", 1, 1, 100, WarriorType::Swordsmen}}, TagType::Left);
    battle.ConvertToWarriorList({{2, "", 1, 1, 100, WarriorType::Swordsmen}}, TagType::Right);
    const Warrior& left = *battle.WarriorLeft()[0];
    std::vector<std::pair<int32_t, float>> trail;
    battle.OnTick = [&](int32_t) { trail.emplace_back(left.Pos.x, left.HP()); };
    while (!battle.Tick()) {
    }
    EXPECT_EQ(trail,
              (decltype(trail){{1, 100}, {1, 100}, {2, 100}, {2, 100}, {3, 100}, {3, 75}, {3, 50}, {3, 25}, {3, 0}}));
    EXPECT_FALSE(battle.InnerWin());  // both fell at once
}

TEST(AllianceCalculator, SpellsEveryKindOfResult) {
    EXPECT_EQ(Result("", ""), "2,,");
    // A result is the outcome, the left list and the right list. The health of 183.9 is cut to
    // 183, and the closing 2 marks the right side, as 1 marks the left.
    EXPECT_EQ(Result("", "7*1*1*183.9*3"), "2,,7*183*2");
    EXPECT_EQ(Result("9*1*2*5*3,8*5*1*6*3*extra", ""), "1,8*6*1,9*5*1,");
    EXPECT_EQ(Result("1*1*1*800*3", "2*1*1*100*3"), "1,1*700*1,2*0*2");
    // Too far outside the field to step onto it.
    EXPECT_EQ(Result("1*1*9*10*3", "2*1*9*10*3", 1, 1), "0,maxTick-10000,1*10*1,2*10*2");
    // A missing field, a last field of 6, a NaN and a huge coordinate give a 0 result with a text,
    // whereas a field that is no number throws.
    for (const char* unfit : {"1*1*1*10", "1*1*1*10*6", "1*1*1*nan*3", "1*1*2147483647*10*3"}) {
        EXPECT_THAT(Result(unfit, "2*1*1*10*3"), MatchesRegex("0,.+--.+")) << unfit;
    }
    EXPECT_THROW(Result("1*x*1*10*3", ""), std::invalid_argument);
}

TEST(AllianceCalculator, TestDataStandsInTwoColumnsAndFightsToAnEnd) {
    GuildBattle battle;
    battle.Prepare(3);
    battle.generateData();
    EXPECT_EQ(battle.WarriorLeft().front()->Pos, (Position{4, 4}));
    EXPECT_EQ(battle.WarriorRight().back()->Pos, (Position{11, 0}));
    while (!battle.Tick()) {
    }
    EXPECT_FALSE(battle.InnerWin());  // catapults counter archers
    // InnerWin is false for a draw too, so this shows that the fight did not just run out of
    // ticks.
    EXPECT_FALSE(battle.ExceedMaxTick());
}

}  // namespace
}  // namespace ostrevan::test
