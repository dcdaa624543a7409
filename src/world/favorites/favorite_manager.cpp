/*
 * Sends the requests about favourites and applies their replies to the local list. The add and
 * delete replies are read here only for their result, so the mark they concern comes from
 * position_data, which both requests share and fill before sending. An accepted reply ends by
 * redrawing the list window if one is open.
 */
#include "world/favorites/favorite_manager.h"

#include <algorithm>

#include "connection/requests.h"
#include "foundation/popups.h"
#include "world/favorites/collect_pos_win.h"
#include "world/favorites/favorite_win.h"

namespace ostrevan {
namespace {

void RefreshWindow() {
    if (auto* window = FavoriteWin::Find()) window->InitialData();
}

}  // namespace

COMPONENT(FavoriteManager);

void FavoriteManager::GetFavoriteData() { SendRequest(CTS_GAMECMD_POSITION_MARK_GET_RECORD_T{}); }

void FavoriteManager::GetFavoriteDataRst(const PositionMarkList& reply) {
    if (Refused(reply.head.nRst1)) return;
    FavoriteDataList = reply.units;
    RefreshWindow();
}

void FavoriteManager::CollectPos(const PositionMark& data) {
    position_data = data;
    SendAndAwait(CTS_GAMECMD_POSITION_MARK_ADD_RECORD_T{
        .nPosX3 = data.nPosX1, .nPosY4 = data.nPosY2, .nType5 = data.nType3, .szName7 = data.szName5});
}

void FavoriteManager::CollectPosRst(const STC_GAMECMD_POSITION_MARK_ADD_RECORD_T& reply) {
    using enum STC_GAMECMD_POSITION_MARK_ADD_RECORD_T::enum_rst;
    if (Refused(reply.nRst1, {{RST_FULL, MB_TEXT::FAVORITE_IS_FULL}})) return;
    AddOrModifyPosData(position_data);
    Warn(MB_TEXT::COLLECT_OK);
    // Comes after the check for a refusal, so a mark that the server turns down does not close the
    // form here.
    if (auto* window = CollectPosWin::Find()) window->DismissPanel();
    RefreshWindow();
}

void FavoriteManager::AddOrModifyPosData(const PositionMark& mark_data) {
    const auto saved = FindMark(mark_data.nPosX1, mark_data.nPosY2);
    // erase returns the place after the removed mark, so a changed mark keeps its index, while a
    // new one goes to the front. With A, B, C in the list, changing B removes and inserts at index
    // 1; adding D gives D, A, B, C.
    const auto place = saved == FavoriteDataList.end() ? FavoriteDataList.begin() : FavoriteDataList.erase(saved);
    FavoriteDataList.insert(place, mark_data);
}

void FavoriteManager::DeletePosData(const PositionMark& data) {
    position_data = data;
    SendAndAwait(CTS_GAMECMD_POSITION_MARK_DEL_RECORD_T{.nPosX3 = data.nPosX1, .nPosY4 = data.nPosY2});
}

void FavoriteManager::DeletePosDataRst(const STC_GAMECMD_POSITION_MARK_DEL_RECORD_T& reply) {
    if (Refused(reply.nRst1)) return;
    const auto saved = FindMark(position_data.nPosX1, position_data.nPosY2);
    // Erasing end() is undefined, so a mark that has left the list meanwhile, say because
    // GetFavoriteDataRst replaced it, is passed over.
    if (saved != FavoriteDataList.end()) FavoriteDataList.erase(saved);
    RefreshWindow();
}

bool FavoriteManager::CheckCollectPos(uint32_t posx, uint32_t posy) const {
    return FindMark(posx, posy) != FavoriteDataList.end();
}

// The position alone identifies a mark; its kind and name play no part. The iterator holds only
// until the list next changes.
std::vector<PositionMark>::const_iterator FavoriteManager::FindMark(uint32_t x, uint32_t y) const {
    return std::ranges::find_if(FavoriteDataList, [=](const PositionMark& mark) { return mark.IsAt(x, y); });
}

}  // namespace ostrevan
