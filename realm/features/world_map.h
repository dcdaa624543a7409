#pragma once

#include <cstdint>
#include <vector>

#include "realm/core/realm.h"
#include "records/map_records.h"

// What lies on the world's tiles. Cities are the lords' own positions (Realm::LordAt); everything else is a site.
//
// The world starts with resources all over it, and with crystal mines and some sites of every event near the heartland.
// They are there whenever a feature first asks, so an event may adopt its own (TilesOf) or replace them. What else it
// knows of a site, it keeps by Tile in its own state. Clients see a change when they next browse.
namespace ostrevan::realm {

struct Site {
    TileKind kind = TileKind::kResource;
    uint32_t level = 1;        // of an alliance war city: 1 for the first of its two sorts
    RESOURCE_TYPE resource{};  // of a resource tile
    LordId occupier = 0;       // whose troops gather at a resource tile or crystal mine; only he sees the mark
    bool flagged = false;      // an alliance castle burns; an alliance war city is held by lords, not by its guard
    uint32_t number = 0;       // of an alliance war city
};

// Null for a city or free land. It may be changed in place, and lasts until it is removed.
Site* SiteAt(Realm& realm, Tile tile);
// Null unless it is of that kind, too.
Site* SiteAt(Realm& realm, Tile tile, TileKind kind);
// Nearest to the heartland first.
std::vector<Tile> TilesOf(Realm& realm, TileKind kind);

// False when the tile is not free.
bool PlaceSite(Realm& realm, Tile tile, const Site& site);
Tile PlaceSiteNear(Realm& realm, Tile centre, uint32_t reach, const Site& site);
void RemoveSite(Realm& realm, Tile tile);
void RemoveSites(Realm& realm, TileKind kind);

// Announced of a city's lord while `viewer` browses the map. The features that know of shields, sieges and friendship
// set their flags on the card.
struct CitySeen {
    const Lord& viewer;
    SimpleCityCard& card;
};

}  // namespace ostrevan::realm
