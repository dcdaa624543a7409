#include "alliance_events/dark_knight/dark_knight_manager.h"

#include "alliance_events/dark_knight/dark_knight_win.h"
#include "connection/requests.h"
#include "foundation/popups.h"
#include "world/map/tiled_storge_cache_data.h"

namespace ostrevan {

void DarkKnightManager::GetStatusRst(const STC_GAMECMD_BLACK_KNIGHT_GET_STATUS_T& reply) {
    // Asked as the event's window, one of its cities or a besieged castle opens.
    if (Refused(reply.nRst1, {},
                {.shown_in = {PrefabName::DarkKnightWin, PrefabName::DarkKnightCityWin,
                              PrefabName::AllianceCastleSiegeWin}})) {
        return;
    }
    status = reply;
    SetStatus(reply.nScore2, reply.nEndLeftTime3);
    RefreshWindow();
}

void DarkKnightManager::GetDarkKnightCityList(uint32_t page, uint32_t page_size) {
    SendAndAwait(CTS_GAMECMD_BLACK_KNIGHT_GET_CITY_LIST_T{.nPage3 = page, .nPageSize4 = page_size});
}

void DarkKnightManager::GetDarkKnightCityListRst(const DarkCityPage& reply) {
    // A refused page is given to the list as well, which then stays on the page that it shows.
    if (!Refused(reply.head.nRst1, {}, {.shown_in = {PrefabName::DarkCityListWin}})) {
        prosperity_medal_ratio = reply.head.nDevScoreRatio3;
    }
    if (auto* list = DarkCityListWin::Find()) list->InitialData(reply);
}

void DarkKnightManager::GetDarkKnightCity(uint32_t x, uint32_t y) {
    SendAndAwait(CTS_GAMECMD_BLACK_KNIGHT_GET_CITY_T{.nPosX3 = x, .nPosY4 = y});
}

void DarkKnightManager::GetDarkKnightCityRst(ByteView reply) {
    const auto city = ReadTarget<DarkCity>(reply);
    if (!city) return;
    prosperity_medal_ratio = city->head.nDevScoreRatio9;
    if (auto* detail = DarkKnightCityWin::OpenWindow()) detail->InitialData(*city);
}

void DarkKnightManager::GetAllianceCastle(uint32_t x, uint32_t y) {
    SendAndAwait(CTS_GAMECMD_BLACK_KNIGHT_GET_CASTLE_T{.nPosX3 = x, .nPosY4 = y});
}

void DarkKnightManager::GetAllianceCastleRst(ByteView reply) {
    const auto castle = ReadTarget<AllianceCastle::Head>(reply);
    if (!castle) return;
    const uint32_t x = castle->nPosX4;
    const uint32_t y = castle->nPosY5;
    const bool besieged = castle->nStatus9 == CastleStatus::status_ready;
    if (besieged) {
        const auto siege = DataConvert::ByteToStruct<AllianceCastle>(reply);
        if (!siege) return;
        if (auto* detail = AllianceCastleSiegeWin::OpenWindow()) detail->InitialData(*siege);
        GetRankForAllianceCastle(x, y, 0, kTargetPageSize);
    } else if (castle->nStatus9 == CastleStatus::status_prepare) {
        if (auto* detail = AllianceCastleWin::OpenWindow()) detail->InitialData(*castle);
        GetRankForDarkKnightCity(x, y, 0, kTargetPageSize);
    } else {
        return;
    }
    TiledStorgeCacheData::instance().RefreshOtherTileOccupy(static_cast<int32_t>(x), static_cast<int32_t>(y), besieged);
}

void DarkKnightManager::GetRankForAllianceCastle(uint32_t x, uint32_t y, uint32_t page, uint32_t page_size) {
    SendAndAwait(CTS_GAMECMD_BLACK_KNIGHT_CASTLE_GET_RANK_PLAYER_T{
        .nPosX3 = x, .nPosY4 = y, .nPage5 = page, .nPageSize6 = page_size});
}

void DarkKnightManager::GetRankForAllianceCastleRst(const EventRankPage& reply) {
    // A refused page is given to the window as well, which then stays on the page that it shows.
    ShowStandingsRefusal(reply.head.nRst1, PrefabName::AllianceCastleSiegeWin);
    if (auto* detail = AllianceCastleSiegeWin::Find()) detail->InitialRankData(reply);
}

void DarkKnightManager::GetRankForDarkKnightCity(uint32_t x, uint32_t y, uint32_t page, uint32_t page_size) {
    SendAndAwait(CTS_GAMECMD_BLACK_KNIGHT_GET_RANK_STAGE_DEV_T{
        .nPosX3 = x, .nPosY4 = y, .nPage5 = page, .nPageSize6 = page_size});
}

void DarkKnightManager::GetRankForDarkKnightCityRst(const ProsperityPage& reply) {
    // A refused page is given to the window as well, which then stays on the page that it shows.
    ShowStandingsRefusal(reply.head.nRst1, PrefabName::AllianceCastleWin);
    if (auto* detail = AllianceCastleWin::Find()) detail->InitialRankData(reply);
}

}  // namespace ostrevan
