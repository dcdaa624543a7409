/*
 * Fills the windows that list reinforcements, show the troops of one, and choose one for a
 * counter-siege. The rows are drawn from MarchManager's ReceivedAssistList, and what the player
 * decides goes back through MarchManager. AssistWarnItem serves both list windows, with a check
 * mark added in the counter-siege. HasArrived settles for rows and lists alike whether an entry
 * counts as being in the city. The detail window depends on a static entry that a row sets before
 * it asks for the troops.
 */
#include "world/reports/assist_wins.h"

#include <fmt/format.h>

#include "engine/text_direction.h"
#include "foundation/formats.h"
#include "foundation/texts.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/row_list.h"
#include "world/march_manager.h"
#include "world/reports/enemy_troop_win.h"

namespace ostrevan {
namespace {

// A rescue never counts as arrived, whatever its nID2. Any other entry is still on its way while
// nID2 is 0: a reinforcement with nID2 0 shows a countdown, one with nID2 7 shows as arrived.
bool HasArrived(const ReceivedAssistDefender& entry) {
    return entry.nType11 != ASSIST_TYPE::kRescue && entry.nID2 != 0;
}

class AssistWarnItem : public Component {
public:
    // Keeps its own copy of the entry, because the button is pressed long after the list was
    // walked.
    void InitialData(const ReceivedAssistDefender& entry) {
        now_assist_data = entry;
        const bool is_rescue = entry.nType11 == ASSIST_TYPE::kRescue;
        const std::string& name = entry.szName4;
        assistant_name->SetLiteral(fmt::format("{} {}", SetApart(name), CoordinatesText(entry.nPosX8, entry.nPosY9)));
        force_label->SetText(ZelCmn::GetNumStr(entry.nArmyForce5));
        rescue_label->SetText(is_rescue ? Text(MB_TEXT::RESCUE_TITLE) : "");
        defender_icon->Show(!is_rescue && entry.nStatus10 == 1);
        arrival_obj->Show(HasArrived(entry));
        march_obj->Show(!HasArrived(entry));
        // An arrived entry has nothing to count down, so the label and its bar are left alone.
        if (HasArrived(entry)) return;
        // When the time is up the list is asked for again, since the row cannot tell by itself
        // what became of the march. The callback captures nothing and so does not depend on this
        // row.
        time_label->Start({
            .end = entry.nLeftTime6,
            .text = ZelCmn::GetTimeStrFromSec,
            .bar = time_bar.get(),
            .total = entry.nTotalTime7,
            .on_end = [] { MarchManager::instance().GetReceiveAssistSituation(); },
        });
    }

    void InitialAssistSiegeData(const ReceivedAssistDefender& entry) {
        InitialData(entry);
        select_check->Show();
    }

private:
    OPERATIONS(CheckArmyDeploy);
    WIDGET(Toggle, select_check);
    WIDGET(Label, assistant_name);
    WIDGET(Label, rescue_label);
    WIDGET(Object, defender_icon);
    WIDGET(Object, arrival_obj);
    WIDGET(Label, force_label);
    WIDGET(Object, march_obj);
    WIDGET(CountdownLabel, time_label);
    WIDGET(ProgressBar, time_bar);

    // Troops on the march are asked for by event and position, those in the city by account and
    // nID2, which is nonzero there.
    void CheckArmyDeploy() {
        const ReceivedAssistDefender& entry = now_assist_data;
        if (!HasArrived(entry)) return EnemyTroopWin::AskFor(entry.nEventID12, entry.nPosX8, entry.nPosY9);
        // Must come before the request: the detail window takes name, force and status from this
        // static entry, and its InitialData receives just the troops.
        AssistTroopDetailWin::now_assist_data = entry;
        MarchManager::instance().ReqReceiveAssistArmyInfo(entry.nAccountID1, entry.nID2);
    }

    ReceivedAssistDefender now_assist_data;
};

}  // namespace

COMPONENT(AssistWarnItem);
COMPONENT(AssistWarnWin);
COMPONENT(AssistTroopDetailWin);
COMPONENT(AssistCounterSiegeWin);

// Shows the list already held at once, then asks for a fresh one.
void AssistWarnWin::OnCreated() {
    InitialData();
    MarchManager::instance().GetReceiveAssistSituation();
}

void AssistWarnWin::InitialData() {
    const auto& entries = MarchManager::instance().ReceivedAssistList;
    FillRows<AssistWarnItem>(*situation_grid, *situation_item, entries);
    empty_label->Show(entries.empty());
}

// Status 1 marks the chosen defender, so exactly one of accept and cancel is shown.
void AssistTroopDetailWin::InitialData(std::span<const ArmyDeploy> army_array) {
    assistant_label->SetLiteral(now_assist_data.szName4);
    force_label->SetText(ZelCmn::GetNumStr(now_assist_data.nArmyForce5));
    accept_btn->Show(now_assist_data.nStatus10 != 1);
    cancel_btn->Show(now_assist_data.nStatus10 == 1);
    position_obj->SetArmy(army_array);
}

void AssistTroopDetailWin::SetAssist() { MarchManager::instance().SetAssistTroops(now_assist_data.nID2, true); }

void AssistTroopDetailWin::CancelAssist() { MarchManager::instance().SetAssistTroops(now_assist_data.nID2, false); }

// The account goes first here, whereas CounterSiege below takes nID2 first.
void AssistTroopDetailWin::ReturnAssist() {
    MarchManager::instance().ReturnAssistTroops(now_assist_data.nAccountID1, now_assist_data.nID2);
}

// Works on a filtered copy so that row numbers match assist_list. If the manager holds one
// marching entry followed by A and B, the rows are A and B, and selection 1 means B.
void AssistCounterSiegeWin::InitialData() {
    assist_list = MarchManager::instance().ReceivedAssistList;
    std::erase_if(assist_list, [](const ReceivedAssistDefender& entry) { return !HasArrived(entry); });
    FillRows<AssistWarnItem>(*situation_grid, *situation_item, assist_list,
                             [](AssistWarnItem& row, const auto& entry) { row.InitialAssistSiegeData(entry); });
    empty_label->Show(assist_list.empty());
    // Row 0 exists only when the list is not empty.
    if (!assist_list.empty()) choice->SelectQuietly(0);
}

// A negative selection means that nothing is chosen, and it must be caught before the cast to
// size_t would turn it into a huge index.
void AssistCounterSiegeWin::CounterSiege() {
    if (choice->selected() < 0) return;
    const ReceivedAssistDefender& chosen = assist_list.at(static_cast<size_t>(choice->selected()));
    MarchManager::instance().CounterSiege(chosen.nID2, chosen.nAccountID1);
}

}  // namespace ostrevan
