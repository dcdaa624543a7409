#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "records/map_records.h"

namespace ostrevan {

struct TiledCityEntry {
    uint64_t nAccountID = 0;
    std::string CharName;
    std::string GuildName;
    uint32_t level = 0;  // the lord's
    uint32_t nPosX = 0;
    uint32_t nPosY = 0;
    bool bProtect = false;
    uint32_t TotalForce = 0;
    bool Siege = false;
    bool Friend = false;

    bool operator==(const TiledCityEntry&) const = default;
};

struct TiledResEntry {
    RESOURCE_TYPE nType{};
    uint32_t nLevel = 0;
    uint32_t nPosX = 0;
    uint32_t nPosY = 0;
    bool Occupy = false;  // by the player's own troops

    bool operator==(const TiledResEntry&) const = default;
};

struct TiledOtherEntry {
    TileKind nType{};
    uint32_t nPosX = 0;
    uint32_t nPosY = 0;
    uint32_t nExtData1 = 0;  // the level; the sort of an alliance war city
    uint32_t nExtData2 = 0;  // 1: the player mines here, the castle burns, or lords hold the war city
    uint32_t nExtData3 = 0;  // the number of an alliance war city

    bool operator==(const TiledOtherEntry&) const = default;
};

// What stands on a tile, if anything.
using TileEntry = std::variant<std::monostate, TiledCityEntry, TiledResEntry, TiledOtherEntry>;

enum class UnitStatus : uint8_t { None, Ready, Loading };

// One block of the world.
struct TiledCacheUnit {
    int32_t tx = 0;
    int32_t ty = 0;
    UnitStatus st = UnitStatus::Loading;
    int64_t fetched_at = 0;  // when the reply that filled it came, in calendar seconds
    std::array<TileEntry, kBlockTiles * kBlockTiles> entries;  // row by row; of another block unless it is Ready
};

}  // namespace ostrevan
