/*
 * Builds the list of events and opens the right window when one is tapped. Opening EventWin sends
 * a status request; the reply reaches InitialData, which filters the table rows, sorts them and
 * fills one EventItem for each. An item shows a countdown where its status calls for one, and when
 * that ends it asks for the statuses again, which refills the whole list. Filter, order and items
 * all read the statuses held by EventManager, so InitialData is of use only once a reply has been
 * stored.
 */
#include "quests/events/event_win.h"

#include <algorithm>
#include <tuple>
#include "alliance_events/crystal/alliance_crystal_manager.h"
#include "alliance_events/dark_knight/dark_knight_win.h"
#include "alliance_events/dragons/dragon_summon_win.h"
#include "alliance_events/dragons/dragon_tamer_win.h"
#include "alliance_events/grail/holy_grail_war_win.h"
#include "alliance_events/pegasus/pegasus_legend_win.h"
#include "alliance_events/war/alliance_war_manager.h"
#include "connection/server_time.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/row_list.h"
#include "modes/ranking/arena_event_win.h"
#include "modes/ranking/champion_win.h"
#include "modes/ranking/riseof_empire_win.h"
#include "quests/events/event_detail_wins.h"
#include "quests/events/event_manager.h"
#include "quests/events/first_buy_win.h"
#include "quests/events/total_buy_win.h"
#include "tables/purchase_tables.h"

namespace ostrevan {
namespace {

using enum EventType;
using enum ActivityStatus::enum_rst;

// One day: a waiting event is listed once it has at most this long to go.
constexpr uint32_t kAnnouncedSeconds = 86'400;
// Two days, the limit on nLeftTime3 for a closed event that has results.
constexpr uint32_t kRememberedSeconds = 172'800;
// So that the server has turned the page before it is asked again.
constexpr int64_t kEndGraceSeconds = 1;
// Longer than the grace for an end: a start is asked about five seconds after it is due.
constexpr int64_t kStartGraceSeconds = 5;

// The types that may stay listed after closing, so that their results can still be looked up.
bool HasResults(EventType type) {
    constexpr std::array kRanked{kChampionship, kArena,        kHolyGrailWar, kRiseofEmpire,
                                 kDragonTamer,  kDragonSummon, kDarkKnight,   kAllianceWar};
    return std::ranges::find(kRanked, type) != kRanked.end();
}

// A waiting event with 80,000 seconds left is listed, one with 90,000 is not. An achievement stays
// however long it has been closed, a closed kArena passes up to 172,800, and a closed kUniversal
// drops out at once. The ID check removes events for which the server sent no status, since theirs
// is all zero.
bool IsTopical(const EventInfo& info, const ActivityStatus& status) {
    if (status.nExcelID1 != info.ExcelID) return false;
    if (status.nStatus2 == activity_status_wait_start) return status.nLeftTime3 <= kAnnouncedSeconds;
    if (status.nStatus2 != activity_status_close || TypeOf(info) == kAchievement) return true;
    return HasResults(TypeOf(info)) && status.nLeftTime3 <= kRememberedSeconds;
}

// Passes false so that the reply refills the open window instead of queueing a new one.
void AskStatuses() { EventManager::instance().GetEventStatusArray(false); }

// The banner of one event.
class EventItem : public Component {
public:
    void InitialData(const EventInfo& info) {
        // Copied, because the list behind `info` is local to EventWin::InitialData, while a tap
        // comes later.
        now_event = info;
        now_status = EventManager::instance().GetEventStatus(info.ExcelID);
        bg->SetSprite(info.BgName);
        title_label->SetText(info.EventTitle);
        // With 0 the row brings its own status text; with 1 the text and countdowns follow from
        // the server's status.
        if (info.TimeLimit == 0) status_label->SetText(info.EventStatus);
        if (info.TimeLimit == 1) ShowTimes();
        // Has to come last, since both branches above may set the text; an empty label is hidden.
        status_label->Show(!status_label->text().empty());
    }

private:
    OPERATIONS(OpenEventDetailPanel);
    WIDGET(Sprite, bg);
    WIDGET(Label, title_label);
    WIDGET(Label, status_label);
    WIDGET(Label, end_title);
    WIDGET(CountdownLabel, time_label);
    WIDGET(CountdownLabel, wait_label);

    void ShowTimes() {
        // Turns the seconds left into a moment on the clock, in 64 bits so that the sum cannot
        // overflow. At 1,000 with 60 left the turn is 1,060: a running event is asked about at
        // 1,061, a waiting one at 1,065.
        const int64_t turn = int64_t{DataConvert::DateTimeToInt()} + now_status.nLeftTime3;
        const bool waiting = now_status.nStatus2 == activity_status_wait_start;
        if (now_status.IsRunning()) EndCountdown(turn + kEndGraceSeconds);
        if (waiting || now_status.nStatus2 == activity_status_close)
            status_label->SetText(Text(MB_TEXT::EVENT_OVER_TITLE));
        // A waiting achievement gets the status text but no countdown.
        if (waiting && TypeOf(now_event) != kAchievement) WaitCountdown(turn + kStartGraceSeconds);
    }

