/*
 * Keeps the blocks of the world that were fetched last and asks the source for more as slots need
 * them. LoadUnit and Renew send requests through Ask, which queues them in mLoadingUnits;
 * ProcessMapCacheCity pairs a reply with its request and fills the unit. A unit goes from Loading
 * to Ready, or to None after a failure, until a timer drops it. A redraw of the map only marks the
 * slots, which then come back through LoadUnit and EntryAt.
 */
#include "world/map/tiled_storge_cache_data.h"

#include <algorithm>
#include <cstdlib>

#include "connection/requests.h"
#include "engine/clock.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "world/map/tile_info_wins.h"
#include "world/map/tiled_draggable_panel.h"
#include "world/map/world_map_locate.h"

namespace ostrevan {
namespace {

constexpr float kReleaseSeconds = 0.3f;
constexpr float kRetrySeconds = 2;
constexpr std::string_view kRelease = "Release";

bool IsOnMap(int32_t x, int32_t y) { return x >= 0 && x < kWorldTiles && y >= 0 && y < kWorldTiles; }
// Only cities may stand on the first and the last row.
bool IsInlandRow(uint32_t y) { return y != 0 && y != kWorldTiles - 1; }

// Null for a tile of another block.
TileEntry* EntryIn(TiledCacheUnit& unit, int64_t x, int64_t y) {
    // In 64 bits a tile before the block gives a negative column instead of wrapping round.
    const int64_t column = x - unit.tx * kBlockTiles;
    const int64_t row = y - unit.ty * kBlockTiles;
    if (column < 0 || column >= kBlockTiles || row < 0 || row >= kBlockTiles) return nullptr;
    return &unit.entries[static_cast<size_t>(row * kBlockTiles + column)];
}

void Store(TiledCacheUnit& unit, const auto& entry) {
    if (TileEntry* place = EntryIn(unit, entry.nPosX, entry.nPosY)) *place = entry;
}

// False, with the unit as it was, when the lists are cut short.
bool Fill(TiledCacheUnit& unit, const STC_GAMECMD_BROWSE_WORLD_T& head, WireReader& reader) {
    const auto cities = reader.ReadArray<SimpleCityCard>(head.nCityNum6);
    const auto resources = reader.ReadArray<WorldResSimpleInfo>(head.nResNum7);
    const auto others = reader.ReadArray<ExtTileUnit>(head.nExtTileUnitNum8);
    if (!cities || !resources || !others) return false;

    // On a tile that is named twice, a city comes before a resource, and that before anything else.
    unit.entries.fill({});
    // The weakest come first, because Store overwrites: resources and then cities replace what an
    // earlier loop put on the same tile.
    for (const ExtTileUnit& other : *others) {
        if (!IsInlandRow(other.nPosY2)) continue;
        Store(unit, TiledOtherEntry{other.nType3, other.nPosX1, other.nPosY2, static_cast<uint32_t>(other.nExtData4),
                                    static_cast<uint32_t>(other.nExtData5), static_cast<uint32_t>(other.nExtData6)});
    }
    for (const WorldResSimpleInfo& res : *resources) {
        if (!IsInlandRow(res.nPosY2)) continue;
        Store(unit, TiledResEntry{res.nType3, res.nLevel4, res.nPosX1, res.nPosY2, res.State5 == 1});
    }
    for (const SimpleCityCard& city : *cities) {
        Store(unit, TiledCityEntry{.nAccountID = city.nAccountID1,
                                   .CharName = city.szName3,
                                   .GuildName = city.szGuildName5,
                                   .level = city.CharLevel9,
                                   .nPosX = city.nPosX6,
                                   .nPosY = city.nPosY7,
                                   .bProtect = city.bProtected8 != 0,
                                   .TotalForce = city.nTotalArmyForce10,
                                   .Siege = city.bOccupied11 != 0,
                                   .Friend = city.Friend12 == 1});
    }
    unit.st = UnitStatus::Ready;
    // A reply that changes nothing restarts the block's age as well. A failed one does not get
    // here, so RenewOldUnits still finds the block old.
    unit.fetched_at = Clock::Now();
    return true;
}

// A city's card left open names what the cache knows of the city now, and the player's alliance as it is now; troops
// readied to help a lord learn whether he is still a friend.
void RedrawCard() {
    if (auto* card = WorldPlayerInfoWin::Find()) card->FollowMap();
    ZelCmn::SendMessage(PrefabName::SoldierDeployWin, "FollowMap");
}

void RedrawMap() {
    if (auto* panel = TiledDraggablePanel::Find()) panel->ResetPacket1();
    RedrawCard();
}

}  // namespace

TiledStorgeCacheData::Source TiledStorgeCacheData::Server() {
    return {[] { return TcpMsger::instance().tcpstate() != TcpSate::nothing; },
            SendRequest<CTS_GAMECMD_BROWSE_WORLD_T>};
}

// A cached block answers first, so known tiles are drawn even without a link or during a drag.
// With no link the answer is None and the slot settles as bare; during a hold it is Loading, so
// the slot calls again next frame and the request goes out once the hold ends.
UnitStatus TiledStorgeCacheData::LoadUnit(int32_t tile_x, int32_t tile_y) {
    if (const TiledCacheUnit* cached = FindUnit(tile_x, tile_y)) return cached->st;
    if (!source.reachable()) return UnitStatus::None;
    if (mDelayLoading) return UnitStatus::Loading;

    // A reused unit still holds another block's entries. EntryAt reads only Ready units, so they
    // stay out of sight until Fill clears them.
    TiledCacheUnit& unit = MakeRoomNear(tile_x, tile_y);
    unit.tx = tile_x;
    unit.ty = tile_y;
    unit.st = UnitStatus::Loading;
    Ask(tile_x, tile_y);
    return UnitStatus::Loading;
}

void TiledStorgeCacheData::Ask(int32_t tx, int32_t ty) {
    const auto x = static_cast<uint32_t>(tx * kBlockTiles);
    const auto y = static_cast<uint32_t>(ty * kBlockTiles);
    const CTS_GAMECMD_BROWSE_WORLD_T request{
        .nPosXBegin3 = x, .nPosYBegin4 = y, .nPosXEnd5 = x + kBlockTiles, .nPosYEnd6 = y + kBlockTiles};
    // Queued only if the source took it, since TakeRequest counts on a reply for what stands here.
    if (source.ask(request)) mLoadingUnits.push_back({tx, ty});
}

// The unit stays Ready meanwhile, so its tiles keep their figures. A request marked unwanted does
// not count as asked, since its reply will be dropped.
void TiledStorgeCacheData::Renew(const TiledCacheUnit& unit) {
    if (unit.st != UnitStatus::Ready || mDelayLoading || !source.reachable()) return;
    const bool asked = std::ranges::any_of(
        mLoadingUnits, [&](const Request& each) { return each.wanted && each.tx == unit.tx && each.ty == unit.ty; });
    if (!asked) Ask(unit.tx, unit.ty);
}

void TiledStorgeCacheData::RenewOldUnits(int32_t first_tx, int32_t first_ty, int32_t last_tx, int32_t last_ty) {
    const int64_t now = Clock::Now();
    for (const auto& unit : mCacheUnits) {
        const bool in_view = unit->tx >= first_tx && unit->tx <= last_tx && unit->ty >= first_ty && unit->ty <= last_ty;
        // A block from after the clock was moved back is as old as one can be.
        const int64_t age = now - unit->fetched_at;
        if (in_view && (age < 0 || age >= kBlockLifetime)) Renew(*unit);
    }
}

void TiledStorgeCacheData::RenewUnitOf(int32_t x, int32_t y) {
    if (const TiledCacheUnit* unit = FindUnit(x / kBlockTiles, y / kBlockTiles)) Renew(*unit);
}

TiledCacheUnit* TiledStorgeCacheData::FindUnit(int32_t tx, int32_t ty) {
    const auto found = std::ranges::find_if(mCacheUnits, [&](auto& unit) { return unit->tx == tx && unit->ty == ty; });
    return found == mCacheUnits.end() ? nullptr : found->get();
}

// At capacity the farthest unit is reused, with the distance counted in blocks along both axes:
// for (5, 5), a unit at (1, 4) is 5 away and goes before one at (7, 6), 3 away. The caller must
// set the new tx, ty and st.
TiledCacheUnit& TiledStorgeCacheData::MakeRoomNear(int32_t tx, int32_t ty) {
    if (mCacheUnits.size() < CACHE_CAPACITY) return *mCacheUnits.emplace_back(std::make_unique<TiledCacheUnit>());
    const auto distance = [&](auto& unit) { return std::abs(unit->tx - tx) + std::abs(unit->ty - ty); };
    TiledCacheUnit& farthest = **std::ranges::max_element(mCacheUnits, {}, distance);
    // The reply for an evicted block may still arrive, so its request stays in the queue to be
    // matched and is only marked.
    for (Request& request : mLoadingUnits) {
        if (request.tx == farthest.tx && request.ty == farthest.ty) request.wanted = false;
    }
    return farthest;
}

// The reference to a known tile points into the cache: it holds only until the unit is refilled,
// reused or dropped.
const TileEntry& TiledStorgeCacheData::EntryAt(int32_t x, int32_t y) {
    static const TileEntry nothing;
    TiledCacheUnit* unit = FindUnit(x / kBlockTiles, y / kBlockTiles);
    const TileEntry* entry = unit && unit->st == UnitStatus::Ready ? EntryIn(*unit, x, y) : nullptr;
    return entry ? *entry : nothing;
}

bool TiledStorgeCacheData::KnowsTile(int32_t x, int32_t y) {
    const TiledCacheUnit* unit = FindUnit(x / kBlockTiles, y / kBlockTiles);
    return unit && unit->st == UnitStatus::Ready;
}

void TiledStorgeCacheData::ProcessMapCacheCity(ByteView data) {
    WireReader reader(data);
    // A reply too short for its head gets a failing nRst1 and is handled as a refusal.
    constexpr STC_GAMECMD_BROWSE_WORLD_T kUnreadable{.nRst1 = -1};
    const auto head = reader.Read<STC_GAMECMD_BROWSE_WORLD_T>().value_or(kUnreadable);
    TiledCacheUnit* unit = TakeRequest(head);
    if (!unit) return;
    // A block that is asked for again keeps what it showed until a good reply comes: a failure leaves it to the next
    // round, old, and nothing on it blinks.
    if (unit->st == UnitStatus::Ready) {
        // Fill overwrites the entries in place, so a copy is needed to tell whether the reply
        // changed them.
        const auto shown = unit->entries;
        if (head.nRst1 == 0 && Fill(*unit, head, reader) && unit->entries != shown) RedrawMap();
        return;
    }
    if (head.nRst1 != 0 || !Fill(*unit, head, reader)) return RetryLater(*unit);
    // The waiting slots call LoadUnit every frame and draw themselves now that the unit is Ready;
    // the card has to be told.
    RedrawCard();
}

// The unit that waits for this reply, if one still does. A refusal need not name its block.
TiledCacheUnit* TiledStorgeCacheData::TakeRequest(const STC_GAMECMD_BROWSE_WORLD_T& reply) {
    const auto tx = static_cast<int32_t>(reply.nPosXBegin2 / kBlockTiles);
    const auto ty = static_cast<int32_t>(reply.nPosYBegin3 / kBlockTiles);
    auto answered = std::ranges::find_if(mLoadingUnits, [&](auto& each) { return each.tx == tx && each.ty == ty; });
    // Replies come in the order of the requests, so a refusal that matches no queued block is
    // taken as the answer to the oldest. A good reply that matches none is dropped.
    if (answered == mLoadingUnits.end() && reply.nRst1 != 0) answered = mLoadingUnits.begin();
    if (answered == mLoadingUnits.end()) return nullptr;
    const Request request = *answered;
    mLoadingUnits.erase(answered);
    // An unwanted request gives null even if its block has been asked for anew: that unit waits
    // for its own, later reply.
    return request.wanted ? FindUnit(request.tx, request.ty) : nullptr;
}

// While the unit stays cached as None, LoadUnit does not ask for it, which spaces the attempts by
// kRetrySeconds. The timer captures no unit, as this one may be reused or dropped by then. It
// clears out every None unit, so one that failed a second later is tried again after only one
// second.
void TiledStorgeCacheData::RetryLater(TiledCacheUnit& unit) {
    unit.st = UnitStatus::None;
    After(kRetrySeconds, [this] {
        std::erase_if(mCacheUnits, [](auto& each) { return each->st == UnitStatus::None; });
        RedrawMap();
    });
}

// get_if gives null when the tile holds another kind of entry, and the mark is then left out.
template <class Entry, class Mark>
void TiledStorgeCacheData::Remark(int32_t x, int32_t y, Mark Entry::*mark, bool value) {
    TiledCacheUnit* unit = FindUnit(x / kBlockTiles, y / kBlockTiles);
    if (!unit) return;
    if (auto* entry = std::get_if<Entry>(EntryIn(*unit, x, y))) entry->*mark = value;
    RedrawMap();
}

void TiledStorgeCacheData::RefreshWorldRes(int32_t PosX, int32_t PosY, bool Occupy) {
    Remark(PosX, PosY, &TiledResEntry::Occupy, Occupy);
}

// nExtData2 stores true as 1, the value that TileFigure and OpenSpecialTile compare it with.
void TiledStorgeCacheData::RefreshOtherTileOccupy(int32_t PosX, int32_t PosY, bool Occupy) {
    Remark(PosX, PosY, &TiledOtherEntry::nExtData2, Occupy);
}

void TiledStorgeCacheData::RefreshSiegeCity(int32_t PosX, int32_t PosY, bool Occupy) {
    Remark(PosX, PosY, &TiledCityEntry::Siege, Occupy);
}

void TiledStorgeCacheData::GPSRefreshAllUnit() {
    mCacheUnits.clear();
    // Those replies may still come. With an emptied queue, one of them could be taken for the
    // answer to a newer request for the same block.
    for (Request& request : mLoadingUnits) request.wanted = false;
    RedrawMap();
}

void TiledStorgeCacheData::GPSSetLocation(int32_t x, int32_t y) {
    // SetLocation clamps, so without this check a position off the map would move the view to the
    // nearest edge.
    if (!IsOnMap(x, y)) return Prompt(MB_TEXT::POS_NOT_IN_MAP);
    if (auto* panel = TiledDraggablePanel::Find()) panel->SetLocation(x, y);
}

void TiledStorgeCacheData::LocateMyPostion() {
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    if (auto* panel = TiledDraggablePanel::Find()) {
        panel->SetLocation(static_cast<int32_t>(player.PosX), static_cast<int32_t>(player.PosY));
    }
}

void TiledStorgeCacheData::SearchPostion() { WorldMapLocate::OpenWindow(); }

// If the view stops and moves again 0.2 seconds later, StopRoutine cancels the release due at 0.3,
// which would otherwise end the hold in the middle of the drag.
void TiledStorgeCacheData::SetAutoDelay(bool delay) {
    if (!delay)
        return After(
            kReleaseSeconds, [this] { mDelayLoading = false; }, kRelease);
    StopRoutine(kRelease);
    mDelayLoading = true;
}

}  // namespace ostrevan
