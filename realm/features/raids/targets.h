#pragma once

#include <string>
#include <vector>

#include "realm/features/marches/marches.h"
#include "realm/features/world_map.h"
#include "records/raid_records.h"
#include "tables/event_tables.h"

namespace ostrevan::realm {

inline constexpr uint32_t kTopTargetLevel = 5;

// An event's site on the map, with a guard that keeps its losses from one attack to the next.
struct Target {
    TileKind kind{};
    Tile tile;
    uint32_t level = 1;
    std::string name;
    Stacks guard;
    uint32_t full_force = 0;
    AllianceId owner = 0;      // of a summoned dragon or a castle
    Stock<LordId> medals;      // won by the damage done here
    Stock<LordId> prosperity;  // brought to a castle

    uint32_t Force() const { return ForceOf(guard); }
    std::vector<CombatArmyUnit> Units() const { return UnitsOf(ArmyOf(name, guard)); }
};

// Null unless a site of that kind stands there.
Target* TargetAt(Realm& realm, Tile tile, TileKind kind);
// The one that a request names by its position.
Target* AskedTarget(Lord& lord, const auto& request, TileKind kind) {
    return TargetAt(lord.realm, {request.nPosX3, request.nPosY4}, kind);
}
// An alliance's dragon or castle; null while it has none.
Target* TargetOf(Realm& realm, const Alliance& alliance, TileKind kind);
// Near the heartland.
Target& PlaceTarget(Realm& realm, TileKind kind, uint32_t level, AllianceId owner = 0);
// Gives it a whole guard of that level, and forgets who has scored there.
void PostGuard(Target& target, uint32_t level);
// Takes it off the map. Another comes after `refresh`, unless that is 0.
void RemoveTarget(Realm& realm, const Target& target, Seconds refresh);

TargetPage ListTargets(Realm& realm, TileKind kind, uint32_t page, uint32_t page_size);
// The first fields of the reply about it.
template <class Detail>
Detail Describe(const Target& target) {
    Detail detail;
    detail.szName3 = target.name;
    detail.nPosX4 = target.tile.x;
    detail.nPosY5 = target.tile.y;
    detail.nLevel6 = target.level;
    detail.nArmyForce7 = target.Force();
    detail.nTotalArmyForce8 = target.full_force;
    return detail;
}

// Best first.
std::vector<EventRankUnit> RankLords(const Realm& realm, const Stock<LordId>& scores);
EventRankPage PageOfLords(const Realm& realm, const Stock<LordId>& scores, uint32_t page, uint32_t page_size);
uint32_t MedalsFor(uint32_t force);
uint32_t SumOf(const Stock<LordId>& amounts);

// How one kind of target is fought.
struct Raid {
    EventId event{};
    TileKind kind{};
    COMBAT_TYPE type{};
    LOOT_TYPE medal{};  // paid for damage, if any is
    // Answers with the winner's loot.
    std::vector<LootUnit> (*fall)(Lord& winner, Target& target) = nullptr;
};

MarchStartReply StartRaid(Lord& lord, const Raid& raid, Tile tile, ByteView army_data);

}  // namespace ostrevan::realm
