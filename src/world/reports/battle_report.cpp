/*
 * Turns combat data into the texts, losses and loot of a battle report, and picks the march that
 * answers it. The functions keep no state, though some read the player's name and account from
 * CommonData. Much turns on the combat type: in fights over a third lord's city, szObjName is the
 * owner, while the defender fields hold the reinforcement or besieger who fought. A chat report
 * leaves out the rules tied to the player and takes the attacker's view.
 */
#include "world/reports/battle_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/text_direction.h"
#include "engine/ui/text_layout.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/texts.h"
#include "troops/troop_stacks.h"

namespace ostrevan {

using enum COMBAT_TYPE;

namespace {

bool IsOneOf(COMBAT_TYPE type, std::initializer_list<COMBAT_TYPE> types) { return std::ranges::count(types, type) > 0; }

// The type combat_type_counter_assist_defender is not among these, and BelongsToAnother therefore
// names it separately.
bool ReinforcementDefended(COMBAT_TYPE type) {
    return IsOneOf(type, {combat_type_pvp_assist_defender, combat_type_occupy_assist_defender});
}

bool BesiegerDefended(COMBAT_TYPE type) {
    return IsOneOf(type, {combat_type_pvp_occupier, combat_type_occupy_occupier, combat_type_rescue});
}

// A stage of a mode is fought nowhere on the map: only a lord who defends in one has a place there, his city.
bool DefenderHasNoPlace(const CombatData& combat) {
    // The account is tested first: a lord who defends in one of these modes keeps his coordinates
    // in the report.
    return combat.DefenderAccountID == 0 &&
           IsOneOf(combat.nCombatType,
                   {combat_type_victor_path, combat_type_world_conquest, combat_type_elite_challenge,
                    combat_type_bt_deploy, combat_type_alliance_crystal_deploy});
}

// In a fight over a third lord's city, the stores are that lord's and the glory is the fighters'.
bool BelongsToAnother(const LootUnit& unit, const CombatData& combat) {
    // Fights with just two parties hide nothing here. Otherwise, take attacker A, helper B and
    // owner C: A keeps both food and experience, B loses sight of the food, and C of the
    // experience.
    const COMBAT_TYPE type = combat.nCombatType;
    if (!ReinforcementDefended(type) && !BesiegerDefended(type) && type != combat_type_counter_assist_defender) {
        return false;
    }
    const auto& player = CommonData::player_online_info;
    // The owner is recognised by name, since the account fields hold the two fighters.
    if (combat.szObjName == player.CharName) {
        return unit.nType1 == LOOT_TYPE::EXP || unit.nType1 == LOOT_TYPE::CHAMPION_SCORE;
    }
    // Relies on the resources lying between FOOD and GOLD in the enum; a loot type inserted
    // between them would count as a resource too.
    const bool is_resource = unit.nType1 >= LOOT_TYPE::FOOD && unit.nType1 <= LOOT_TYPE::GOLD;
    return is_resource && combat.DefenderAccountID == player.AccountID;
}

// Both sides' scores may be in one loot list, with nExtData2 telling them apart. Chat takes the
// attackers' score. For a player the owner of the city counts with the defenders, so a score
// marked 1 is hidden from him.
bool IsScoreOfPlayersSide(const LootUnit& score, const CombatData& combat, bool is_chat) {
    constexpr uint32_t kAttackers = 1;
    constexpr uint32_t kDefenders = 2;
    if (is_chat) return score.nExtData2 == kAttackers;
    const auto& player = CommonData::player_online_info;
    const bool attacked = combat.AttackerAccountID == player.AccountID;
    const bool defended = combat.DefenderAccountID == player.AccountID || combat.szObjName == player.CharName;
    // Each half bites only if the player was on that side. Someone found on neither side passes
    // both tests and sees either score.
    return (!attacked || score.nExtData2 == kAttackers) && (!defended || score.nExtData2 == kDefenders);
}

}  // namespace

// The alliance is left out with its brackets when it is empty. Escaping comes last, over the
// joined text, so that markup in either name is shown as plain characters.
std::string NameWithAlliance(const std::string& name, const std::string& alliance) {
    return EscapeMarkup(alliance.empty() ? SetApart(name) : fmt::format("{} ({})", SetApart(name), SetApart(alliance)));
}

// The names are escaped because the title is set as text with markup. The attacker is passed
// twice: once as the one who attacks and once more at the end of the message's arguments.
std::string ChatReportTitle(const CombatData& combat) {
    using enum MB_TEXT;
    const bool won = combat.AttackerWon();
    const std::string attacker = EscapeMarkup(combat.AttackerName);
    const std::string defender = EscapeMarkup(combat.DefenderName);
    const std::string owner = EscapeMarkup(combat.szObjName);
    switch (combat.nCombatType) {
        // Names the owner of the city instead of the helper who fought for him.
        case combat_type_pvp_assist_defender: return Text(won ? ATTACK_WON : ATTACK_LOST, attacker, owner, attacker);
        case combat_type_occupy:
        case combat_type_occupy_assist_defender:
        case combat_type_occupy_occupier: return Text(won ? BESIEGE_WON : BESIEGE_LOST, attacker, owner, attacker);
        // A fight against a besieger involves three lords, so this message takes the owner as well
        // as the defender.
        case combat_type_pvp_occupier:
        case combat_type_rescue:
            return Text(won ? ATTACK_SIEGE_WON : ATTACK_SIEGE_LOST, attacker, defender, owner, attacker);
        case combat_type_guild_war_pvp:
            return Text(won ? GUILDWAR_ATACK_WON : GUILDWAR_ATACK_LOST, attacker, defender, attacker);
        default: return Text(won ? ATTACK_WON : ATTACK_LOST, attacker, defender, attacker);
    }
}

// The audience matters for one type: with combat_type_occupy_assist_defender the world reads of a
// siege and the alliance of a battle. Both lines name the city's owner, because names_owner does
// not depend on the audience.
std::string ForwardText(const CombatData& combat, bool to_alliance) {
    const COMBAT_TYPE type = combat.nCombatType;
    const bool names_owner = ReinforcementDefended(type) || type == combat_type_occupy_occupier;
    const bool as_siege = IsOneOf(type, {combat_type_occupy, combat_type_occupy_occupier}) ||
                          (type == combat_type_occupy_assist_defender && !to_alliance);
    return Text(as_siege ? MB_TEXT::FORWARD_BESIEGE_LOG : MB_TEXT::FORWARD_BATTLE_LOG, combat.AttackerName,
                names_owner ? combat.szObjName : combat.DefenderName);
}

// Coordinates are left out in chat, and for the global mine, which is not on the map.
std::string AttackerLine(const CombatData& combat, bool is_chat) {
    std::string line = Text(MB_TEXT::ATTACK_TITLE) + ' ' + NameWithAlliance(combat.AttackerName, combat.AttackerGuild);
    if (is_chat || combat.nCombatType == combat_type_global_mine_pvp) return line;
    return line + ' ' + CoordinatesText(combat.nAttackerPosX, combat.nAttackerPosY);
}

std::string DefenderLine(const CombatData& combat, bool is_chat) {
    const COMBAT_TYPE type = combat.nCombatType;
    std::string line = Text(MB_TEXT::DEFENDER_TITLE);
    // Replaces the plain title, and the two tests share no type, so at most one of them applies.
    if (ReinforcementDefended(type)) line = fmt::format("[009000]{}[-]", Text(MB_TEXT::ASSISTANT_TITLE));
    if (BesiegerDefended(type)) line = fmt::format("[009000]{}[-]", Text(MB_TEXT::BESIEGER_TITLE));
    line += ' ' + NameWithAlliance(combat.DefenderName, combat.DefenderGuild);
    // A reinforcement fights in someone else's city, so no place is printed after its name.
    if (is_chat || ReinforcementDefended(type) || type == combat_type_global_mine_pvp || DefenderHasNoPlace(combat))
        return line;
    return line + ' ' + CoordinatesText(combat.nDefenderPosX, combat.nDefenderPosY);
}

// Adds up stacks of the same troop and level and skips those without losses. Stacks with 10 dead
// and 5 hurt, and with 3 dead and 0 hurt, become one entry with 13 dead and 5 hurt. The result
// follows the text order of the keys, not the order of the army.
std::vector<LossData> LossesOf(std::span<const CombatLogArmyUnit> army) {
    std::map<std::string, LossData> by_key;
    for (const CombatLogArmyUnit& unit : army) {
        if (unit.nDeadNum9 == 0 && unit.nHurtNum8 == 0) continue;
        LossData& loss = by_key[StackKey(unit.nExcelID3, unit.nLevel4)];
        // The right side is built from the old sums before it is assigned. A new key starts from
        // zeros, because the map value-initialises its entry.
        loss = {unit.nExcelID3, unit.nLevel4, loss.dead_num + unit.nDeadNum9, loss.hurt_num + unit.nHurtNum8};
    }
    std::vector<LossData> losses;
    for (const auto& [key, loss] : by_key) losses.push_back(loss);
    return losses;
}

// The first number includes the second: 13 dead and 5 hurt are passed as 18 and 13.
std::string GetLossStr(const LossData& loss, COMBAT_TYPE type) {
    const MB_TEXT message = type == combat_type_guild_war_pvp ? MB_TEXT::BATTLE_LOG_RETURN : MB_TEXT::BATTLE_LOG_LOSS;
    return Text(message, loss.dead_num + loss.hurt_num, loss.dead_num);
}

// Works on a copy, so the report keeps its full loot. The order matters: loot of another lord goes
// first, then experience is settled by victory alone, and what is neither a champion score nor a
// grail stays, even with amount 0.
std::vector<LootUnit> ShownLoot(const CombatData& combat, bool win, bool is_chat) {
    std::vector<LootUnit> loot = combat.LootArray;
    std::erase_if(loot, [&](const LootUnit& unit) {
        if (!is_chat && BelongsToAnother(unit, combat)) return true;
        if (unit.nType1 == LOOT_TYPE::EXP) return !win;
        if (unit.nType1 != LOOT_TYPE::CHAMPION_SCORE && unit.nType1 != LOOT_TYPE::GRAIL) return false;
        // Scores are dropped when they are zero or belong to the other side.
        return unit.nNum3 == 0 || !IsScoreOfPlayersSide(unit, combat, is_chat);
    });
    return loot;
}

// Types from CHAMPION_SCORE to PROSPERITY, in enum order, carry their own sign. For the rest the
// outcome gives the sign and the stored one is ignored: 500 and -500 both show as a gain after a
// victory and as a red loss after a defeat.
std::string LootAmountText(const LootUnit& unit, bool win) {
    const bool has_own_sign = unit.nType1 >= LOOT_TYPE::CHAMPION_SCORE && unit.nType1 <= LOOT_TYPE::PROSPERITY;
    if (has_own_sign) return ZelCmn::GetSignedNumStr(unit.nNum3);
    // Widened before std::abs, because the smallest 32-bit value has no positive counterpart in 32
    // bits.
    const std::string amount = ZelCmn::GetNumStr(static_cast<uint64_t>(std::abs(int64_t{unit.nNum3})));
    return win ? '+' + amount : InRed('-' + amount);
}

// Judges by the type of the fight and the player's side alone. Whether a counter-siege is still
// possible is left to the caller, and the place to march to comes from Opponent.
std::optional<COMBAT_TYPE> MarchAgainst(COMBAT_TYPE fought, bool player_attacked) {
    switch (fought) {
        // The attacker goes back to the place; whoever was attacked there goes for the attacker's city.
        case combat_type_worldres_pvp: return player_attacked ? combat_type_worldres : combat_type_pvp;
        case combat_type_diamond_ore_pvp: return player_attacked ? combat_type_diamond_ore : combat_type_pvp;
        case combat_type_guild_war_pvp: return player_attacked ? combat_type_guild_war : combat_type_pvp;
        case combat_type_counter: return player_attacked ? combat_type_counter : combat_type_pvp;

        // These fights involved a helper or a besieger, and either side answers with a plain
        // attack on the other's coordinates.
        case combat_type_pvp_assist_defender:
        case combat_type_pvp_occupier:
        case combat_type_occupy_assist_defender:
        case combat_type_occupy_occupier:
        case combat_type_counter_assist_defender:
        case combat_type_rescue: return combat_type_pvp;

        // The same kind of march is repeated, whichever side the player was on. After
        // combat_type_pvp, a defender thus gets combat_type_pvp against the attacker.
        case combat_type_pvp:
        case combat_type_worldres:
        case combat_type_occupy:
        case combat_type_cup_war:
        case combat_type_diamond_ore:
        case combat_type_world_boss:
        case combat_type_call_boss:
        case combat_type_world_monster:
        case combat_type_black_knight_city:
        case combat_type_black_knight_castle:
        case combat_type_guild_war: return fought;

        // Stages of a mode, the global mine and other types not named above have no answer, which
        // leaves the attack button disabled.
        default: return std::nullopt;
    }
}

}  // namespace ostrevan
