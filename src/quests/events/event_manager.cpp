/*
 * Keeps the events' statuses and winners, and hands out the gifts for purchases. Statuses and
 * winners travel as request and reply: one method sends, its Rst partner stores the answer and
 * then wakes the window that shows it. The flag start_game carries over from the status request to
 * its reply and decides between refilling the events window and offering to open it. Gifts come as
 * notices and go straight to the items and a reward window.
 */
#include "quests/events/event_manager.h"

#include <algorithm>

#include "connection/requests.h"
#include "foundation/common_data.h"
#include "foundation/popup_queue.h"
#include "foundation/popups.h"
#include "items/items_manager.h"
#include "quests/events/event_win.h"
#include "quests/quest_manager.h"

namespace ostrevan {
namespace {

// Returns a copy, so that a missing row can be answered with an empty EventInfo. If several rows
// fit, the first in table order wins.
EventInfo FirstOfType(EventType type) {
    const auto row = std::ranges::find_if(CommonMB::EventInfo_List, [type](const EventInfo& info) {
        return TypeOf(info) == type && info.ServerID == CommonData::select_server.ServerID;
    });
    return row == CommonMB::EventInfo_List.end() ? EventInfo{} : *row;
}

// The diamonds arrive with the player's record.
void ReceiveGift(std::span<const ItemUnit> items, uint32_t diamonds) {
    // Only the items are added here; the diamonds just go into the reward text.
    ItemsManager::instance().AddItemArray(items);
    QuestManager& quests = QuestManager::instance();
    quests.ShowRewardWin(quests.GetRewardDiamondStr(items, diamonds), false);
}

}  // namespace

void EventManager::GetEventStatusArray(bool StartGame) {
    SendAndAwait(CTS_GAMECMD_ACTIVITY_GET_STATUS_T{});
    start_game = StartGame;
}

void EventManager::GetEventStatusArrayRst(const ActivityStatusList& reply) {
    if (Refused(reply.head.nRst1)) return;
    // Emptied first, so that events missing from the new reply do not linger with an old status.
    EventStatusMap.clear();
    for (const ActivityStatus& status : reply.units) EventStatusMap[status.nExcelID1] = status;

    // Both are needed: an event with no time left, or one whose row is not open, does not bring up
    // the window by itself.
    const auto is_news = [](const ActivityStatus& status) {
        return status.nLeftTime3 != 0 && GetClientEventInfo(status.nExcelID1).IsOpen == 1;
    };
    if (!start_game) {
        // The method is named by a string, so renaming EventWin::InitialData would still compile
        // here.
        ZelCmn::SendMessage(PrefabName::EventWin, "InitialData");
    } else if (std::ranges::any_of(reply.units, is_news)) {
        PopupQueue::instance().Offer(PopupQueue::Turn::Events, [] {
            // Calls the base's OpenWindow on purpose: EventWin's own would ask for the statuses
            // again, and they have just arrived. That is why InitialData is called by hand.
            auto* window = Window<EventWin>::OpenWindow();
            if (window) window->InitialData();
            return window ? &window->object() : nullptr;
        });
    }
}

void EventManager::GetEventWinner(uint32_t excel_id) {
    SendAndAwait(CTS_GAMECMD_ACTIVITY_GET_CHAMPION_T{.nExcelID3 = excel_id});
}

void EventManager::GetEventWinnerRst(const ActivityChampionList& reply) {
    if (Refused(reply.head.nRst1)) return;
    // Must be stored before the message, because RefreshWinnerData reads this array.
    winner_array = reply.units;
    ZelCmn::SendMessage(PrefabName::AchievementWin, "RefreshWinnerData");
}

void EventManager::FirstBuyRst(const FirstRechargeAward& notice) {
    ReceiveGift(notice.units, notice.head.nAwardDiamond1);
}
void EventManager::TotalBuyRst(const TotalRechargeAward& notice) {
    ReceiveGift(notice.units, notice.head.nAwardDiamond2);
}

ActivityStatus EventManager::GetEventStatus(uint32_t excel_id) const { return RowOrZero(EventStatusMap, excel_id); }

const EventInfo& EventManager::GetClientEventInfo(uint32_t excel_id) {
    return ZelCmn::GetClientEventInfoOn(CommonData::select_server.ServerID, excel_id);
}

EventInfo EventManager::GetClientFirstRechargeEventInfo() { return FirstOfType(EventType::kFirstRecharge); }
EventInfo EventManager::GetClientTotalRechargeEventInfo() { return FirstOfType(EventType::kTotalRecharge); }

const ServerEventInfo& EventManager::GetServerEventInfo(uint32_t excel_id) {
    return ZelCmn::GetServerEventInfoOn(CommonData::select_server.ServerID, excel_id);
}

}  // namespace ostrevan
