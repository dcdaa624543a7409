#pragma once

#include <compare>
#include <cstdint>

// The plain values that the realm's features pass to each other.
namespace ostrevan::realm {

// What the client calls the account id. Neither is ever 0.
using LordId = uint64_t;
using AllianceId = uint64_t;

enum class Origin : uint8_t {
    kNew,      // a player at the start of the guide
    kVeteran,  // a player who starts developed and past the guide
    kSeeded,   // one of the realm's own lords, who never log in
};

// The realm's id in the server list, and in the tables that have rows for each server.
inline constexpr int32_t kServerId = 1;

inline constexpr uint32_t kWorldSize = 400;

struct Tile {
    uint32_t x = 0;
    uint32_t y = 0;
    auto operator<=>(const Tile&) const = default;
};

// Players settle around this tile.
inline constexpr Tile kHeartland{210, 210};

struct Troop {
    uint32_t type = 0;
    uint32_t level = 0;
    auto operator<=>(const Troop&) const = default;
};

inline constexpr uint32_t kTroopTypes = 4;
inline constexpr uint32_t kPortraits = 8;

// The ids of the table "building". Plain numbers, as they are in tables and records.
enum BuildingType : uint32_t {
    kCastle = 1,
    kUniversity = 2,
    kWarehouse = 3,
    kBarrack = 4,
    kWorkshop = 6,
    kMarket = 7,
    kCityWall = 8,
    kFarm = 100,
    kSawmill = 101,
    kSmelter = 102,
    kMint = 200,
};

struct Building {
    uint32_t type = 0;
    uint32_t level = 0;
};

// A smaller number is a higher post.
enum class Post : uint32_t { kChief = 1, kViceChief = 2, kElder = 3, kMember = 4 };

// Whether the client must be told of a gain, or credits it itself when it reads the reply.
enum class Notice { kPush, kSilent };

}  // namespace ostrevan::realm
