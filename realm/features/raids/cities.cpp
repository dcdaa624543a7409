// Holy cities, pegasus cities, dark cities and the alliances' castles.

#include <algorithm>

#include "realm/core/feature.h"
#include "realm/features/raids/targets.h"
#include "realm/features/rank_events.h"
#include "tables/alliance_event_tables.h"
#include "tables/item_kinds.h"
#include "tables/reward_text.h"

namespace ostrevan::realm {
namespace {

constexpr int32_t kNoSuchTarget = -1;
// The answer to a lord who would relieve a castle whose prosperity is still below its cap.
constexpr int32_t kCastleNotReady = -6;
// Three hours: a fallen holy city is followed by another of the same level after that time.
constexpr Seconds kHolyCityRefresh = kDay / 8;
constexpr uint32_t kMedalsPerProsperity = 2;
constexpr uint32_t kProsperityPerLevel = 100;

// Lists one kind of city for whichever request carries nPage3 and nPageSize4. GetDarkCities calls
// it too and then rebuilds the head of the page.
template <TileKind Kind, class Request>
TargetPage GetCities(Lord& lord, const Request& request) {
    return ListTargets(lord.realm, Kind, request.nPage3, request.nPageSize4);
}

// Looking a city up through AskedTarget also creates its guard if nobody has asked about that site
// before, so the force and units in the reply are those that an attack would meet.
template <TileKind Kind, class Request>
GuardedCity GetCity(Lord& lord, const Request& request) {
    const Target* city = AskedTarget(lord, request, Kind);
    if (!city) return Refuse(kNoSuchTarget);
    return {Describe<GuardedDetail>(*city), city->Units()};
}

// The loot is worked out first because RemoveTarget erases the record that `city` refers to.
// Nothing may read `city` after that call.
std::vector<LootUnit> HolyCityFalls(Lord& winner, Target& city) {
    const HolyCityInfo& info = ZelCmn::GetHolyCityInfo(city.level);
    std::vector<LootUnit> loot = ParseRewardsByTypeID(info.RewardStr);
    loot.push_back({LOOT_TYPE::GRAIL, 0, static_cast<int32_t>(info.GrailNum)});
    RemoveTarget(winner.realm, city, kHolyCityRefresh);
    return loot;
}

MarchStartReply StormHolyCity(Lord& lord, CTS_GAMECMD_START_COMBAT_CUP_WAR_T& request) {
    KeepArmy(request.nArmyData6);
    // The empty medal means that damage alone earns nothing here: Arrive neither records nor pays
    // medals, and the loot comes from HolyCityFalls when the battle is won.
    const Raid raid{EventId::HolyGrailWar, TileKind::kHolyCity, COMBAT_TYPE::combat_type_cup_war, {}, HolyCityFalls};
    return StartRaid(lord, raid, {request.nPosX3, request.nPosY4}, request.nArmyData6);
}

STC_GAMECMD_WORLD_MONSTER_GET_STATUS_T GetPegasusStatus(Lord& lord, const CTS_GAMECMD_WORLD_MONSTER_GET_STATUS_T&) {
    return {.nEndLeftTime2 = SecondsLeft(lord.realm, EventId::PegasusLegend)};
}

// One horn for each level, so a level 3 city yields 3. The horns are counted before RemoveTarget
// ends the life of `city`.
std::vector<LootUnit> PegasusCityFalls(Lord& winner, Target& city) {
    const LootUnit horns{LOOT_TYPE::ITEM, ItemExcelID::NORMAL_PEGASUS_HORN, static_cast<int32_t>(city.level)};
    RemoveTarget(winner.realm, city, CommonMB::PegasusRefreshTime);
    return {horns};
}

MarchStartReply StormPegasusCity(Lord& lord, CTS_GAMECMD_START_COMBAT_WORLD_MONSTER_T& request) {
    KeepArmy(request.nArmyData6);
    const Raid raid{
        EventId::PegasusLegend, TileKind::kPegasusCity, COMBAT_TYPE::combat_type_world_monster, {}, PegasusCityFalls};
    return StartRaid(lord, raid, {request.nPosX3, request.nPosY4}, request.nArmyData6);
}

// Built when it is first needed.
Target& CastleOf(Realm& realm, const Alliance& alliance) {
    Target* castle = TargetOf(realm, alliance, TileKind::kAllianceCastle);
    return castle ? *castle : PlaceTarget(realm, TileKind::kAllianceCastle, 1, alliance.id);
}

// Grows with the castle's own level, which has no upper limit: 100 at level 1, 600 at level 6.
uint32_t CapOf(const Target& castle) { return kProsperityPerLevel * castle.level; }
// Donated shares may add up to more than the cap, because the last city to fall is credited in
// full. The excess is hidden here, and IsBesieged relies on that to compare for equality.
uint32_t ProsperityOf(const Target& castle) { return std::min(SumOf(castle.prosperity), CapOf(castle)); }
bool IsBesieged(const Target& castle) { return ProsperityOf(castle) == CapOf(castle); }
// A castle's level can pass kTopTargetLevel but its guard cannot, so a level 7 castle reports an
// army of level 5. PostGuard applies the same upper limit.
uint32_t ArmyLevelAt(const Target& castle) { return std::min(castle.level, kTopTargetLevel); }

// Asking can change the map: for a lord in an alliance that has no castle yet, CastleOf places
// one, so that the reply has a position to give.
STC_GAMECMD_BLACK_KNIGHT_GET_STATUS_T GetDarkStatus(Lord& lord, const CTS_GAMECMD_BLACK_KNIGHT_GET_STATUS_T&) {
    STC_GAMECMD_BLACK_KNIGHT_GET_STATUS_T status{
        .nScore2 = ScoreOf(lord, EventId::DarkKnight),
        .nEndLeftTime3 = SecondsLeft(lord.realm, EventId::DarkKnight),
        .nCityNum4 = static_cast<uint32_t>(TilesOf(lord.realm, TileKind::kDarkKnightCity).size())};
    // Without an alliance the lord still learns his score, the time left and the number of cities.
    // The castle's fields keep their initial values.
    if (!lord.alliance) return status;
    const Target& castle = CastleOf(lord.realm, *lord.alliance);
    status.nLevel5 = castle.level;
    status.nDev6 = ProsperityOf(castle);
    status.nMaxDev7 = CapOf(castle);
    status.nTotalDev8 = ScoreOf(lord.realm, *lord.alliance, EventId::DarkKnight);
    status.nCastlePosX9 = castle.tile.x;
    status.nCastlePosY10 = castle.tile.y;
    status.nStatus11 = IsBesieged(castle);
    status.nCastleArmyLevel12 = ArmyLevelAt(castle);
    return status;
}

DarkCityPage GetDarkCities(Lord& lord, const CTS_GAMECMD_BLACK_KNIGHT_GET_CITY_LIST_T& request) {
    const TargetPage page = GetCities<TileKind::kDarkKnightCity>(lord, request);
    return {{.nTotalNum2 = page.head.nTotalNum2, .nDevScoreRatio3 = kMedalsPerProsperity}, page.units};
}

DarkCity GetDarkCity(Lord& lord, const CTS_GAMECMD_BLACK_KNIGHT_GET_CITY_T& request) {
    const Target* city = AskedTarget(lord, request, TileKind::kDarkKnightCity);
    if (!city) return Refuse(kNoSuchTarget);
    DarkCity reply{Describe<DarkCity::Head>(*city), city->Units()};
    reply.head.nDevScoreRatio9 = kMedalsPerProsperity;
    return reply;
}

// Pays the winner and feeds his alliance's castle with the same figure from the city's table row.
// That figure is read before RemoveTarget, since `city` is gone afterwards.
std::vector<LootUnit> DarkCityFalls(Lord& winner, Target& city) {
    const uint32_t prosperity = ZelCmn::GetDarkKnightCityInfo(city.level).Prospority;
    RemoveTarget(winner.realm, city, CommonMB::DarkCityRefreshTime);
    // StormDarkCity required an alliance when the army set out, but the lord may have none by the
    // time it wins. He then keeps the loot and no castle gains.
    if (winner.alliance) {
        Target& castle = CastleOf(winner.realm, *winner.alliance);
        // Credited to the lord in full, even past the cap: a level 1 castle at 90 that receives 30
        // stores 120, while ProsperityOf reports 100.
        castle.prosperity.Add(winner.id, prosperity);
        // Attackable reads this flag and not the prosperity, so it has to be brought up to date
        // whenever prosperity is added, or a full castle could not be fought over.
        SiteAt(winner.realm, castle.tile)->flagged = IsBesieged(castle);
    }
    // A city worth 30 prosperity gives 60 medals and shows 30 prosperity in the loot.
    return {{LOOT_TYPE::DARK_MEDAL, 0, static_cast<int32_t>(prosperity * kMedalsPerProsperity)},
            {LOOT_TYPE::PROSPERITY, 0, static_cast<int32_t>(prosperity)}};
}

MarchStartReply StormDarkCity(Lord& lord, CTS_GAMECMD_START_COMBAT_BLACK_KNIGHT_CITY_T& request) {
    KeepArmy(request.nArmyData6);
    if (!lord.alliance) return Refuse(START_MARCH_RST::RST_NO_GUILD);
    // Once the castle is full, more prosperity would be of no use until the siege is lifted, so no
    // new army sets out. Armies already on the march are not stopped by this check.
    if (IsBesieged(CastleOf(lord.realm, *lord.alliance))) return Refuse(START_MARCH_RST::RST_CASTLE_READY);
    const Raid raid{
        EventId::DarkKnight, TileKind::kDarkKnightCity, COMBAT_TYPE::combat_type_black_knight_city, {}, DarkCityFalls};
    return StartRaid(lord, raid, {request.nPosX3, request.nPosY4}, request.nArmyData6);
}

// Any lord may look at any castle. Its guard is listed only while it is besieged; before that the
// reply gives the army's level but no units and leaves the status at its initial value.
AllianceCastle GetCastle(Lord& lord, const CTS_GAMECMD_BLACK_KNIGHT_GET_CASTLE_T& request) {
    const Target* castle = AskedTarget(lord, request, TileKind::kAllianceCastle);
    if (!castle) return Refuse(kNoSuchTarget);
    const Alliance* owner = lord.realm.FindAlliance(castle->owner);
    AllianceCastle reply{Describe<AllianceCastle::Head>(*castle)};
    // The castle stores its owner's id, which may no longer lead to an alliance.
    reply.head.szName3 = owner ? owner->name : std::string("Abandoned");
    reply.head.nDev10 = ProsperityOf(*castle);
    reply.head.nMaxDev11 = CapOf(*castle);
    reply.head.nCastleArmyLevel12 = ArmyLevelAt(*castle);
    if (IsBesieged(*castle)) {
        reply.head.nStatus9 = CastleStatus::status_ready;
        reply.units = castle->Units();
    }
    return reply;
}

// Ranks the lords by medals won at the castle's present level, because PostGuard clears them each
// time a siege is lifted.
EventRankPage GetSiegeRanks(Lord& lord, const CTS_GAMECMD_BLACK_KNIGHT_CASTLE_GET_RANK_PLAYER_T& request) {
    const Target* castle = AskedTarget(lord, request, TileKind::kAllianceCastle);
    if (!castle) return Refuse(kNoSuchTarget);
    return PageOfLords(lord.realm, castle->medals, request.nPage5, request.nPageSize6);
}

ProsperityPage GetProsperityRanks(Lord& lord, const CTS_GAMECMD_BLACK_KNIGHT_GET_RANK_STAGE_DEV_T& request) {
    const Target* castle = AskedTarget(lord, request, TileKind::kAllianceCastle);
    if (!castle) return Refuse(kNoSuchTarget);
    // The rows show what each lord brought, without the cap, so together they may exceed the
    // prosperity that GetCastle reports.
    const EventRankPage lords = PageOfLords(lord.realm, castle->prosperity, request.nPage5, request.nPageSize6);
    ProsperityPage page{{.nTotalNum2 = lords.head.nTotalNum2}};
    for (const EventRankUnit& row : lords.units) page.units.push_back({row.nRank1, row.nID2, row.nScore3, row.szName5});
    return page;
}

// A castle is not removed when its attackers are beaten: it stays on its tile, one level higher.
// There is no loot for the victory itself, as the winner has already been paid medals for his
// damage in Arrive.
std::vector<LootUnit> SiegeIsLifted(Lord& winner, Target& castle) {
    // This also clears the prosperity and the medals, so the castle starts from 0 towards a higher
    // cap: after level 1 is relieved, 200 are needed.
    PostGuard(castle, castle.level + 1);
    Site& site = *SiteAt(winner.realm, castle.tile);
    // The site keeps a level of its own, from which TargetAt would build a new record, so the two
    // must agree.
    site.level = castle.level;
    site.flagged = false;
    return {};
}

MarchStartReply RelieveCastle(Lord& lord, CTS_GAMECMD_START_COMBAT_BLACK_KNIGHT_CASTLE_T& request) {
    KeepArmy(request.nArmyData6);
    if (!lord.alliance) return Refuse(START_MARCH_RST::RST_NO_GUILD);
    const Target* castle = AskedTarget(lord, request, TileKind::kAllianceCastle);
    // A missing castle is let through on purpose of the reply code: StartRaid refuses it as a
    // target that does not exist.
    if (castle && !IsBesieged(*castle)) return Refuse(kCastleNotReady);
    const Raid raid{EventId::DarkKnight, TileKind::kAllianceCastle, COMBAT_TYPE::combat_type_black_knight_castle,
                    LOOT_TYPE::DARK_MEDAL, SiegeIsLifted};
    return StartRaid(lord, raid, {request.nPosX3, request.nPosY4}, request.nArmyData6);
}

// The templates are given their request types here, since nothing in the list would let the
// compiler deduce them.
const Feature kRaidedCities("raided cities",
                            {GetCities<TileKind::kHolyCity, CTS_GAMECMD_CUP_WAR_GET_CITY_LIST_T>,
                             GetCity<TileKind::kHolyCity, CTS_GAMECMD_CUP_WAR_GET_CITY_T>, StormHolyCity,
                             GetPegasusStatus,
                             GetCities<TileKind::kPegasusCity, CTS_GAMECMD_WORLD_MONSTER_GET_CITY_LIST_T>,
                             GetCity<TileKind::kPegasusCity, CTS_GAMECMD_WORLD_MONSTER_GET_CITY_T>, StormPegasusCity,
                             GetDarkStatus, GetDarkCities, GetDarkCity, StormDarkCity, GetCastle, GetSiegeRanks,
                             GetProsperityRanks, RelieveCastle});

}  // namespace

}  // namespace ostrevan::realm
