/*
 * Turns two armies into a combat log, has the simulation play it out, and reads each side's losses
 * back from the simulation's grid. Every ArmyOf builds a side, DrawUp reduces it to blocks and
 * rates, OpenLog puts both sides into one record, and Fight plays that record and announces the
 * outcome. The caller settles the rosters afterwards: SufferLosses serves troops that fought from
 * home, StandOn and Nurse those that had been sent away before.
 */
#include "realm/fights.h"

#include <algorithm>

#include "realm/core/deeds.h"
#include "tables/alliance_event_tables.h"
#include "tables/mode_tables.h"
#include "tables/reward_text.h"
#include "tables/rule_tables.h"
#include "tables/skill_tables.h"
#include "troops/battle/simulation/battle_logic_manager.h"

namespace ostrevan::realm {
namespace {

// How the realm's own army looks in the log, by what is fought: dragons, pegasi, the dark knight's men, the garrisons
// of forts, shrines, caves and war castles, and outlaws on the roads, in the treasure vaults and at the mines.
uint32_t FaceOf(COMBAT_TYPE type) {
    using enum COMBAT_TYPE;
    switch (type) {
        case combat_type_world_boss:
        case combat_type_call_boss: return kDragonPortrait;
        case combat_type_world_monster: return kPegasusPortrait;
        case combat_type_black_knight_city:
        case combat_type_black_knight_castle: return kDarkKnightPortrait;
        case combat_type_world_conquest:
        case combat_type_cup_war:
        case combat_type_global_mine:
        case combat_type_guild_war: return kGarrisonPortrait;
        default: return kOutlawPortrait;
    }
}

Troop TroopOf(const ArmyDeploy& stack) { return {stack.nExcelID3, stack.nLevel4}; }

const SoldierMBInfo& InfoOf(Troop troop) {
    return ZelCmn::GetSoldierInfoFromMb(static_cast<int32_t>(troop.type), static_cast<int32_t>(troop.level));
}

// Positions run row by row. Were there 3 columns, position 4 would be row 1, column 1. CountLosses
// reverses this sum to find a block again, so the two must agree.
ArmyDeploy StackAt(uint32_t position, Troop troop, uint32_t count) {
    return {position / kArmyColumns, position % kArmyColumns, troop.type, troop.level, count};
}

// CountLosses indexes the grid by row and column with no check of its own, so a stack from outside
// must be stopped by this test in DrawUp.
bool IsOnGrid(const ArmyDeploy& stack) {
    return stack.nRow1 < kArmyPositions / kArmyColumns && stack.nCol2 < kArmyColumns;
}

// Without a lord there is nothing learned. The realm's own armies and the plain ForceOf rely on
// that to share this code with lords.
float LearnedBonus(const Lord* lord, uint32_t troop_type, PropertyType property) {
    if (!lord) return 0;
    const uint32_t skill = ZelCmn::GetBonusSkillID(troop_type, property);
    const uint32_t technology = ZelCmn::GetBonusTechID(troop_type, property);
    return ZelCmn::GetSkillInfoFromMb(skill, lord->skills.Count(skill)).Effect +
           ZelCmn::GetTechInfoFromMb(technology, lord->technologies.Count(technology)).Effect;
}

uint32_t ForceUnder(const Lord* lord, std::span<const ArmyDeploy> stacks) {
    uint32_t force = 0;
    for (const ArmyDeploy& stack : stacks) {
        const float attack = LearnedBonus(lord, stack.nExcelID3, PropertyType::ATK);
        const float defense = LearnedBonus(lord, stack.nExcelID3, PropertyType::DEF);
        force = CappedSum(force, ZelCmn::CalcBaseForce(stack.nExcelID3, stack.nLevel4, stack.nNum5, attack, defense));
    }
    return force;
}

// An army as the simulation takes it.
struct Line {
    std::vector<CombatLogArmyUnit> blocks;
    BattleRates rates;
};

// The rates belong to a side, not to a block: the best talent among its troops serves them all.
Line DrawUp(const Army& army) {
    Line line;
    BattleRates talent;
    std::set<std::pair<uint32_t, uint32_t>> taken;
    for (const ArmyDeploy& stack : army.stacks) {
        // The first stack on a position keeps it and later ones are dropped. The claim comes last
        // in the condition, so an empty or misplaced stack does not take a position from a good
        // one.
        if (stack.nNum5 == 0 || !IsOnGrid(stack) || !taken.emplace(stack.nRow1, stack.nCol2).second) continue;
        const SoldierMBInfo& info = InfoOf(TroopOf(stack));
        // Bonuses are added together before they multiply the base. A base of 200 with 0.1 from
        // the table, 0.05 from the army and 0.15 learned gives 200 * 1.3 = 260.
        const auto raised = [&](int32_t base, PropertyType property, float bonus) {
            return static_cast<float>(base) * (1 + bonus + LearnedBonus(army.lord, stack.nExcelID3, property));
        };
        line.blocks.push_back({stack.nRow1, stack.nCol2, stack.nExcelID3, stack.nLevel4,
                               raised(info.ATK, PropertyType::ATK, info.ATKAdd + army.bonus.attack),
                               raised(info.DEF, PropertyType::DEF, info.DEFAdd + army.bonus.defense),
                               std::min(stack.nNum5, kMaxAmount)});
        // Each rate is compared by itself, so the best crit and the best resistance may come from
        // different stacks. Crit 0.1 and resistance 0 beside crit 0.05 and resistance 0.2 make 0.1
        // and 0.2.
        talent = {std::max(talent.crit, info.CritAdd), std::max(talent.resistance, info.ResistAdd),
                  std::max(talent.avoid, info.AvoidAdd), std::max(talent.accurate, info.AccurateAdd)};
    }
    line.rates = {talent.crit + army.bonus.crit, talent.resistance + army.bonus.resist, talent.avoid + army.bonus.avoid,
                  talent.accurate + army.bonus.accurate};
    return line;
}

// An army without a lord is logged with account 0, no alliance, and a face chosen by the type of
// fight; its own portrait field is not read.
CombatData OpenLog(COMBAT_TYPE type, const Army& attacker, const Army& defender) {
    const auto id_of = [](const Army& army) { return army.lord ? army.lord->id : 0; };
    const auto face_of = [type](const Army& army) { return army.lord ? army.portrait : FaceOf(type); };
    const auto alliance_of = [](const Army& army) { return army.lord ? army.lord->AllianceName() : ""; };
    Line attack = DrawUp(attacker);
    Line defense = DrawUp(defender);
    return {.bAttackerFirst = 1,
            .nCombatType = type,
            .AttackerAccountID = id_of(attacker),
            .AttackerLevel = attacker.level,
            .AttackerHeadID = face_of(attacker),
            .AttackerName = attacker.name,
            .AttackerGuild = alliance_of(attacker),
            .nAttackerPosX = attacker.position.x,
            .nAttackerPosY = attacker.position.y,
            .DefenderAccountID = id_of(defender),
            .DefenderLevel = defender.level,
            .DefenderHeadID = face_of(defender),
            .DefenderName = defender.name,
            .DefenderGuild = alliance_of(defender),
            .nDefenderPosX = defender.position.x,
            .nDefenderPosY = defender.position.y,
            .fAttackerCrit = attack.rates.crit,
            .fAttackerResist = attack.rates.resistance,
            .fAttackerAvoid = attack.rates.avoid,
            .fAttackerAccurate = attack.rates.accurate,
            .fDefenderCrit = defense.rates.crit,
            .fDefenderResist = defense.rates.resistance,
            .fDefenderAvoid = defense.rates.avoid,
            .fDefenderAccurate = defense.rates.accurate,
            .AttackArmyArray = std::move(attack.blocks),
            .DefenderArmyArray = std::move(defense.blocks)};
}

// Writes each block's losses into the log. Only a lord has anybody to nurse his wounded.
Aftermath CountLosses(const Army& army, const BattleLogicManager::Grid& grid, std::vector<CombatLogArmyUnit>& blocks) {
    Aftermath aftermath;
    for (CombatLogArmyUnit& block : blocks) {
        const BattleMatrixData& fought = grid[block.nRow1 * kArmyColumns + block.nCol2];
        const auto alive = static_cast<uint32_t>(fought.Num);
        // The difference is unsigned, so it depends on the simulation never leaving a block with
        // more troops than it entered with.
        const uint32_t fallen = block.nNum7 - alive;
        // The rates that the client shows for this server.
        const float hurt_rate =
            ZelCmn::GetSoldierDeathRateOn(kServerId, fought.SoldierID, fought.SoldierLevel).HurtRate;
        // With 7 fallen and a rate of 0.3, 2.1 rounds to 2 wounded, which leaves 5 dead; without a
        // lord all 7 are dead. The cap at the fallen keeps the next subtraction from wrapping
        // below zero.
        block.nHurtNum8 = army.lord ? std::min(ToCount(std::round(hurt_rate * static_cast<float>(fallen))), fallen) : 0;
        block.nDeadNum9 = fallen - block.nHurtNum8;

        const Troop troop{block.nExcelID3, block.nLevel4};
        aftermath.wounded.Add(troop, block.nHurtNum8);
        aftermath.dead.Add(troop, block.nDeadNum9);
        if (alive > 0) aftermath.survivors.push_back({block.nRow1, block.nCol2, troop.type, troop.level, alive});
    }
    return aftermath;
}

// A lord is credited with the enemy's wounded as well as the dead: 5 dead and 2 wounded of one
// troop count as 7 killed. `won` is seen from this army's side.
void AnnounceFought(const Army& army, COMBAT_TYPE type, bool won, const Aftermath& enemy) {
    if (!army.lord) return;
    Fought deed{type, won, enemy.dead};
    for (const auto& [troop, count] : enemy.wounded) deed.killed.Add(troop, count);
    army.lord->Announce(deed);
}

}  // namespace

void Bonus::Add(PropertyType property, float fraction) {
    switch (property) {
        case PropertyType::ATK: attack += fraction; break;
        case PropertyType::DEF: defense += fraction; break;
        case PropertyType::CRIT: crit += fraction; break;
        case PropertyType::RESIST: resist += fraction; break;
        case PropertyType::AVOID: avoid += fraction; break;
        case PropertyType::ACCURATE: accurate += fraction; break;
    }
}

// The deed carries a reference to this army's bonus, so whoever hears it adds straight to the
// army. It must be announced before the army is used, since DrawUp reads the bonus as it then
// stands.
Army ArmyOf(Lord& lord, Stacks stacks) {
    Army army{&lord, lord.name, lord.level, lord.portrait, lord.position, std::move(stacks)};
    lord.Announce(Mustering{army.bonus});
    return army;
}

// The first stack's level stands for the whole army, or 1 if there are no stacks. It has to be
// read before the stacks are moved away.
Army ArmyOf(std::string name, Stacks stacks) {
    const uint32_t level = stacks.empty() ? 1 : stacks.front().nLevel4;
    return {.name = std::move(name), .level = level, .stacks = std::move(stacks)};
}

Army ArmyOf(std::string name, const EnemyArmy& enemy) {
    Stacks stacks;
    for (uint32_t i = 0; i < enemy.StackCount(); ++i) {
        // The list index is the position, so an empty slot leaves a gap in the formation and the
        // stacks behind it do not move up.
        if (enemy.ArmyNumList[i] == 0) continue;
        stacks.push_back(StackAt(i, {enemy.ArmyList[i], enemy.ArmyLevelList[i]}, enemy.ArmyNumList[i]));
    }
    Army army = ArmyOf(std::move(name), std::move(stacks));
    army.bonus = {enemy.AtkAdd, enemy.DefAdd, enemy.Crit, enemy.Resist, enemy.Avoid, enemy.Accurate};
    return army;
}

// Each group in the text is a level and a count for the troop type at the same index. The shorter
// list decides: three types and two groups make two stacks. A count of zero is kept here and
// passed over by DrawUp.
Army ArmyOf(std::string name, const Garrison& garrison) {
    const auto levels_and_counts = ParseNumberGroups(garrison.ArmyLevelNumStr, 2);
    Stacks stacks;
    for (uint32_t i = 0; i < std::min(garrison.ArmyList.size(), levels_and_counts.size()); ++i) {
        stacks.push_back(StackAt(i, {garrison.ArmyList[i], levels_and_counts[i][0]}, levels_and_counts[i][1]));
    }
    return ArmyOf(std::move(name), std::move(stacks));
}

Battle Fight(Realm& realm, COMBAT_TYPE type, const Army& attacker, const Army& defender) {
    Battle battle{OpenLog(type, attacker, defender)};
    CombatData& combat = battle.combat;
    // The number is put into the record before the simulation is given it, and so stays in the log
    // that is sent.
    combat.nRand = realm.dice.Next();

    BattleLogicManager simulation;
    simulation.InitialData(combat, CommonMB::SoldierCounterList);
    // The result must be stored before won() is asked below, because that reads the combat record.
    combat.nCombatResult = simulation.PlayToEnd();
    battle.attacker = CountLosses(attacker, simulation.Blocks(true), combat.AttackArmyArray);
    battle.defender = CountLosses(defender, simulation.Blocks(false), combat.DefenderArmyArray);

    // Each side is told of the other's losses, so both must have been counted by now. A side
    // without a lord is skipped.
    AnnounceFought(attacker, type, battle.won(), battle.defender);
    AnnounceFought(defender, type, !battle.won(), battle.attacker);
    return battle;
}

// There is no separate check on the number of stacks: as each needs its own position on the grid,
// more stacks than positions cannot pass.
bool CanField(const Lord& lord, std::span<const ArmyDeploy> stacks) {
    std::set<std::pair<uint32_t, uint32_t>> taken;
    const auto stands_well = [&](const ArmyDeploy& stack) {
        return IsOnGrid(stack) && stack.nNum5 > 0 && stack.nNum5 <= lord.Command() &&
               taken.emplace(stack.nRow1, stack.nCol2).second;
    };
    if (stacks.empty() || !std::ranges::all_of(stacks, stands_well)) return false;
    // The stacks draw on one copy of the roster, so they cannot share the same men. With 100 of a
    // troop at home, a first stack of 60 leaves 40 and a second of 60 is refused. The lord's own
    // stock is untouched.
    Stock<Troop> at_home = lord.troops;
    return std::ranges::all_of(stacks,
                               [&](const ArmyDeploy& stack) { return at_home.Take(TroopOf(stack), stack.nNum5); });
}

// Broken data gives the same empty result as no data, and CanField refuses both.
Stacks StacksIn(ByteView army_data) {
    constexpr size_t kEach = WireSize<ArmyDeploy>();
    if (army_data.size() % kEach != 0) return {};
    return *DataConvert::ByteToStructArray<ArmyDeploy>(army_data, static_cast<int64_t>(army_data.size() / kEach));
}

void KeepArmy(std::vector<uint8_t>& army_data) {
    constexpr size_t kEach = WireSize<ArmyDeploy>();
    constexpr size_t kTooMany = (kArmyPositions + 1) * kEach;
    // What is left is one block too many plus the odd bytes of a broken one. Were a block 20 bytes
    // and the positions six, 205 bytes would become 7 * 20 + 5 = 145. The data never grows.
    if (army_data.size() > kTooMany) army_data.resize(kTooMany + army_data.size() % kEach);
}

// The troops in `from` have to come home first, or CanField would not count them. If the new
// stacks are refused, the same troops are sent out again and the lord is as he was. An empty `to`
// is allowed, though CanField refuses it, and simply brings everyone home.
bool Restation(Lord& lord, const Stacks& from, const Stacks& to) {
    const Stock<Troop> away = TroopsOf(from);
    lord.TakeBack(away, away);
    const bool fielded = to.empty() || CanField(lord, to);
    lord.SendAway(fielded ? TroopsOf(to) : away);
    if (fielded) lord.Announce(RosterChanged{});
    return fielded;
}

// Whoever is not among the survivors counts as fallen here, the wounded included: of 100 stationed
// with 70 surviving, 30 give up their room. Nothing is passed as returning, so the wounded reach
// the lord only through Nurse.
void StandOn(Lord& lord, Stacks& stationed, const Stacks& survivors) {
    Stock<Troop> fallen = TroopsOf(stationed);
    for (const auto& [troop, count] : TroopsOf(survivors)) fallen.TakeUpTo(troop, count);
    lord.TakeBack(fallen, {});
    stationed = survivors;
}

void Nurse(Lord& lord, const Aftermath& side) {
    for (const auto& [troop, count] : side.wounded) lord.wounded.Add(troop, count);
    lord.Announce(RosterChanged{});
}

void SufferLosses(Lord& lord, const Aftermath& side) {
    // The wounded leave the roster along with the dead, because Nurse then enters them in the
    // lord's separate stock of wounded.
    for (const auto* losses : {&side.wounded, &side.dead}) {
        for (const auto& [troop, count] : *losses) lord.troops.Take(troop, count);
    }
    Nurse(lord, side);
    lord.Announce(RosterChanged{});
}

// Going through DrawUp shows the same attack, defense and counts that Fight would use, and leaves
// out the same unfit stacks.
std::vector<CombatArmyUnit> UnitsOf(const Army& army) {
    std::vector<CombatArmyUnit> units;
    for (const CombatLogArmyUnit& block : DrawUp(army).blocks) {
        units.push_back(
            {block.nRow1, block.nCol2, block.nExcelID3, block.nLevel4, block.fAtk5, block.fDef6, block.nNum7});
    }
    return units;
}

uint32_t ForceLeftOf(const EnemyArmy& enemy, const Stacks& survivors) {
    // At least 1, so that an enemy without force does not divide by zero. The product is taken in
    // 64 bits before the division: a table force of 900 with 50 of 200 left gives 900 * 50 / 200 =
    // 225.
    const uint64_t whole = std::max(ForceOf(ArmyOf("", enemy).stacks), 1u);
    return static_cast<uint32_t>(static_cast<uint64_t>(ZelCmn::GetEnemyForce(enemy)) * ForceOf(survivors) / whole);
}

// Fills the positions in order, each with the strongest stack that the remaining troops allow,
// judged without bonuses. A numerous troop may take several: 250 of a single kind under a command
// of 100 stand as 100, 100 and 50.
Stacks BestStacks(const Lord& lord) {
    Stacks stacks;
    Stock<Troop> pool = lord.troops;
    for (uint32_t position = 0; position < kArmyPositions && !pool.empty(); ++position) {
        Stacks choices;
        for (const auto& [troop, count] : pool)
            choices.push_back(StackAt(position, troop, std::min(count, lord.Command())));
        stacks.push_back(std::ranges::max(choices, {}, [](const ArmyDeploy& stack) { return ForceOf({&stack, 1}); }));
        pool.Take(TroopOf(stacks.back()), stacks.back().nNum5);
    }
    return stacks;
}

// Stacks of the same troop are merged and their positions are lost.
Stock<Troop> TroopsOf(std::span<const ArmyDeploy> stacks) {
    Stock<Troop> troops;
    for (const ArmyDeploy& stack : stacks) troops.Add(TroopOf(stack), stack.nNum5);
    return troops;
}

uint32_t ForceOf(std::span<const ArmyDeploy> stacks) { return ForceUnder(nullptr, stacks); }

uint32_t ForceOf(const Lord& lord, std::span<const ArmyDeploy> stacks) { return ForceUnder(&lord, stacks); }

}  // namespace ostrevan::realm
