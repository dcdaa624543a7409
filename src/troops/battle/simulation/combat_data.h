#pragma once

#include <optional>
#include <string>
#include <vector>

#include "connection/wire/bytes.h"
#include "records/combat_records.h"
#include "records/reward_records.h"

namespace ostrevan {

// A battle as the server decided it: enough to report it and to play it again.
struct CombatData {
    using enum COMBAT_RST;

    uint32_t nRand = 0;
    uint8_t bAttackerFirst = 0;
    COMBAT_TYPE nCombatType{};
    COMBAT_RST nCombatResult{};
    uint64_t AttackerAccountID = 0;
    uint32_t AttackerLevel = 0;
    uint32_t AttackerHeadID = 0;
    std::string AttackerName;
    std::string AttackerGuild;
    uint32_t nAttackerPosX = 0;
    uint32_t nAttackerPosY = 0;
    uint64_t DefenderAccountID = 0;
    uint32_t DefenderLevel = 0;
    uint32_t DefenderHeadID = 0;
    std::string DefenderName;
    std::string DefenderGuild;
    uint32_t nDefenderPosX = 0;
    uint32_t nDefenderPosY = 0;
    std::string szObjName;  // the lord whom the fight concerns: in a rescue, the owner of the city
    std::string szObjGuildName;
    float fAttackerCrit = 0;
    float fAttackerResist = 0;
    float fAttackerAvoid = 0;
    float fAttackerAccurate = 0;
    float fDefenderCrit = 0;
    float fDefenderResist = 0;
    float fDefenderAvoid = 0;
    float fDefenderAccurate = 0;
    std::vector<CombatLogArmyUnit> AttackArmyArray;
    std::vector<CombatLogArmyUnit> DefenderArmyArray;
    std::vector<LootUnit> LootArray;

    bool AttackerWon() const { return nCombatResult == combat_result_win; }
    bool operator==(const CombatData&) const = default;
};

// None unless the bytes are exactly one combat log.
std::optional<CombatData> ReadCombatLog(ByteView log);
Bytes WriteCombatLog(const CombatData& combat);

// The newbie guide's battle, with the player as the attacker.
CombatData TutorialBattle(std::string player_name, uint32_t portrait);

}  // namespace ostrevan
