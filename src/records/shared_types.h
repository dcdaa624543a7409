#pragma once

#include <cstdint>
#include <limits>

namespace ostrevan {

// The most that anybody can hold of one thing, on both sides: the client shows some amounts as signed numbers.
inline constexpr uint32_t kMostHeld = std::numeric_limits<int32_t>::max();
// The refusal of a job taken out of its queue whose return would not all be counted.
inline constexpr int32_t kReturnHeldTooMany = -2;

// The kind of fight or deployment.
enum class COMBAT_TYPE : int32_t {
    combat_type_pvp = 1,
    combat_type_worldres = 2,
    combat_type_worldres_pvp = 3,
    combat_type_pvp_assist_defender = 4,
    combat_type_pvp_occupier = 5,
    combat_type_occupy = 6,
    combat_type_occupy_assist_defender = 7,
    combat_type_occupy_occupier = 8,
    combat_type_counter = 10,
    combat_type_counter_assist_defender = 11,
    combat_type_victor_path = 100,
    combat_type_world_conquest = 101,
    combat_type_elite_challenge = 102,
    combat_type_bt_deploy = 103,
    combat_type_guildwar = 104,
    combat_type_cup_war = 105,
    combat_type_diamond_ore = 106,
    combat_type_diamond_ore_pvp = 107,
    combat_type_assist_defender = 108,
    combat_type_rescue = 109,
    combat_type_global_mine = 120,
    combat_type_global_mine_pvp = 121,
    combat_type_world_boss = 130,
    combat_type_call_boss = 131,
    combat_type_world_monster = 132,
    combat_type_black_knight_city = 133,
    combat_type_black_knight_castle = 134,
    combat_type_guild_war = 140,
    combat_type_guild_war_pvp = 141,
    combat_type_guild_war_defend = 142,
    combat_type_defense = 200,
    combat_type_alliance_crystal_deploy = 300,
};

// Portraits past the eight that lords choose from: the faces of the realm's own armies.
enum FoePortrait : uint32_t {
    kOutlawPortrait = 101,
    kGarrisonPortrait = 102,
    kDarkKnightPortrait = 103,
    kDragonPortrait = 104,
    kPegasusPortrait = 105,
};

enum class RESOURCE_TYPE : int32_t { ALL = 0, FOOD = 1, WOOD = 2, ORE = 3, GOLD = 4 };

}  // namespace ostrevan
