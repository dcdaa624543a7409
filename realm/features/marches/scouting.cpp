// Scouts report at once, and by mail as well.

#include "realm/core/feature.h"
#include "realm/features/marches/places.h"
#include "realm/features/world_map.h"
#include "tables/city_tables.h"
#include "tables/rule_tables.h"
#include "tables/troop_tables.h"

namespace ostrevan::realm {
namespace {

// The last step of all three kinds of scouting. The handlers build the whole report first, with
// its price in the head, and the lord pays only here. If he cannot, he gets neither the findings
// nor a mail. The mail holds the same report as the reply.
template <class Findings>
Findings Deliver(Lord& lord, const Findings& report, Reported::Kind kind, const std::string& place) {
    if (!lord.Pay({.gold = report.head.nGoldCost2})) return Refuse(SCOUT_RST::GOLD_NOT_ENOUGH);
    lord.Announce(Reported{kind, "Scout report: " + place, Encode(report)});
    return report;
}

CityScoutReport ScoutCity(Lord& lord, const CTS_GAMECMD_SCOUT_PLAYER_T& request) {
    Lord* owner = lord.realm.LordAt({request.nPosX3, request.nPosY4});
    // His own city is refused just like an empty tile.
    if (!owner || owner == &lord) return Refuse(SCOUT_RST::OBJ_NOT_EXIST);
    if (IsProtected(*owner)) return Refuse(SCOUT_RST::OBJ_CANNOT_SCOUT);

    // Whoever holds the city gives the name, level, alliance and troops in the report. The price
    // and the stores are still the owner's, so a besieged city shows the besieger's army beside
    // the owner's goods.
    const March* holder = HolderOf(*owner);
    const Lord& defender = holder ? *holder->lord : *owner;
    // Means something only when there is a holder. Without one the report says kOwner and shows
    // the wall.
    const CityHolder guest = SiegeOf(*owner) ? CityHolder::kBesieger : CityHolder::kReinforcement;
    const CityScoutReport found{{.nGoldCost2 = ZelCmn::GetScoutPrice(owner->level),
                                 .nPosX3 = request.nPosX3,
                                 .nPosY4 = request.nPosY4,
                                 .nAccountID5 = defender.id,
                                 .szName7 = defender.name,
                                 .nLevel8 = defender.level,
                                 .szGuildName10 = defender.AllianceName(),
                                 .nFood11 = Unprotected(*owner, RESOURCE_TYPE::FOOD),
                                 .nWood12 = Unprotected(*owner, RESOURCE_TYPE::WOOD),
                                 .nOre13 = Unprotected(*owner, RESOURCE_TYPE::ORE),
                                 .nGold14 = Unprotected(*owner, RESOURCE_TYPE::GOLD),
                                 .bAssistDefender17 = holder ? guest : CityHolder::kOwner,
                                 .szObjName19 = owner->name},
                                holder ? holder->army : WallOf(*owner)};
    const CityScoutReport report = Deliver(lord, found, Reported::Kind::kCityScout, owner->name);
    // Deliver may still have refused for want of gold, and then the owner must not hear of a
    // scouting that did not happen.
    if (report.head.nRst1 == SCOUT_RST::RST_OK && !owner->refuses_scout_mail) {
        owner->Announce(Reported{Reported::Kind::kNote, lord.name + " has scouted your city"});
    }
    return report;
}

// Fills in what the two reports on a deposit name alike, and returns the gatherer if there is one.
template <class Findings>
const March* Survey(Realm& realm, Tile tile, Findings& report) {
    report.head.nPosX3 = tile.x;
    report.head.nPosY4 = tile.y;
    const March* gatherer = GathererAt(realm, tile);
    // The report's units stay as the caller set them: the guard for a mine, none for a resource
    // tile.
    if (!gatherer) return nullptr;
    report.head.nAccountID8 = gatherer->lord->id;
    report.head.szName10 = gatherer->lord->name;
    report.head.szGuildName13 = gatherer->lord->AllianceName();
    // The gatherer's army replaces whatever the caller put there, so a mine in use shows the
    // miner's troops and not the guard.
    report.units = gatherer->army;
    return gatherer;
}

// The price follows the level of the deposit, not that of the gatherer. On a free tile the
// gatherer's fields and the amount gathered keep their defaults.
ResourceScoutReport ScoutResource(Lord& lord, const CTS_GAMECMD_SCOUT_WORLDRES_T& request) {
    const Tile tile{request.nPosX3, request.nPosY4};
    const Site* site = SiteAt(lord.realm, tile, TileKind::kResource);
    if (!site) return Refuse(SCOUT_RST::OBJ_NOT_EXIST);
    ResourceScoutReport report{
        {.nGoldCost2 = ZelCmn::GetScoutPrice(site->level), .nResType5 = site->resource, .nResLevel6 = site->level}};
    // The level and the amount gathered are set here because the two reports name these fields
    // differently, so Survey cannot fill them.
    if (const March* gatherer = Survey(lord.realm, tile, report)) {
        report.head.nResNum7 = GatheredBy(*gatherer);
        report.head.nLevel11 = gatherer->lord->level;
    }
    const auto& deposit = ZelCmn::GetWorldResInfo(static_cast<uint32_t>(site->resource), site->level);
    return Deliver(lord, report, Reported::Kind::kResourceScout, deposit.Name);
}

// Starts from the guard that the mine's level calls for, which Survey overwrites when somebody is
// mining there. The price comes from the mine's own table and not from GetScoutPrice, as it does
// for cities and resource tiles.
MineScoutReport ScoutMine(Lord& lord, const CTS_GAMECMD_SCOUT_DIAMOND_ORE_T& request) {
    const Tile tile{request.nPosX3, request.nPosY4};
    const Site* site = SiteAt(lord.realm, tile, TileKind::kCrystalMine);
    if (!site) return Refuse(SCOUT_RST::OBJ_NOT_EXIST);
    const CrystalMineInfo& mine = ZelCmn::GetCrystalMineInfo(site->level);
    MineScoutReport report{{.nGoldCost2 = mine.DetectGold, .nLevel5 = site->level, .nCapacity7 = mine.Capcity},
                           GuardOfMine(site->level).stacks};
    if (const March* miner = Survey(lord.realm, tile, report)) {
        report.head.nItemNum6 = GatheredBy(*miner);
        report.head.nPlayerLevel11 = miner->lord->level;
    }
    return Deliver(lord, report, Reported::Kind::kMineScout, "Crystal Mine");
}

const Feature kScouting("scouting", {ScoutCity, ScoutResource, ScoutMine});

}  // namespace
}  // namespace ostrevan::realm
