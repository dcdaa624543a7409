// Resource tiles and crystal mines.

#include <algorithm>
#include <cmath>

#include "realm/core/feature.h"
#include "realm/features/bonuses.h"
#include "realm/features/marches/places.h"
#include "realm/features/world_map.h"
#include "tables/alliance_event_tables.h"
#include "tables/city_tables.h"
#include "tables/rule_tables.h"

namespace ostrevan::realm {
namespace {

using enum COMBAT_TYPE;
using enum GAME_MSG;

constexpr uint32_t kGatheringStatus = 10;
constexpr uint32_t kGatheringTechnology = 8;
constexpr Seconds kMinute = 60;
constexpr int32_t kNoSuchArmy = -1;

bool IsMining(const March& march) { return march.type == combat_type_diamond_ore; }

// The type of the march decides which kind of site is looked for. Null means there is none at the
// target now, so callers check it.
Site* SiteOf(const March& march) {
    return SiteAt(march.realm(), march.target, IsMining(march) ? TileKind::kCrystalMine : TileKind::kResource);
}

// Gatherings, mines and the stations of the alliance war.
bool StaysOnTile(const March& march, const Lord& lord) {
    // Marches on cities carry a host, which is what keeps sieges and reinforcements out.
    return march.lord == &lord && march.leg == Leg::kStaying && !march.host;
}

CollectList GetGatherings(Lord& lord, const CTS_GAMECMD_GET_COLLECT_MARCH_STATUS_T&) {
    CollectList reply;
    for (const March* march : Marches(lord.realm, [&](const March& each) { return StaysOnTile(each, lord); })) {
        // Starts as a copy of the listing made by SetToWork; the fields that depend on the moment
        // are then written over it.
        CollectMarchStatus& unit = reply.units.emplace_back(march->listing);
        unit.nEventID1 = march->id;
        unit.nPosX4 = march->target.x;
        unit.nPosY5 = march->target.y;
        unit.nLeftTime6 = lord.realm.Left(march->id);
        unit.nTotalTime7 = march->duration;
        // The client counts a mine's minutes from the current one.
        if (IsMining(*march)) unit.nLootResNum9 = GatheredBy(*march);
    }
    return reply;
}

// Takes home what was gathered, as much as his stores can hold.
Seconds PackUp(March& march) {
    // Reckoned before the march is sent home, while its stay can still be measured.
    const auto amount = static_cast<int32_t>(GatheredBy(march));
    if (amount > 0 && IsMining(march)) {
        Pack(march, std::array{LootUnit{LOOT_TYPE::ITEM, ItemExcelID::CRYSTAL, amount}});
    } else if (amount > 0) {
        const auto packed = Pack(march, std::array{LootUnit{static_cast<LOOT_TYPE>(march.listing.nType2), 0, amount}});
        // Stores may have taken less than was gathered, and the amount packed is the one
        // announced. If nothing fitted, nothing is announced.
        if (!packed.empty()) {
            march.lord->Announce(Gathered{static_cast<RESOURCE_TYPE>(march.listing.nType2),
                                          static_cast<uint32_t>(packed.front().nNum3)});
        }
    }
    // The site is freed here, so a new gatherer must be set to work after this and not before.
    if (Site* site = SiteOf(march)) site->occupier = 0;
    return SendHome(march);
}

void LeaveLaden(March& march) {
    Lord& lord = *march.lord;
    // Taken down before PackUp turns the march homeward, so the notice names the gathering that
    // ended and its tile.
    const STC_GAMECMD_COMBAT_NOTIFY_DIAMOND_ORE_AUTO_RECALL_T done{march.id, march.target.x, march.target.y};
    PackUp(march);
    // Sent after PackUp, so the list no longer holds this march.
    lord.Push(GAMECMD_GET_COLLECT_MARCH_STATUS, GetGatherings(lord, {}));
    if (IsMining(march)) {
        lord.Push(GAMECMD_COMBAT_NOTIFY_DIAMOND_ORE_AUTO_RECALL, done);
    } else {
        lord.Push(GAMECMD_AUTO_RECALL_ARMY_NOTIFY);
    }
}

void SetToWork(March& march, Site& site) {
    site.occupier = march.lord->id;
    CollectMarchStatus& work = march.listing;
    // Replaces the whole listing, so nothing of earlier work is left in it.
    work = {.nType2 = static_cast<uint32_t>(site.resource), .nLevel3 = site.level, .nCombatType11 = march.type};
    if (IsMining(march)) {
        const CrystalMineInfo& mine = ZelCmn::GetCrystalMineInfo(site.level);
        // A mine yields by the minute and its own capacity is the limit, whatever the army could
        // carry.
        work.fProduction8 = static_cast<float>(mine.Production);
        work.nLoad10 = mine.Capcity;
    } else {
        const float bonus =
            StatusRate(*march.lord, kGatheringStatus) + TechnologyRate(*march.lord, kGatheringTechnology);
        const auto a_minute = static_cast<float>(ZelCmn::GetWorldResInfo(work.nType2, site.level).Production);
        // A tile's table gives a rate by the minute, turned here into one by the second. At 600 a
        // minute and a bonus of 0.2 that is 12 a second. GatheredBy must count in the same steps.
        work.fProduction8 = a_minute * (1 + bonus) / kMinute;
        work.nLoad10 = LoadOf(march);
    }
    // Rounded up so that the last part of a step is worked too: a capacity of 100 at 3 a minute
    // takes 34 minutes, or 2040 seconds. A rate of zero gives no stay at all instead of a division
    // by zero.
    const uint32_t steps =
        work.fProduction8 > 0 ? ToCount(std::ceil(static_cast<float>(work.nLoad10) / work.fProduction8)) : 0;
    Stay(march, IsMining(march) ? steps * kMinute : steps, LeaveLaden);
}

// An empty resource tile is won without a fight; an empty mine has its guard.
COMBAT_RST Contest(March& march, const Site& site, March* holder) {
    // Against himself or an ally there is no fight and no win, so Arrive sends the army home and
    // the holder works on.
    if (holder && (holder->lord == march.lord || AreAllies(*holder->lord, *march.lord))) {
        return COMBAT_RST::combat_result_none;
    }
    if (!holder && !IsMining(march)) return COMBAT_RST::combat_result_win;
    const COMBAT_TYPE rivalry = IsMining(march) ? combat_type_diamond_ore_pvp : combat_type_worldres_pvp;
    // The mine's guard fights when no gatherer is there; a gatherer fights in its place.
    Battle battle = holder ? Attack(march, rivalry, *holder) : Attack(march, march.type, GuardOfMine(site.level));
    Report(march.realm(), battle);
    return battle.combat.nCombatResult;
}

void Arrive(March& march) {
    Site* site = SiteOf(march);
    March* holder = GathererAt(march.realm(), march.target);
    STC_GAMECMD_COMBAT_RESULT_WORLDRES_T result{
        .nEventID1 = march.id, .nAttackerID4 = march.lord->id, .nPosX5 = march.target.x, .nPosY6 = march.target.y};
    // If the site has gone meanwhile, there is no contest and the result keeps its default.
    if (site) result.nCombatResult2 = Contest(march, *site, holder);
    if (result.nCombatResult2 != COMBAT_RST::combat_result_win) {
        result.nMarchTime3 = SendHome(march);
    } else {
        if (holder) {
            // The beaten gatherer keeps what he has gathered. He must pack up before SetToWork,
            // because PackUp clears the occupier that SetToWork then writes.
            PackUp(*holder);
            holder->lord->Push(GAMECMD_AUTO_RECALL_ARMY_NOTIFY);
        }
        SetToWork(march, *site);
    }
    const GAME_MSG notice = IsMining(march) ? GAMECMD_COMBAT_RESULT_DIAMOND_ORE : GAMECMD_COMBAT_RESULT_WORLDRES;
    march.lord->Push(notice, result);
    if (holder && holder->lord != march.lord) {
        holder->lord->Push(notice, result);
    } else if (march.foe) {
        // The lord who held the site at the launch has left it since, so he is told that this
        // march is over.
        march.foe->Push(GAMECMD_RECALL_ARMY_NOTIFY, MarchKindNotice{result.nEventID1, march.type});
    }
}

MarchStartReply SetOut(March march, ByteView army_data) {
    const Site* site = SiteOf(march);
    if (!site) return Refuse(START_MARCH_RST::RST_OBJ_NOT_EXIST);
    const bool mining = IsMining(march);
    // A resource tile is named by its resource number and level, such as 2*5.
    march.name = mining ? "Crystal Mine"
                        : std::to_string(static_cast<int32_t>(site->resource)) + "*" + std::to_string(site->level);
    // A site he works himself has no foe, so he gets no warning of his own march.
    Lord* foe = site->occupier == march.lord->id ? nullptr : march.realm().FindLord(site->occupier);
    march.foe = foe;
    // The march is moved away here, which is why its kind and foe were put into locals above.
    const MarchStartReply reply = Launch(std::move(march), army_data, Arrive);
    if (foe && reply.nRst1 == START_MARCH_RST::RST_OK) {
        foe->Push(mining ? GAMECMD_COMBAT_NOTIFY_DIAMOND_ORE : GAMECMD_COMBAT_NOTIFY_WORLDRES);
    }
    return reply;
}

MarchStartReply Gather(Lord& lord, CTS_GAMECMD_START_COMBAT_WORLDRES_T& request) {
    KeepArmy(request.nArmyData6);
    return SetOut({&lord, combat_type_worldres, {request.nPosX3, request.nPosY4}}, request.nArmyData6);
}

MarchStartReply Mine(Lord& lord, CTS_GAMECMD_START_COMBAT_DIAMOND_ORE_T& request) {
    KeepArmy(request.nArmyData6);
    return SetOut({&lord, combat_type_diamond_ore, {request.nPosX3, request.nPosY4}}, request.nArmyData6);
}

template <class Reply, class Request>
Reply RecallFrom(Lord& lord, const Request& request) {
    March* march = GathererAt(lord.realm, {request.nPosX3, request.nPosY4});
    // A tile worked by another lord gets the same answer as an empty one.
    if (!march || march->lord != &lord) return Refuse(Reply::enum_rst::RST_NO_EVENT);
    // Read before PackUp sends the march home, so that the reply names the stay that was ended.
    const uint64_t stay = march->id;
    return {Reply::enum_rst::RST_OK, request.nPosX3, request.nPosY4, stay, PackUp(*march)};
}

CollectArmy GetArmy(Lord& lord, const CTS_GAMECMD_GET_ARMY_DEPLOY_IN_COLLECT_T& request) {
    const Tile tile{request.nPosX3, request.nPosY4};
    // Searches his own armies rather than asking GathererAt, which knows gatherers alone and would
    // miss his other stations.
    const March* march =
        FindMarch(lord.realm, [&](const March& each) { return StaysOnTile(each, lord) && each.target == tile; });
    if (!march) return Refuse(kNoSuchArmy);
    return {{.nPosX2 = tile.x, .nPosY3 = tile.y}, march->army};
}

// Both recalls share one template, and each pair of types makes a handler for its own request.
const Feature kGathering(
    "gathering",
    {GetGatherings, Gather, Mine, GetArmy,
     &RecallFrom<STC_GAMECMD_RECALL_ARMY_COLLECT_T, CTS_GAMECMD_RECALL_ARMY_COLLECT_T>,
     &RecallFrom<STC_GAMECMD_RECALL_ARMY_COLLECT_DIAMOND_ORE_T, CTS_GAMECMD_RECALL_ARMY_COLLECT_DIAMOND_ORE_T>});

}  // namespace

// Finds a gatherer of any lord, but not one still on the road, so two marches bound for the same
// tile don't count as holding it.
March* GathererAt(Realm& realm, Tile tile) {
    return FindMarch(realm, [&](const March& each) {
        return each.target == tile && each.leg == Leg::kStaying &&
               (each.type == combat_type_worldres || IsMining(each));
    });
}

uint32_t GatheredBy(const March& gatherer) {
    const CollectMarchStatus& work = gatherer.listing;
    const Seconds spent = gatherer.realm().Now() - gatherer.since;
    // A finished stay gives the full load outright, so rounding in the rate can't leave it a
    // little short.
    if (spent >= gatherer.duration) return work.nLoad10;
    // A mine counts whole minutes: after 150 seconds at 3 a minute it has given 6, and the half
    // minute counts for nothing yet.
    const uint32_t steps = IsMining(gatherer) ? spent / kMinute : spent;
    return std::min(work.nLoad10, ToCount(work.fProduction8 * static_cast<float>(steps)));
}

// The guard is built anew from the table for each fight, so losses in one fight don't weaken the
// next.
Army GuardOfMine(uint32_t level) {
    const CrystalMineInfo& mine = ZelCmn::GetCrystalMineInfo(level);
    Garrison guard;
    guard.ArmyList = mine.ArmyList;
    guard.ArmyLevelNumStr = mine.ArmyLevelNumStr;
    return ArmyOf("Mine guards", guard);
}

}  // namespace ostrevan::realm
