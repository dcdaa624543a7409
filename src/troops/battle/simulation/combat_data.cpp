/*
 * Turns a combat log from bytes into a CombatData and back, and builds the fixed battle of the
 * tutorial. A log is a head with three counts, then the attacking blocks, the defending blocks and
 * the loot. Reading and writing share MatchFields for the fields of the head, while the counts are
 * handled apart because CombatData has vectors in their place.
 */
#include "troops/battle/simulation/combat_data.h"

#include "connection/wire/codec.h"

namespace ostrevan {
namespace {

// Calls `match` with each field of the head and the field of the parsed log that holds the same thing.
void MatchFields(auto& head, auto& combat, auto match) {
    // Both directions run through this one list, so a field left out of it would be lost on
    // reading and on writing alike.
    match(head.nRand1, combat.nRand);
    match(head.bAttackerFirst2, combat.bAttackerFirst);
    match(head.nCombatType3, combat.nCombatType);
    match(head.nCombatResult4, combat.nCombatResult);
    match(head.AttackerAccountID5, combat.AttackerAccountID);
    match(head.AttackerLevel6, combat.AttackerLevel);
    match(head.AttackerHeadID7, combat.AttackerHeadID);
    match(head.AttackerName9, combat.AttackerName);
    match(head.nAttackerPosX10, combat.nAttackerPosX);
    match(head.nAttackerPosY11, combat.nAttackerPosY);
    match(head.AttackerGuildName13, combat.AttackerGuild);
    match(head.DefenderAccountID14, combat.DefenderAccountID);
    match(head.DefenderLevel15, combat.DefenderLevel);
    match(head.DefenderHeadID16, combat.DefenderHeadID);
    match(head.DefenderName18, combat.DefenderName);
    match(head.nDefenderPosX19, combat.nDefenderPosX);
    match(head.nDefenderPosY20, combat.nDefenderPosY);
    match(head.DefenderGuildName22, combat.DefenderGuild);
    match(head.szObjName24, combat.szObjName);
    match(head.szObjGuildName26, combat.szObjGuildName);
    match(head.fAttackerCrit27, combat.fAttackerCrit);
    match(head.fAttackerResist28, combat.fAttackerResist);
    match(head.fAttackerAvoid29, combat.fAttackerAvoid);
    match(head.fAttackerAccurate30, combat.fAttackerAccurate);
    match(head.fDefenderCrit31, combat.fDefenderCrit);
    match(head.fDefenderResist32, combat.fDefenderResist);
    match(head.fDefenderAvoid33, combat.fDefenderAvoid);
    match(head.fDefenderAccurate34, combat.fDefenderAccurate);
}

}  // namespace

std::optional<CombatData> ReadCombatLog(ByteView log) {
    WireReader reader(log);
    const auto head = reader.Read<CombatLog>();
    if (!head) return std::nullopt;
    // Read in the order in which WriteCombatLog writes them; the counts in the head are the only
    // lengths passed.
    auto attackers = reader.ReadArray<CombatLogArmyUnit>(head->nAttackerUnitNum35);
    auto defenders = reader.ReadArray<CombatLogArmyUnit>(head->nDefenderUnitNum36);
    auto loot = reader.ReadArray<LootUnit>(head->nLootNum37);
    // Bytes left over make the log invalid. The arrays are opened below without a check of their
    // own, so this test must stay ahead of them.
    if (!reader.AtEnd()) return std::nullopt;

    CombatData combat{.AttackArmyArray = std::move(*attackers),
                      .DefenderArmyArray = std::move(*defenders),
                      .LootArray = std::move(*loot)};
    // The lambda sets the direction: wire to parsed here, parsed to wire in WriteCombatLog.
    MatchFields(*head, combat, [](const auto& wire, auto& parsed) { parsed = wire; });
    return combat;
}

Bytes WriteCombatLog(const CombatData& combat) {
    // Counted from the vectors, so the head agrees with the arrays that follow it.
    CombatLog head{.nAttackerUnitNum35 = static_cast<uint32_t>(combat.AttackArmyArray.size()),
                   .nDefenderUnitNum36 = static_cast<uint32_t>(combat.DefenderArmyArray.size()),
                   .nLootNum37 = static_cast<uint32_t>(combat.LootArray.size())};
    MatchFields(head, combat, [](auto& wire, const auto& parsed) { wire = parsed; });
    return WireWriter()
        .Write(head)
        .WriteArray(combat.AttackArmyArray)
        .WriteArray(combat.DefenderArmyArray)
        .WriteArray(combat.LootArray)
        .Finish();
}

CombatData TutorialBattle(std::string player_name, uint32_t portrait) {
    // Seed and blocks are constant, so with the same counter table the battle runs the same way
    // each time. The attacker's block at row 1, column 1 stands out: 50 catapults with attack 20
    // deal 1000 to a target at counter rate 1, which at defence 10 kills all 100 soldiers. The
    // crit rates of 0.5 become 50 %.
    return {.nRand = 1,
            .bAttackerFirst = 1,
            .AttackerLevel = 1,
            .AttackerHeadID = portrait,
            .AttackerName = std::move(player_name),
            .DefenderLevel = 1,
            .DefenderHeadID = 3,
            .DefenderName = "Savage",
            .fAttackerCrit = 0.5f,
            .fDefenderCrit = 0.5f,
            // Row, column, type, level, attack, defence, soldiers.
            .AttackArmyArray = {{0, 0, 1, 4, 5, 10, 50},
                                {0, 1, 2, 4, 5, 10, 50},
                                {0, 2, 3, 4, 5, 10, 50},
                                {1, 0, 4, 4, 5, 10, 50},
                                {1, 1, 4, 110, 20, 50, 50},
                                {1, 2, 2, 4, 5, 10, 50}},
            .DefenderArmyArray = {{0, 0, 2, 2, 2, 10, 100},
                                  {0, 1, 3, 2, 2, 10, 100},
                                  {0, 2, 4, 2, 2, 10, 100},
                                  {1, 0, 1, 2, 2, 10, 100},
                                  {1, 1, 2, 2, 2, 10, 100},
                                  {1, 2, 3, 2, 2, 10, 100}}};
}

}  // namespace ostrevan
