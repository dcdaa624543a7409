/*
 * Keeps the lords and alliances, places cities on free tiles and runs the timers that have come
 * due. A lord's id follows from his place in a list that only grows, while alliances sit in a map
 * under ids from NewId. Both live on the heap, so pointers to them hold while the containers grow.
 * Cities land where dice with a fixed seed put them, so the order of draws shapes the world.
 */
#include "realm/core/realm.h"

#include <algorithm>

#include "realm/core/feature.h"
#include "realm/core/starting_state.h"
#include "tables/quest_tables.h"

namespace ostrevan::realm {
namespace {

constexpr uint64_t kDiceSeed = 0x05712E7A;
constexpr LordId kFirstLordId = 1001;
constexpr size_t kMaxNameBytes = 32;
constexpr uint32_t kPlayerReach = 2;

}  // namespace

// Bytes are compared as unsigned, so that letters beyond ASCII, which may be negative as char,
// pass the test against the space. A listed bad name must match whole: a name that merely contains
// one passes.
bool IsValidName(std::string_view name) {
    const auto is_forbidden = [](unsigned char letter) { return letter <= ' ' || letter == '"'; };
    return !name.empty() && name.size() <= kMaxNameBytes && std::ranges::none_of(name, is_forbidden) &&
           std::ranges::count(CommonMB::BadNameList, name) == 0;
}

Realm::Realm(UnixTime now) : Timers(now), founded(now), dice(kDiceSeed) {
    Seed();
    Feature::StartAll(*this);
}

void Realm::Seed() {
    for (const SeededLord& seeded : SeededLords()) {
        Develop(AddLord(seeded.name, seeded.portrait, Origin::kSeeded, seeded.reach), seeded.castle_level);
    }
    // Waits until all the seeded lords are developed, so that a listener finds every one of them,
    // though no alliance yet.
    for (Lord* lord : Lords()) lord->Announce(Created{});

    for (const SeededLord& seeded : SeededLords()) {
        if (!seeded.alliance) continue;
        Lord& lord = *FindLord(seeded.name);
        if (Alliance* alliance = FindAlliance(seeded.alliance)) {
            // The row order gives the posts: AldricStone founds his alliance, LadyIsolde finds one
            // member there and becomes vice chief, and BramOakheart, finding two, a plain member.
            alliance->Admit(lord, alliance->Members().size() == 1 ? Post::kViceChief : Post::kMember);
        } else {
            FoundAlliance(seeded.alliance, lord);
        }
    }
}

std::vector<Lord*> Realm::Lords() const {
    std::vector<Lord*> lords;
    for (const auto& lord : lords_) lords.push_back(lord.get());
    return lords;
}

Lord* Realm::FindLord(LordId id) const {
    return id >= kFirstLordId && id - kFirstLordId < lords_.size() ? lords_[id - kFirstLordId].get() : nullptr;
}

Lord* Realm::FindLord(std::string_view name) const {
    const auto found = std::ranges::find(lords_, name, &Lord::name);
    return found == lords_.end() ? nullptr : found->get();
}

Lord* Realm::LordAt(Tile tile) const {
    const auto found = std::ranges::find(lords_, tile, &Lord::position);
    return found == lords_.end() ? nullptr : found->get();
}

Lord& Realm::AddLord(std::string name, uint32_t portrait, Origin origin, uint32_t reach) {
    const Tile position = FreeTileNear(kHeartland, reach);
    // The size is read before the list grows, so the first lord gets 1001 and FindLord can go from
    // id to place by subtraction.
    Lord& lord = *lords_.emplace_back(std::make_unique<Lord>(*this, kFirstLordId + lords_.size(), origin));
    lord.name = std::move(name);
    lord.portrait = portrait;
    lord.position = position;
    lord.last_login = Now();
    lord.last_logout = Now();
    return lord;
}

Lord& Realm::CreateLord(std::string name, uint32_t portrait, Origin origin) {
    Lord& lord = AddLord(std::move(name), portrait, origin, kPlayerReach);
    if (origin == Origin::kNew) {
        StartAsNewcomer(lord);
    } else {
        StartAsVeteran(lord);
    }
    lord.Announce(Created{});
    return lord;
}

std::vector<Alliance*> Realm::Alliances() const {
    std::vector<Alliance*> alliances;
    for (const auto& [id, alliance] : alliances_) alliances.push_back(alliance.get());
    return alliances;
}

Alliance* Realm::FindAlliance(AllianceId id) const {
    const auto found = alliances_.find(id);
    return found == alliances_.end() ? nullptr : found->second.get();
}

Alliance* Realm::FindAlliance(std::string_view name) const {
    for (const auto& [id, alliance] : alliances_) {
        if (alliance->name == name) return alliance.get();
    }
    return nullptr;
}

Alliance& Realm::FoundAlliance(std::string name, Lord& chief) {
    const AllianceId id = NewId();
    Alliance& alliance = *(alliances_[id] = std::make_unique<Alliance>(id, std::move(name)));
    alliance.Admit(chief, Post::kChief);
    return alliance;
}

void Realm::Dissolve(Alliance& alliance) {
    // Copied because erase destroys the alliance that holds it. The members are released first,
    // lest they keep a pointer to it.
    const AllianceId id = alliance.id;
    for (Lord* member : alliance.Members()) alliance.Release(*member);
    alliances_.erase(id);
}

bool Realm::IsFree(Tile tile) const {
    const auto is_inland = [](uint32_t coordinate) { return coordinate > 0 && coordinate < kWorldSize - 1; };
    return is_inland(tile.x) && is_inland(tile.y) && !taken_tiles.contains(tile) && !LordAt(tile);
}

Tile Realm::FreeTileNear(Tile centre, uint32_t reach) {
    constexpr uint32_t kTriesPerReach = 16;
    for (uint32_t tries = 0;; ++tries) {
        // With a reach of 2, tries 0 to 15 use a span of 2 and tries 16 to 31 a span of 3. Only a
        // free tile ends the loop, so the world must have one.
        const uint32_t span = std::min(reach + tries / kTriesPerReach, kWorldSize);
        const auto near = [&](uint32_t middle) {
            middle = std::min(middle, kWorldSize);
            // With middle 1 and span 2, a draw of 0 gives 4294967295, which IsFree refuses, while
            // a draw of 3 wraps back to 2.
            return middle - span + dice.Between(0, 2 * span);  // what wraps around is not free
        };
        const Tile tile{near(centre.x), near(centre.y)};
        if (IsFree(tile)) return tile;
    }
}

void Realm::AdvanceTo(UnixTime time) {
    while (RunNext(time)) {
    }
}

}  // namespace ostrevan::realm
