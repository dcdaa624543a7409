// The alliance war: a grid of areas east of the heartland, each a main castle and two outer ones. An area belongs to
// the alliance whose armies stand in its main castle; when the last has left, its garrison is back.

#include <fmt/format.h>

#include <algorithm>

#include "realm/core/feature.h"
#include "realm/features/marches/marches.h"
#include "realm/features/rank_events.h"
#include "realm/features/world_map.h"
#include "records/alliance_war_records.h"
#include "tables/alliance_event_tables.h"

namespace ostrevan::realm {
namespace {

using enum COMBAT_TYPE;
using enum COMBAT_RST;
using enum GAME_MSG;

constexpr EventId kWar = EventId::AllianceWar;
constexpr uint32_t kGrid = 4;
constexpr uint32_t kStars[kGrid][kGrid] = {{1, 1, 2, 1}, {1, 3, 4, 2}, {2, 3, 3, 1}, {1, 2, 1, 1}};
// Area numbers count from 1, row by row, so SeedHolders subtracts 1: number 10 is slot 9, which is
// row 2, column 1, with 3 stars.
constexpr uint32_t kSeededAreas[] = {4, 10, 13};
constexpr Tile kCorner{kHeartland.x + 16, kHeartland.y - 8};
constexpr uint32_t kAreaTiles = 5;
// LayOut takes the first place for the main castle, and Area::owner() reads the first castle, so
// this order matters.
constexpr Tile kCastlePlaces[] = {{1, 0}, {0, 2}, {2, 2}};  // within an area, the main castle first
constexpr Seconds kAward = 60;
constexpr Seconds kRound = 2 * 60 * 60;
constexpr uint32_t kTurnedAway = 1;

// An army at a post in a castle. The medals are those earned since it settled there: Settle starts
// a new station at 0, while ChangePosition carries them along.
struct Station {
    Lord* lord = nullptr;
    March* march = nullptr;  // null for a seeded lord's levy, which is not of his roster and earns nothing
    Stacks levy{};
    uint32_t medals = 0;

    const Stacks& army() const { return march ? march->army : levy; }
};

struct Area;

// Positions run from 1 to kWarPositions. `area` points into Battlefield::areas, so an area must
// not be moved once its castles are laid out.
struct Castle {
    Area* area = nullptr;
    Tile tile;
    bool is_main = false;
    std::map<uint32_t, Station> stations{};  // by position
};

// One cell of the grid. `garrison` is what is left of the garrison's troops: Storm writes their
// survivors back, and Vacate brings them to full strength again.
struct Area {
    uint32_t row = 0;
    uint32_t column = 0;
    std::vector<Castle> castles{};
    Stacks garrison{};