    void EndCountdown(int64_t end_time) {
        end_title->SetText(Text(MB_TEXT::END_IN_TITLE));
        // Asking again about an event that stays at no time left would never end.
        if (now_status.nLeftTime3 == 0) return time_label->Stop(ZelCmn::GetFullTimeStrFromSec(0));
        time_label->Start({.end = end_time, .text = ZelCmn::GetTimeStrFromSec, .on_end = AskStatuses});
    }

    void WaitCountdown(int64_t end_time) {
        const auto text = [](int32_t left) { return Text(MB_TEXT::EVENT_WAIT_TITLE, ZelCmn::GetTimeStrFromSec(left)); };
        wait_label->Show();
        wait_label->Start({.end = end_time, .text = text, .on_end = AskStatuses});
    }

    void OpenEventDetailPanel() {
        // Most windows open without data and see to it themselves; the achievement and universal
        // ones are filled here from the copied row.
        switch (TypeOf(now_event)) {
            case kFirstRecharge: FirstBuyWin::OpenWindow(); break;
            case kTotalRecharge: TotalBuyWin::OpenWindow(); break;
            case kChampionship: ChampionWin::OpenWindow(); break;
            case kArena: ArenaEventWin::OpenWindow(); break;
            case kNotice: break;
            case kAchievement:
                if (auto* window = AchievementWin::OpenWindow()) window->InitialData(now_event, now_status);
                break;
            case kUniversal:
                if (auto* window = UniversalEventWin::OpenWindow()) window->InitialData(now_event);
                break;
            case kHolyGrailWar: HolyGrailWarWin::OpenWindow(); break;
            case kRiseofEmpire: RiseofEmpireWin::OpenWindow(); break;
            case kCrystalCaves:
                // The caves are entered only while the event runs; otherwise the player gets a
                // prompt and no request is made.
                if (!now_status.IsRunning()) return PromptUntilTapped(MB_TEXT::EVENT_NOT_START);
                AllianceCrystalManager::instance().GetCrystalCave(true);
                break;
            case kDragonTamer: DragonTamerWin::OpenWindow(); break;
            case kDragonSummon: DragonSummonWin::OpenWindow(); break;
            case kPegasusLegend: PegasusLegendWin::OpenWindow(); break;
            case kDarkKnight: DarkKnightWin::OpenWindow(); break;
            case kAllianceWar: AllianceWarManager::instance().GetStatus(&EventWin::Find()->object()); break;
        }
    }

    EventInfo now_event;
    ActivityStatus now_status;
};

}  // namespace

COMPONENT(EventItem);
COMPONENT(EventWin);

// Hides the base's OpenWindow to add the request, so each opening brings fresh statuses.
EventWin* EventWin::OpenWindow() {
    EventWin* window = Window::OpenWindow();
    AskStatuses();
    return window;
}

void EventWin::InitialData() {
    // Works on a copy, because the filter erases rows and the table must stay whole.
    std::vector<EventInfo> events = CommonMB::EventInfo_List;
    std::erase_if(events, [](const EventInfo& info) {
        return !CheckEventEnable(info) || !IsTopical(info, EventManager::instance().GetEventStatus(info.ExcelID));
    });
    std::ranges::stable_sort(events, SortEvent);
    FillRows<EventItem>(*event_grid, *event_item, events);
    event_grid->ScrollToStart();
    empty_note->Show(events.empty());
}

// The two purchase events exclude each other: the first needs nothing bought, the second
// something. With 500 bought, the second is listed if its tier stands at 1,000, but not if it
// stands at 500.
bool EventWin::CheckEventEnable(const EventInfo& info) {
    if (info.ServerID != CommonData::select_server.ServerID || info.IsOpen != 1) return false;
    const auto bought = static_cast<int32_t>(CommonData::player_online_info.TotalDiamond);
    if (TypeOf(info) == kFirstRecharge) return bought == 0;
    if (TypeOf(info) == kTotalRecharge) return bought != 0 && ZelCmn::GetTotalBuyInfo(bought).TotalGems > bought;
    return true;
}

// The tuple is compared from left to right, and `>` puts true before false and the larger ID
// first. A purchase event therefore precedes any other, and a running event with ID 5 precedes a
// waiting one with ID 9 if both have time left. With no time left, running counts for nothing.
bool EventWin::SortEvent(const EventInfo& a, const EventInfo& b) {
    const auto weight = [](const EventInfo& info) {
        const ActivityStatus status = EventManager::instance().GetEventStatus(info.ExcelID);
        const bool timed = status.nLeftTime3 != 0;
        return std::tuple(TypeOf(info) == kFirstRecharge || TypeOf(info) == kTotalRecharge, timed,
                          timed && status.IsRunning(), info.ID);
    };
    return weight(a) > weight(b);
}

}  // namespace ostrevan
