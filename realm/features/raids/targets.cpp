/*
 * Keeps the state of the places that armies can raid and carries a raid from its launch to its
 * outcome. The map's sites say where a target stands, while a record for each tile, made when it
 * is first asked for, holds its guard, owner and scores. StartRaid checks the target and launches
 * a march; on arrival Arrive looks it up again, fights, stores the survivors and pays the loot.
 * What a victory does is left to the function in the Raid, which may erase the record, so a target
 * must not be used after that call.
 */
#include "realm/features/raids/targets.h"

#include <algorithm>

#include "realm/core/feature.h"
#include "realm/core/pages.h"
#include "realm/features/rank_events.h"
#include "tables/alliance_event_tables.h"
#include "tables/troop_tables.h"

namespace ostrevan::realm {
namespace {

constexpr uint32_t kReach = 10;
constexpr Troop kDragon{4, 100};
constexpr uint32_t kDragonsPerLevel = 1500;

// A std::map keeps references to the other records valid when one is added or erased, which
// callers that hold a Target while placing another depend on.
struct Targets {
    std::map<Tile, Target> by_tile;
};

// The level must have a row in the tables; PostGuard clamps it to 1 to 5 first. Both kinds of
// dragon reach the default case, where a level 3 dragon gets 4,500 troops.
Army GuardOf(TileKind kind, uint32_t level) {
    switch (kind) {
        case TileKind::kHolyCity:
            return ArmyOf(ZelCmn::GetHolyCityInfo(level).CityName, ZelCmn::GetHolyCityInfo(level));
        case TileKind::kPegasusCity:
            return ArmyOf(ZelCmn::GetPegasusCityInfo(level).Name, ZelCmn::GetPegasusCityInfo(level));
        case TileKind::kDarkKnightCity:
            return ArmyOf(ZelCmn::GetDarkKnightCityInfo(level).Name, ZelCmn::GetDarkKnightCityInfo(level));
        case TileKind::kAllianceCastle:
            return ArmyOf(ZelCmn::GetAllianceCastleInfo(level).Name, ZelCmn::GetAllianceCastleInfo(level));
        default:
            // A wild dragon is called what it is, as the map and its troops call it.
            return ArmyOf(
                ZelCmn::GetSoldierInfoFromMb(static_cast<int32_t>(kDragon.type), static_cast<int32_t>(kDragon.level))
                    .Name,
                Stacks{{0, 1, kDragon.type, kDragon.level, kDragonsPerLevel * level}});
    }
}

// A castle can be fought over only while it burns.
Target* Attackable(Realm& realm, const Raid& raid, Tile tile) {
    Target* target = IsRunning(realm, raid.event) ? TargetAt(realm, tile, raid.kind) : nullptr;
    // Castles need the flag that DarkCityFalls raises and SiegeIsLifted lowers. For other kinds a
    // running event is enough.
    return target && (raid.kind != TileKind::kAllianceCastle || SiteAt(realm, tile)->flagged) ? target : nullptr;
}

void Arrive(March& march, const Raid& raid) {
    // Looked up afresh, because the target may have fallen or the event ended during the march.
    // The army then goes home without a battle.
    Target* target = Attackable(march.realm(), raid, march.target);
    if (!target) return EndRaid(march, COMBAT_RST::combat_result_none);
    const uint32_t force = target->Force();
    Battle battle = Attack(march, raid.type, ArmyOf(target->name, target->guard));
    target->guard = battle.defender.survivors;
    // Paid for force destroyed, win or lose: from 10,000 down to 4,000 at a ratio of 100 makes 60
    // medals. This has to come before `fall`, which may erase the target or clear its medals.
    if (const uint32_t medals = MedalsFor(force - target->Force()); medals > 0 && raid.medal != LOOT_TYPE{}) {
        target->medals.Add(march.lord->id, medals);
        Carry(march, battle, std::array{LootUnit{raid.medal, 0, static_cast<int32_t>(medals)}});
    }
    if (battle.won()) Carry(march, battle, raid.fall(*march.lord, *target));
    Report(march.realm(), battle);
    EndRaid(march, battle.combat.nCombatResult);
}

}  // namespace

Target* TargetAt(Realm& realm, Tile tile, TileKind kind) {
    const Site* site = SiteAt(realm, tile, kind);
    if (!site) return nullptr;
    // An existing record is returned as it is, with its losses. Only a new one gets a guard, at
    // the level of its site.
    const auto [entry, is_new] = realm.State<Targets>().by_tile.try_emplace(tile, Target{.kind = kind, .tile = tile});
    Target& target = entry->second;
    if (is_new) {
        PostGuard(target, site->level);
        // The dragon and the castle that the world begins with are a seeded alliance's.
        const bool owned = kind == TileKind::kSummonedDragon || kind == TileKind::kAllianceCastle;
        if (const Alliance* first = realm.FindAlliance("IronRavens"); owned && first) target.owner = first->id;
    }
    return &target;
}

Target* TargetOf(Realm& realm, const Alliance& alliance, TileKind kind) {
    for (const Tile tile : TilesOf(realm, kind)) {
        if (Target* target = TargetAt(realm, tile, kind); target->owner == alliance.id) return target;
    }
    return nullptr;
}

Target& PlaceTarget(Realm& realm, TileKind kind, uint32_t level, AllianceId owner) {
    // The site was placed just before, so TargetAt finds it and posts the guard. The owner is set
    // afterwards and replaces the one TargetAt may have assumed.
    Target& target = *TargetAt(realm, PlaceSiteNear(realm, kHeartland, kReach, {.kind = kind, .level = level}), kind);
    target.owner = owner;
    return target;
}

void PostGuard(Target& target, uint32_t level) {
    Army army = GuardOf(target.kind, std::clamp(level, 1u, kTopTargetLevel));
    // The level is stored as given although the guard is clamped: a level 6 castle stays level 6
    // behind a level 5 guard.
    target.level = level;
    target.name = std::move(army.name);
    target.guard = std::move(army.stacks);
    target.full_force = target.Force();
    target.medals = {};
    target.prosperity = {};
}

void RemoveTarget(Realm& realm, const Target& target, Seconds refresh) {
    if (refresh > 0) {
        // Kind and level are copied because the target is erased long before the timer runs. The
        // replacement keeps the level but may stand on another tile.
        realm.After(refresh, [&realm, kind = target.kind, level = target.level] { PlaceTarget(realm, kind, level); });
    }
    // Copied, since `target` lives in the map entry that is about to be erased.
    const Tile tile = target.tile;
    RemoveSite(realm, tile);
    realm.State<Targets>().by_tile.erase(tile);
}

TargetPage ListTargets(Realm& realm, TileKind kind, uint32_t page, uint32_t page_size) {
    std::vector<TargetUnit> all;
    for (const Tile tile : TilesOf(realm, kind)) {
        const Target& target = *TargetAt(realm, tile, kind);
        all.push_back({target.name, tile.x, tile.y, target.level, target.Force(), target.full_force});
    }
    // Lowest level first; equal levels keep the map's order, so pages stay consistent. The total
    // counts all targets, not just the page.
    std::ranges::stable_sort(all, {}, &TargetUnit::nLevel5);
    const auto units = Page(all, page, page_size);
    return {{.nTotalNum2 = static_cast<uint32_t>(all.size())}, {units.begin(), units.end()}};
}

std::vector<EventRankUnit> RankLords(const Realm& realm, const Stock<LordId>& scores) {
    std::vector<EventRankUnit> rows;
    for (const auto& [id, score] : scores) {
        const Lord& lord = *realm.FindLord(id);
        rows.push_back({0, id, score, lord.name, lord.AllianceName()});
    }
    return Ranked(std::move(rows));
}

EventRankPage PageOfLords(const Realm& realm, const Stock<LordId>& scores, uint32_t page, uint32_t page_size) {
    const std::vector<EventRankUnit> all = RankLords(realm, scores);
    const auto units = Page(all, page, page_size);
    return {{.nTotalNum2 = static_cast<uint32_t>(all.size())}, {units.begin(), units.end()}};
}

// Rounds down for each attack: at a ratio of 100, two attacks of 150 earn 1 medal each, while a
// single one of 300 earns 3. The ratio is held at 1 or more, which also rules out division by
// zero.
uint32_t MedalsFor(uint32_t force) {
    return static_cast<uint32_t>(static_cast<float>(force) / std::max(CommonMB::DragonMedalRatio, 1.f));
}

uint32_t SumOf(const Stock<LordId>& amounts) {
    uint32_t sum = 0;
    for (const auto& [id, amount] : amounts) sum = CappedSum(sum, amount);
    return sum;
}

MarchStartReply StartRaid(Lord& lord, const Raid& raid, Tile tile, ByteView army_data) {
    const Target* target = Attackable(lord.realm, raid, tile);
    if (!target) return Refuse(START_MARCH_RST::RST_OBJ_NOT_EXIST);
    // The raid is captured by value, as the caller's is a local that is gone when the army
    // arrives. The target is not captured, because it may vanish in the meantime.
    return Launch({&lord, raid.type, tile, target->name}, army_data, [raid](March& march) { Arrive(march, raid); });
}

}  // namespace ostrevan::realm