    uint32_t stars() const { return kStars[row][column]; }
    uint32_t number() const { return WarAreaNumber(row, column, kGrid); }
    // Whoever holds the first station speaks for the area, since all its stations belong to one
    // alliance: Arrive lets in allies of the owner, or a conqueror after the old holders are gone.
    // Null while the garrison holds the main castle.
    Alliance* owner() const {
        const auto& holders = castles.front().stations;
        return holders.empty() ? nullptr : holders.begin()->second.lord->alliance;
    }
};

struct Battlefield {
    std::array<Area, kGrid * kGrid> areas;
    UnixTime next_award = 0;  // 0 until it is laid out
};

// The areas for which an alliance's quests have paid in a round.
struct Quests {
    uint32_t round = 0;
    std::vector<GuildWarQuestAreaLog> done;
};

Battlefield& FieldOf(Realm& realm);

// Null when no castle has that tile, and also whenever the war is not running, even though the
// castles are laid out. The pointer stays good, as the castles are made once and not moved
// afterwards.
Castle* CastleAt(Realm& realm, Tile tile) {
    if (!IsRunning(realm, kWar)) return nullptr;
    for (Area& area : FieldOf(realm).areas) {
        const auto castle = std::ranges::find(area.castles, tile, &Castle::tile);
        if (castle != area.castles.end()) return &*castle;
    }
    return nullptr;
}

// 0 if he has none there.
uint32_t PositionOf(const Castle& castle, const Lord& lord) {
    for (const auto& [position, station] : castle.stations) {
        if (station.lord == &lord) return position;
    }
    return 0;
}

bool StandsIn(const Area& area, const Lord& lord) {
    return std::ranges::any_of(area.castles, [&](const Castle& castle) { return PositionOf(castle, lord) != 0; });
}

// Position 0 is not free: SetOut and Arrive read it as an attack.
bool IsFree(const Castle& castle, uint32_t position) {
    return position >= 1 && position <= kWarPositions && !castle.stations.contains(position);
}

// Settled armies also have the defend type, so the leg tells those on their way from those in
// place.
bool IsUnderWay(const March& march) {
    return march.Is(combat_type_guild_war, Leg::kOutward) || march.Is(combat_type_guild_war_defend, Leg::kOutward);
}

Army GarrisonOf(const Area& area) { return ArmyOf("Garrison", ZelCmn::GetAllianceWarMainCastleInfo(area.stars())); }

std::string NameOf(const Castle& castle) {
    const AllianceWarMapClassInfo& info = ZelCmn::GetAllianceWarMapClassInfo(castle.area->stars());
    return castle.is_main ? info.MainCastleName : info.SubCastleName;
}

// A minute's medals for a station there.
uint32_t MedalsOf(const Castle& castle) {
    const AllianceWarMapClassInfo& info = ZelCmn::GetAllianceWarMapClassInfo(castle.area->stars());
    return castle.is_main ? info.MainCastleProduce : info.SubCastleProduce;
}

void Tell(const Alliance* alliance, GAME_MSG notice, const auto&... parts) {
    if (!alliance) return;
    for (Lord* member : alliance->Members()) member->Push(notice, parts...);
}

// Quests and medals.

Quests& QuestsOf(Realm& realm, Alliance& alliance, UnixTime time) {
    Quests& quests = alliance.State<Quests>();
    // Rounds are counted from the founding: 7300 seconds after it, 7300 / 7200 gives round 1. The
    // first look in a new round empties the list, so the quests can pay again. `time` is passed in
    // because Award catches up on minutes that are already past.
    const uint32_t round = (time - realm.founded) / kRound;
    if (quests.round != round) quests = {round, {}};
    return quests;
}

std::vector<GuildWarQuestAreaLog> AreasHeld(Realm& realm, const Alliance& alliance, uint32_t stars) {
    std::vector<GuildWarQuestAreaLog> held;
    for (const Area& area : FieldOf(realm).areas) {
        if (area.owner() == &alliance && area.stars() == stars) held.push_back({stars, area.row, area.column});
    }
    return held;
}

bool IsDone(const Quests& quests, uint32_t stars) {
    return std::ranges::count(quests.done, stars, &GuildWarQuestAreaLog::nClass1) > 0;
}

// Pays every member once the alliance holds enough areas with the quest's stars. It may be called
// repeatedly, as a star count already in the log is skipped until the next round.
void PayQuests(Realm& realm, Alliance& alliance, UnixTime time) {
    Quests& quests = QuestsOf(realm, alliance, time);
    for (const AllianceWarQuestInfo& quest : CommonMB::AllianceWarQuestInfo_List) {
        if (quest.MapClass != kGrid || IsDone(quests, quest.QuestStar)) continue;
        const auto held = AreasHeld(realm, alliance, quest.QuestStar);
        if (held.size() < quest.OccupyNum) continue;
        quests.done.insert(quests.done.end(), held.begin(), held.end());
        for (Lord* member : alliance.Members()) AddScore(*member, kWar, quest.MedalNum);
    }
}

// The medals of the minutes from `first` on, which found the same castles held.
void Award(Realm& realm, UnixTime first, uint32_t minutes) {
    Battlefield& field = FieldOf(realm);
    // With `first` at 1000 and 3 minutes, awards fall at 1000, 1060 and 1120, and the next is due
    // at 1180.
    field.next_award = first + minutes * kAward;
    // The stations are gathered once, since nothing in the loop below adds or removes any, and map
    // nodes keep their addresses.
    std::vector<std::pair<Station*, uint32_t>> held;
    for (Area& area : field.areas) {
        for (Castle& castle : area.castles) {
            for (auto& [position, station] : castle.stations) {
                if (station.march) held.emplace_back(&station, MedalsOf(castle));
            }
        }
    }
    for (uint32_t minute = 0; minute < minutes && !held.empty(); ++minute) {
        for (const auto& [station, medals] : held) {
            station->medals += medals;
            AddScore(*station->lord, kWar, medals);
            // Asked at each minute's own time, because a stretch being caught up may cross into a
            // new round, in which areas still held pay again.
            PayQuests(realm, *station->lord->alliance, first + minute * kAward);
        }
    }
}

// Taking and leaving castles.

void ShowOwner(Realm& realm, const Area& area) {
    for (const Castle& castle : area.castles) SiteAt(realm, castle.tile)->flagged = !castle.stations.empty();
    for (Lord* lord : realm.Lords()) lord->Push(GAMECMD_GUILD_WAR_CITY_CHANGE_NOTICE_ALL);
}

void TurnOut(const Station& station) {
    if (!station.march) return;
    station.lord->Push(GAMECMD_GUILD_WAR_STATION_RECALL, MarchEventNotice{station.march->id});
    SendHome(*station.march);
}

// Empties the whole area, outer castles too, and restores the garrison. Each map is emptied before
// its armies are sent home, so no castle still points to a march that is leaving.
void Vacate(Area& area) {
    for (Castle& castle : area.castles) {
        for (const auto& [position, station] : std::exchange(castle.stations, {})) TurnOut(station);
    }
    area.garrison = GarrisonOf(area).stacks;
}

void Leave(Realm& realm, Castle& castle, uint32_t position) {
    TurnOut(castle.stations.at(position));
    castle.stations.erase(position);
    // Losing the last army in the main castle loses the area: with one army there and two in the
    // outer castles, recalling the one sends the other two home as well.
    if (castle.is_main && castle.stations.empty()) Vacate(*castle.area);
    ShowOwner(realm, *castle.area);
}

void Settle(March& march, Castle& castle, uint32_t position) {
    march.type = combat_type_guild_war_defend;
    march.listing = {.nType2 = castle.is_main, .nLoad10 = castle.area->number(), .nCombatType11 = march.type};
    Stay(march);
    castle.stations[position] = {march.lord, &march};
    // The station must be entered first, or owner() would not yet count this area for the quests.
    PayQuests(march.realm(), *march.lord->alliance, march.realm().Now());
    ShowOwner(march.realm(), *castle.area);
}

bool Overcomes(March& march, Station& station) {
    Battle battle = station.march ? Attack(march, combat_type_guild_war_pvp, *station.march)
                                  : Attack(march, combat_type_guild_war_pvp, ArmyOf(*station.lord, station.levy));
    // A levy has no march to carry its losses, so the survivors are written back for the next
    // attacker to meet.
    if (!station.march) station.levy = battle.defender.survivors;
    Report(march.realm(), battle);
    return battle.won();
}

// Against the garrison, or against the defenders one after another from the last position.
bool Storm(March& march, Castle& castle) {
    if (castle.stations.empty()) {
        Army garrison = GarrisonOf(*castle.area);
        garrison.stacks = castle.area->garrison;
        Battle battle = Attack(march, combat_type_guild_war, garrison);
        // Survivors remain for the next attacker, so several attacks can wear a garrison down.
        castle.area->garrison = battle.defender.survivors;
        Report(march.realm(), battle);
        return battle.won();
    }
    while (!castle.stations.empty()) {
        // With positions 1, 2 and 5 held, the attacker meets 5, 2 and then 1. Losing to 2 still
        // leaves 5 vacated; beating 1 empties the castle, and Leave then clears the outer castles
        // and restores the garrison.
        auto& [position, station] = *castle.stations.rbegin();
        if (!Overcomes(march, station)) return false;
        Leave(march.realm(), castle, uint32_t{position});
    }
    return true;
}

// The castle, the alliance and the owner are looked up again, since the war may have ended or the
// area changed hands on the way. An attack that finds his own alliance already in possession, or a
// reinforcement that finds its position taken, is turned away.
void Arrive(March& march, uint32_t position) {
    Lord& lord = *march.lord;
    Castle* castle = CastleAt(lord.realm, march.target);
    // Read before Storm, which may drive the owner out; the alliance that was attacked is the one
    // told of the result.
    const Alliance* owner = castle ? castle->area->owner() : nullptr;
    STC_GAMECMD_COMBAT_RESULT_GUILD_WAR_T result{march.id, lord.id, 0, combat_result_none, kTurnedAway};
    if (castle && lord.alliance && owner == lord.alliance && IsFree(*castle, position)) {
        result.nNoCombatReason5 = 0;
        Settle(march, *castle, position);
    } else if (castle && lord.alliance && owner != lord.alliance && position == 0) {
        const bool won = Storm(march, *castle);
        result.nCombatResult4 = won ? combat_result_win : combat_result_lose;
        if (won) Settle(march, *castle, 1);
        Tell(owner, GAMECMD_COMBAT_RESULT_GUILD_WAR, result);
    }
    // Settle has taken the march off its outward leg, so this sends home the beaten and those
    // turned away.
    if (march.leg == Leg::kOutward) SendHome(march);
    lord.Push(GAMECMD_COMBAT_RESULT_GUILD_WAR, result);
}

// Position 0 asks for an attack, which must go for the main castle of an area his alliance does
// not hold. Any other position reinforces a castle in an area it does hold.
MarchStartReply SetOut(Lord& lord, CTS_GAMECMD_START_COMBAT_GUILD_WAR_T& request) {
    KeepArmy(request.nArmyData7);
    using enum START_MARCH_RST;
    const uint32_t position = request.nPosition5;
    const bool attacks = position == 0;
    const Castle* castle = CastleAt(lord.realm, {request.nPosX3, request.nPosY4});
    if (!castle) return Refuse(RST_OBJ_NOT_EXIST);
    if (!lord.alliance) return Refuse(RST_NO_GUILD);
    const Area& area = *castle->area;
    const bool own = area.owner() == lord.alliance;
    if (!attacks && !own) return Refuse(RST_NOT_YOUR_GUILD);
    // CastleAt cannot be null here: it has just found the request's castle, so the war is running,
    // and these marches were sent to castles.
    const auto bound_there = [&](const March& march) {
        return march.lord == &lord && IsUnderWay(march) && CastleAt(lord.realm, march.target)->area == &area;
    };
    if (StandsIn(area, lord) || FindMarch(lord.realm, bound_there)) return Refuse(RST_ALREADY_IN_AREA);
    if (attacks ? own || !castle->is_main : !IsFree(*castle, position)) return Refuse(RST_ERR_ARMY_POSITION);

    const COMBAT_TYPE type = attacks ? combat_type_guild_war : combat_type_guild_war_defend;
    const MarchStartReply reply = Launch({&lord, type, castle->tile, NameOf(*castle)}, request.nArmyData7,
                                         [position](March& march) { Arrive(march, position); });
    if (attacks && reply.nRst1 == RST_OK) Tell(area.owner(), GAMECMD_GUILD_WAR_ATTACK_NOTICE);
    return reply;
}

// PositionOf finds only his own station, so he cannot vacate another's. Leaving the last post in
// the main castle gives up the area.
STC_GAMECMD_GUILD_WAR_FREE_POSITION_T FreePosition(Lord& lord, const CTS_GAMECMD_GUILD_WAR_FREE_POSITION_T& request) {
    Castle* castle = CastleAt(lord.realm, {request.nPosX3, request.nPosY4});
    const uint32_t position = castle ? PositionOf(*castle, lord) : 0;
    if (position == 0) return Refuse(STC_GAMECMD_GUILD_WAR_FREE_POSITION_T::enum_rst::NOT_EXISTS);
    Leave(lord.realm, *castle, position);
    return {};
}

STC_GAMECMD_GUILD_WAR_CHANGE_POSITION_T ChangePosition(Lord& lord,
                                                       const CTS_GAMECMD_GUILD_WAR_CHANGE_POSITION_T& request) {
    using enum STC_GAMECMD_GUILD_WAR_CHANGE_POSITION_T::enum_rst;
    Castle* castle = CastleAt(lord.realm, {request.nPosX3, request.nPosY4});
    const uint32_t from = castle ? PositionOf(*castle, lord) : 0;
    const bool moves = from != 0 && IsFree(*castle, request.nPosition5);
    // Extracted first and then entered under the new key, the station keeps its army and medals.
    // The target is known to be free, and he stays in the same castle.
    if (moves) castle->stations[request.nPosition5] = castle->stations.extract(from).mapped();
    return {moves ? RST_OK : INVALID_POSITION, request.nPosX3, request.nPosY4};
}

// Looking.

STC_GAMECMD_GUILD_WAR_GET_STATUS_T GetStatus(Lord& lord, const CTS_GAMECMD_GUILD_WAR_GET_STATUS_T&) {
    Realm& realm = lord.realm;
    const Seconds left = SecondsLeft(realm, kWar);
    // At 7300 seconds after the founding, 100 seconds of the round are gone and 7100 are left. The
    // reply caps this at the time left in the war.
    const Seconds round_left = kRound - (realm.Now() - realm.founded) % kRound;
    return {0, ScoreOf(lord, kWar), left, std::min(left, round_left), realm.Until(FieldOf(realm).next_award), kAward};
}

STC_GAMECMD_GUILD_WAR_GET_SCORE_T GetScore(Lord& lord, const CTS_GAMECMD_GUILD_WAR_GET_SCORE_T&) {
    return {0, ScoreOf(lord, kWar), IsRunning(lord.realm, kWar)};
}

WarAreaList GetMap(Lord& lord, const CTS_GAMECMD_GUILD_WAR_GET_MAP_T&) {
    WarAreaList reply;
    for (const Area& area : FieldOf(lord.realm).areas) {
        const Alliance* owner = area.owner();
        reply.units.push_back({owner ? owner->id : 0, area.row, area.column, area.stars(), owner ? owner->name : ""});
    }
    return reply;
}

WarCastleList GetArea(Lord& lord, const CTS_GAMECMD_GUILD_WAR_GET_AREA_T& request) {
    using enum GuildWarCity::status_type;
    if (request.nRow3 >= kGrid || request.nCol4 >= kGrid) return Refuse(GUILD_WAR_RST::RST_ACTIVITY_CLOSED);
    const Area& area = FieldOf(lord.realm).areas[request.nRow3 * kGrid + request.nCol4];
    WarCastleList reply;
    for (const Castle& castle : area.castles) {
        reply.units.push_back({castle.tile.x, castle.tile.y, area.owner() ? area.owner()->id : 0, area.stars(),
                               castle.is_main, castle.stations.empty() ? status_idle : status_occupied});
    }
    return reply;
}

WarDefenderList GetDefenders(Lord& lord, const CTS_GAMECMD_GUILD_WAR_GET_DEFENDER_LIST_T& request) {
    const Castle* castle = CastleAt(lord.realm, {request.nPosX3, request.nPosY4});
    if (!castle) return Refuse(GUILD_WAR_RST::RST_ACTIVITY_CLOSED);
    const Area& area = *castle->area;
    const Alliance* owner = area.owner();
    WarDefenderList reply{{{},
                           request.nPosX3,
                           request.nPosY4,
                           lord.realm.Until(FieldOf(lord.realm).next_award),
                           owner ? owner->id : 0,
                           owner ? owner->name : "",
                           area.stars(),
                           castle->is_main,
                           area.number()}};
    for (const auto& [position, station] : castle->stations) {
        const Lord& holder = *station.lord;
        reply.units.push_back(
            {holder.id, holder.name, holder.portrait, position, ForceOf(holder, station.army()), station.medals});
    }
    return reply;
}

WarDefenderArmy GetDefenderArmy(Lord& lord, const CTS_GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_T& request) {
    const Castle* castle = CastleAt(lord.realm, {request.nPosX3, request.nPosY4});
    if (!castle || !castle->stations.contains(request.nPosition5)) return Refuse(GUILD_WAR_RST::RST_ACTIVITY_CLOSED);
    const Station& station = castle->stations.at(request.nPosition5);
    const Lord& holder = *station.lord;
    return {{{},
             request.nPosX3,
             request.nPosY4,
             request.nPosition5,
             holder.id,
             ForceOf(holder, station.army()),
             holder.name},
            station.army()};
}

WarGarrison GetGarrison(Lord& lord, const CTS_GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_NPC_T& request) {
    const Castle* castle = CastleAt(lord.realm, {request.nPosX3, request.nPosY4});
    if (!castle) return Refuse(GUILD_WAR_RST::RST_ACTIVITY_CLOSED);
    if (!castle->stations.empty()) return Refuse(GUILD_WAR_RST::RST_CASTLE_TAKEN);
    const Area& area = *castle->area;
    Army garrison = GarrisonOf(area);
    // Takes the strength of the full garrison while putting in what is left, so that the units
    // listed below are those still standing.
    const uint32_t full = ForceOf(std::exchange(garrison.stacks, area.garrison));
    return {{{},
             request.nPosX3,
             request.nPosY4,
             area.stars(),
             area.stars(),
             castle->is_main,
             area.number(),
             ForceOf(area.garrison),
             full},
            UnitsOf(garrison)};
}

WarQuestList GetQuests(Lord& lord, const CTS_GAMECMD_GUILD_WAR_GET_QUEST_T&) {
    WarQuestList reply;
    if (!lord.alliance) return reply;
    for (const AllianceWarQuestInfo& quest : CommonMB::AllianceWarQuestInfo_List) {
        if (quest.MapClass != kGrid) continue;
        const auto held = static_cast<uint32_t>(AreasHeld(lord.realm, *lord.alliance, quest.QuestStar).size());
        const bool done = IsDone(QuestsOf(lord.realm, *lord.alliance, lord.realm.Now()), quest.QuestStar);
        // A paid quest shows its full count even if areas have since been lost, while an open one
        // shows what is held now.
        reply.units.push_back({quest.QuestStar, done ? quest.OccupyNum : held, quest.OccupyNum, quest.MedalNum, done});
    }
    return reply;
}

WarQuestAreaList GetQuestAreas(Lord& lord, const CTS_GAMECMD_GUILD_WAR_GET_QUEST_AREA_LOG_T&) {
    if (!lord.alliance) return {};
    return {.units = QuestsOf(lord.realm, *lord.alliance, lord.realm.Now()).done};
}

// The course of the war.

void SeedHolders(Realm& realm) {
    // From the last founded, so that the first, which newcomers join, has everything to win.
    std::vector<Alliance*> rivals = realm.Alliances();
    std::erase_if(rivals,
                  [](const Alliance* alliance) { return !alliance->Chief() || !alliance->Chief()->IsSeeded(); });
    for (uint32_t number : kSeededAreas) {
        if (rivals.empty()) return;
        Area& area = FieldOf(realm).areas[number - 1];
        // His levy is as strong as the area's garrison; with fewer rivals than areas, the rest
        // stay with their garrisons.
        area.castles.front().stations[1] = {rivals.back()->Chief(), nullptr, area.garrison};
        SiteAt(realm, area.castles.front().tile)->flagged = true;
        rivals.pop_back();
    }
}

void LayOut(Realm& realm, Area& area) {
    for (const Tile& place : kCastlePlaces) {
        const bool is_main = area.castles.empty();
        const Site site{.kind = TileKind::kAllianceWarCity, .level = is_main ? 1u : 2u, .number = area.number()};
        // For row 2, column 1 the main castle is tried at (232, 212). If a site cannot be placed,
        // it moves east a tile at a time, so the castle's own tile counts, not this sum.
        Tile tile{kCorner.x + area.column * kAreaTiles + place.x, kCorner.y + area.row * kAreaTiles + place.y};
        while (!PlaceSite(realm, tile, site)) ++tile.x;
        area.castles.push_back({&area, tile, is_main});
    }
    area.garrison = GarrisonOf(area).stacks;
}

Battlefield& FieldOf(Realm& realm) {
    Battlefield& field = realm.State<Battlefield>();
    if (field.next_award != 0) return field;
    // Must be set before the holders are seeded: SeedHolders calls FieldOf again, which would
    // start over without end if this were still 0.
    field.next_award = realm.Now() + kAward;
    // Set once for the realm; the check above keeps later calls from adding a second award.
    realm.Accrue(kAward, [&realm](UnixTime first, uint32_t minutes) { Award(realm, first, minutes); });
    RemoveSites(realm, TileKind::kAllianceWarCity);
    for (uint32_t slot = 0; slot < field.areas.size(); ++slot) {
        // The area gets its place in the array first, because LayOut stores its address in the
        // castles.
        field.areas[slot] = {slot / kGrid, slot % kGrid};
        LayOut(realm, field.areas[slot]);
    }
    if (IsRunning(realm, kWar)) SeedHolders(realm);
    return field;
}

// The castles are on the map before anybody can look at it.
void OnLoggedIn(Lord& lord, const LoggedIn&) { FieldOf(lord.realm); }

// Calls back a lord's armies, on the way and in place. It goes through the areas rather than
// CastleAt, which finds nothing once the war has ended.
void Withdraw(Lord& lord) {
    for (March* march :
         Marches(lord.realm, [&](const March& each) { return each.lord == &lord && IsUnderWay(each); })) {
        lord.Push(GAMECMD_GUILD_WAR_ADVANCE_RECALL, MarchKindNotice{march->id, march->type});
        SendHome(*march);
    }
    for (Area& area : lord.realm.State<Battlefield>().areas) {
        for (Castle& castle : area.castles) {
            if (const uint32_t position = PositionOf(castle, lord)) Leave(lord.realm, castle, position);
        }
    }
}

void OnLeftAlliance(Lord& lord, const LeftAlliance&) { Withdraw(lord); }

void OnEventEnded(Lord& lord, const EventEnded& deed) {
    if (deed.event == kWar) Withdraw(lord);
}

void OnEventBegan(Lord& lord, const EventBegan& deed) {
    // The first lord alone does the seeding, so it happens once however many lords are told.
    if (deed.event == kWar && &lord == lord.realm.Lords().front()) SeedHolders(lord.realm);
}

void OnThreatsAsked(Lord& lord, const WarThreatsAsked& deed) {
    for (const March* march : Marches(lord.realm, IsUnderWay)) {
        // Relies on the war running while armies are on the way, since CastleAt gives null
        // otherwise; Withdraw calls them back at the end.
        const Area& area = *CastleAt(lord.realm, march->target)->area;
        if (march->type != combat_type_guild_war || !lord.alliance || area.owner() != lord.alliance) continue;
        if (!AreAllies(lord, *march->lord)) deed.threats.push_back({ThreatOf(*march), StandsIn(area, lord)});
    }
}

// Only a recalled attack matters to the defenders; a recalled reinforcement is not reported.
void OnMarchRecalled(Lord& lord, const MarchRecalled& deed) {
    if (deed.march.type != combat_type_guild_war) return;
    Tell(CastleAt(lord.realm, deed.march.target)->area->owner(), GAMECMD_GUILD_WAR_REFRESH_DEFEND_MARCH_STATUS,
         MarchLordNotice{lord.id});
}

const Feature kAllianceWar("war", {GetStatus, GetScore, GetMap, GetArea, GetDefenders, GetDefenderArmy, GetGarrison,
                                   GetQuests, GetQuestAreas, SetOut, FreePosition, ChangePosition, OnLoggedIn,
                                   OnLeftAlliance, OnEventEnded, OnEventBegan, OnThreatsAsked, OnMarchRecalled});

}  // namespace
}  // namespace ostrevan::realm
