// The sites of the world, browsing them, and each lord's favourite places.

#include "realm/features/world_map.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "realm/core/feature.h"

namespace ostrevan::realm {
namespace {

constexpr int32_t kBadBlock = -1;
constexpr size_t kMostFavourites = 50;
constexpr size_t kLongestFavouriteName = 128;  // bytes

constexpr uint64_t kLandSeed = 0x05743E7A;
constexpr uint32_t kTopLevel = 10;
constexpr uint32_t kSettledReach = 24;
constexpr uint32_t kSettledSites = 420;
constexpr uint32_t kWildSites = 5'000;
constexpr uint32_t kMinePercent = 7;

struct Landmark {
    TileKind kind;
    uint32_t count;  // of rising levels
    // The largest offset on each axis, so the area is a square around the heartland and not a
    // circle.
    uint32_t reach;
};

constexpr Landmark kLandmarks[] = {
    {TileKind::kCrystalMine, 3, 4},    {TileKind::kHolyCity, 5, 10},       {TileKind::kTamerDragon, 1, 7},
    {TileKind::kSummonedDragon, 1, 7}, {TileKind::kPegasusCity, 1, 7},     {TileKind::kDarkKnightCity, 5, 10},
    {TileKind::kAllianceCastle, 1, 7}, {TileKind::kAllianceWarCity, 2, 9},
};

// The greater dragons and pegasus cities lie farther out, on the first free tile east of these.
struct Outlier {
    TileKind kind;
    uint32_t level;
    Tile tile;
};

constexpr Outlier kOutliers[] = {
    {TileKind::kTamerDragon, 2, {201, 217}}, {TileKind::kTamerDragon, 3, {219, 202}},
    {TileKind::kTamerDragon, 4, {199, 203}}, {TileKind::kTamerDragon, 5, {220, 220}},
    {TileKind::kPegasusCity, 2, {218, 214}}, {TileKind::kPegasusCity, 3, {207, 201}},
    {TileKind::kPegasusCity, 4, {209, 221}}, {TileKind::kPegasusCity, 5, {198, 211}},
};

struct Land {
    std::map<Tile, Site> sites;
    // Set before the seeding begins and not after it; see Sites.
    bool seeded = false;
};

struct Favourites {
    std::vector<PositionMark> marks;  // newest first
};

double DistanceFromHeartland(Tile tile) {
    // The casts come before the subtraction so that a tile west or north of the centre gives a
    // negative difference and not a wrapped one.
    return std::hypot(static_cast<double>(tile.x) - kHeartland.x, static_cast<double>(tile.y) - kHeartland.y);
}

// Richer the farther it lies from where players settle.
Site RandomDeposit(Dice& dice, Tile tile) {
    constexpr uint32_t kTilesPerLevel = 8;
    constexpr uint32_t kSpread = 3;
    const auto remoteness = static_cast<uint32_t>(DistanceFromHeartland(tile)) / kTilesPerLevel;
    // The cap leaves room for the spread below the top level. A distance of 20 tiles gives 20 / 8
    // = 2, so levels start at 3 and reach up to 6; from 48 tiles on the range stays at 7 to 10.
    const uint32_t least = std::min(1 + remoteness, kTopLevel - kSpread);
    const uint32_t level = dice.Between(least, least + kSpread);
    if (dice.Chance(kMinePercent)) return {.kind = TileKind::kCrystalMine, .level = level};
    const uint32_t resource = dice.Between(1, static_cast<uint32_t>(RESOURCE_TYPE::GOLD));
    return {.level = level, .resource = static_cast<RESOURCE_TYPE>(resource)};
}

// With dice of its own, so that the amount of scenery has no bearing on anybody's luck.
void Seed(Realm& realm) {
    Dice dice(kLandSeed);
    const auto near = [&dice](Tile centre, uint32_t reach) {
        // Reach must not exceed either coordinate of the centre, or the lower bound would wrap.
        // The braces fix the order of the rolls, x before y, which a plain function call would
        // not.
        return Tile{dice.Between(centre.x - reach, centre.x + reach), dice.Between(centre.y - reach, centre.y + reach)};
    };
    const auto scatter = [&](uint32_t tries, Tile centre, uint32_t reach) {
        while (tries-- > 0) {
            const Tile tile = near(centre, reach);
            // The deposit is rolled before the tile is tested, so a taken tile costs a try. The
            // site counts are therefore upper limits.
            PlaceSite(realm, tile, RandomDeposit(dice, tile));
        }
    };
    // Landmarks go first, while the small squares around the heartland are still empty enough to
    // hold them.
    for (const auto& [kind, count, reach] : kLandmarks) {
        for (uint32_t level = 1; level <= count;) {
            // The level rises only when a site was placed, so a taken tile means another roll and
            // no level is left out.
            if (PlaceSite(realm, near(kHeartland, reach), {.kind = kind, .level = level, .number = level})) ++level;
        }
    }
    scatter(kSettledSites, kHeartland, kSettledReach);
    scatter(kWildSites, {kWorldSize / 2, kWorldSize / 2}, kWorldSize / 2);
    // Bound by value, so that stepping east changes a copy and not the table: if 201, 217 is
    // taken, 202, 217 is tried next.
    for (auto [kind, level, tile] : kOutliers) {
        while (!PlaceSite(realm, tile, {.kind = kind, .level = level})) ++tile.x;
    }
}

// All access to the sites goes through here, which seeds the land on first use.
std::map<Tile, Site>& Sites(Realm& realm) {
    Land& land = realm.State<Land>();
    // The flag must be set before Seed runs, because Seed calls PlaceSite, which comes back here;
    // set afterwards, it would recurse without end.
    if (!std::exchange(land.seeded, true)) Seed(realm);
    return land.sites;
}

// Called for the seeding alone, so that the land's tiles are taken from the start and not from the
// first request that needs a site.
void OnStart(Realm& realm) { Sites(realm); }

SimpleCityCard CardOf(Lord& owner, const Lord& viewer) {
    SimpleCityCard card{.nAccountID1 = owner.id,
                        .szName3 = owner.name,
                        .szGuildName5 = owner.AllianceName(),
                        .nPosX6 = owner.position.x,
                        .nPosY7 = owner.position.y,
                        .CharLevel9 = owner.level,
                        .nTotalArmyForce10 = owner.Force()};
    // The event is announced on the owner, with the viewer as its content, once for each city in a
    // browsed block.
    owner.Announce(CitySeen{viewer, card});
    return card;
}

Bytes Browse(Lord& lord, const CTS_GAMECMD_BROWSE_WORLD_T& request) {
    const Tile begin{request.nPosXBegin3, request.nPosYBegin4};
    const Tile end{request.nPosXEnd5, request.nPosYEnd6};
    STC_GAMECMD_BROWSE_WORLD_T head{0, begin.x, begin.y, end.x, end.y};
    const auto fits = [](uint32_t from, uint32_t to) {
        // Blocks are half-open: from 10 to 14 covers 10, 11, 12 and 13. The first test also keeps
        // the subtraction from wrapping.
        return from < to && to <= kWorldSize && to - from <= kBlockTiles;
    };
    if (!fits(begin.x, end.x) || !fits(begin.y, end.y)) {
        head.nRst1 = kBadBlock;
        return Encode(head);
    }
    const auto inside = [&](Tile tile) {
        return tile.x >= begin.x && tile.x < end.x && tile.y >= begin.y && tile.y < end.y;
    };

    std::vector<SimpleCityCard> cities;
    for (Lord* owner : lord.realm.Lords()) {
        if (inside(owner->position)) cities.push_back(CardOf(*owner, lord));
    }
    std::vector<WorldResSimpleInfo> resources;
    std::vector<ExtTileUnit> others;
    const auto& sites = Sites(lord.realm);
    // The map's order only narrows the search. Between the two corners lie tiles that match on one
    // coordinate and are outside on the other, so each is still tested.
    for (auto each = sites.lower_bound(begin); each != sites.end() && each->first < end; ++each) {
        const auto& [tile, site] = *each;
        if (!inside(tile)) continue;
        const bool held = site.occupier == lord.id;
        if (site.kind == TileKind::kResource) {
            resources.push_back({tile.x, tile.y, site.resource, site.level, held});
        } else {
            // Other kinds share one flag for two cases: the viewer occupies the site, or the site
            // is flagged for everyone.
            others.push_back({tile.x, tile.y, site.kind, static_cast<int16_t>(site.level), held || site.flagged,
                              static_cast<int16_t>(site.number)});
        }
    }
    // The counts can be filled in only now; the client needs them to tell the three lists apart.
    head.nCityNum6 = static_cast<uint32_t>(cities.size());
    head.nResNum7 = static_cast<uint32_t>(resources.size());
    head.nExtTileUnitNum8 = static_cast<uint32_t>(others.size());
    return Encode(head, cities, resources, others);
}

PositionMarkList GetFavourites(Lord& lord, const CTS_GAMECMD_POSITION_MARK_GET_RECORD_T&) {
    return {.units = lord.State<Favourites>().marks};
}

STC_GAMECMD_POSITION_MARK_ADD_RECORD_T SaveFavourite(Lord& lord, CTS_GAMECMD_POSITION_MARK_ADD_RECORD_T& request) {
    using enum STC_GAMECMD_POSITION_MARK_ADD_RECORD_T::enum_rst;
    // Cuts a long name to one byte over the limit, so that the next line still refuses it: 200
    // bytes become 129, while 128 are accepted.
    if (request.szName7.size() > kLongestFavouriteName) request.szName7.resize(kLongestFavouriteName + 1);
    if (request.szName7.size() > kLongestFavouriteName) return Refuse(RST_PROMPT_TOO_LONG);
    const PositionMark mark{request.nPosX3, request.nPosY4, request.nType5, request.szName7};
    auto& marks = lord.State<Favourites>().marks;
    const auto saved = std::ranges::find_if(marks, [&](auto& each) { return each.IsAt(mark.nPosX1, mark.nPosY2); });
    // A place has one mark at most. Saving it again replaces the mark where it stands in the list,
    // which works even when the list is full.
    if (saved != marks.end()) {
        *saved = mark;
    } else if (marks.size() < kMostFavourites) {
        marks.insert(marks.begin(), mark);
    } else {
        return Refuse(RST_FULL);
    }
    return {};
}

STC_GAMECMD_POSITION_MARK_DEL_RECORD_T DeleteFavourite(Lord& lord,
                                                       const CTS_GAMECMD_POSITION_MARK_DEL_RECORD_T& request) {
    using enum STC_GAMECMD_POSITION_MARK_DEL_RECORD_T::enum_rst;
    const auto is_meant = [&](const PositionMark& mark) { return mark.IsAt(request.nPosX3, request.nPosY4); };
    return {std::erase_if(lord.State<Favourites>().marks, is_meant) > 0 ? RST_OK : RST_FAIL};
}

const Feature kWorldMap("world_map", {OnStart, Browse, GetFavourites, SaveFavourite, DeleteFavourite});

}  // namespace

// Null if the tile has no site. The pointer leads into the map, whose entries do not move, so it
// holds until that site is removed.
Site* SiteAt(Realm& realm, Tile tile) {
    auto& sites = Sites(realm);
    const auto found = sites.find(tile);
    return found == sites.end() ? nullptr : &found->second;
}

Site* SiteAt(Realm& realm, Tile tile, TileKind kind) {
    Site* site = SiteAt(realm, tile);
    return site && site->kind == kind ? site : nullptr;
}

std::vector<Tile> TilesOf(Realm& realm, TileKind kind) {
    std::vector<Tile> tiles;
    for (const auto& [tile, site] : Sites(realm)) {
        if (site.kind == kind) tiles.push_back(tile);
    }
    // Nearest to the heartland first; the stable sort leaves equally distant tiles in map order.
    std::ranges::stable_sort(tiles, {}, DistanceFromHeartland);
    return tiles;
}

bool PlaceSite(Realm& realm, Tile tile, const Site& site) {
    // Fetched before the test, so that the land is seeded before the tile is judged free.
    auto& sites = Sites(realm);
    if (!realm.IsFree(tile)) return false;
    sites[tile] = site;
    // The realm's set of taken tiles must match the sites, so both are changed together here and
    // in RemoveSite.
    realm.taken_tiles.insert(tile);
    return true;
}

Tile PlaceSiteNear(Realm& realm, Tile centre, uint32_t reach, const Site& site) {
    for (;;) {
        const Tile tile = realm.FreeTileNear(centre, reach);
        if (PlaceSite(realm, tile, site)) return tile;
    }
}

void RemoveSite(Realm& realm, Tile tile) {
    // The tile is freed only if a site was really there; otherwise it may be taken by something
    // else, such as a city.
    if (Sites(realm).erase(tile) > 0) realm.taken_tiles.erase(tile);
}

void RemoveSites(Realm& realm, TileKind kind) {
    // TilesOf returns a list of its own, so removing sites does not disturb the loop.
    for (const Tile tile : TilesOf(realm, kind)) RemoveSite(realm, tile);
}

}  // namespace ostrevan::realm
