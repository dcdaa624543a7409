#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "troops/battle/simulation/combat_data.h"

// What a battle report says, and to whom. Every text is markup, with the lords' names made harmless.
namespace ostrevan {

// "Wren (DawnWardens)", or the bare name outside an alliance.
std::string NameWithAlliance(const std::string& name, const std::string& alliance);

// For a report forwarded in chat, whose reader took no part.
std::string ChatReportTitle(const CombatData& combat);
// The line that goes with a forwarded report. Chat shows it as it stands, so it is no markup.
std::string ForwardText(const CombatData& combat, bool to_alliance);

std::string AttackerLine(const CombatData& combat, bool is_chat);
std::string DefenderLine(const CombatData& combat, bool is_chat);

// What one troop lost on all its positions.
struct LossData {
    uint32_t type = 0;
    uint32_t level = 0;
    uint64_t dead_num = 0;
    uint64_t hurt_num = 0;

    bool operator==(const LossData&) const = default;
};

// Of the troops that had dead or wounded, in the order of their stack keys.
std::vector<LossData> LossesOf(std::span<const CombatLogArmyUnit> army);
std::string GetLossStr(const LossData& loss, COMBAT_TYPE type);

// The part of the loot that concerns the player.
std::vector<LootUnit> ShownLoot(const CombatData& combat, bool win, bool is_chat);
std::string LootAmountText(const LootUnit& unit, bool win);

// The march that answers a fight of this type; none where no march can.
std::optional<COMBAT_TYPE> MarchAgainst(COMBAT_TYPE fought, bool player_attacked);

}  // namespace ostrevan
