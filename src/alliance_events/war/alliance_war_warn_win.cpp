/*
 * Lists the marches in MarchManager's AllianceWarWarnList, one row each, and shows a label instead
 * when there are none. The window keeps a Renewal for each march by its event id and lends it to
 * the row, whose countdown uses it to ask for the list again. Because the renewals belong to the
 * window and not to the rows, the count of asks lasts from one fill to the next.
 */
#include "alliance_events/war/alliance_war_warn_win.h"

#include <fmt/format.h>

#include "engine/text_direction.h"
#include "foundation/formats.h"
#include "foundation/texts.h"
#include "foundation/widgets/row_list.h"
#include "quests/events/event_intro_win.h"
#include "tables/description_tables.h"
#include "world/march_manager.h"
#include "world/reports/enemy_troop_win.h"

namespace ostrevan {
namespace {

constexpr int32_t kHelpRow = 6;

std::string ArrivalText(int32_t left) {
    return left > 0 ? Text(MB_TEXT::MARCH_TIME, ZelCmn::GetTimeStrFromSec(left)) : "";
}

class AllianceWarWarnItem : public Component {
public:
    // Its countdown asks the incoming list again at the arrival, as long as `arrival` allows for this march.
    void InitialData(const GuildWarDefendMarchStatus& march, Renewal& arrival) {
        // Kept as a copy, since the row's buttons use it after the fill.
        now_warn_data = march;
        occupy_icon->Show(march.bIsInArea15 == 1);
        const std::string& castle = march.szDstName13;
        target_name->SetLiteral(
            fmt::format("{}  {}", SetApart(castle), CoordinatesText(march.nCombatPosX8, march.nCombatPosY9)));
        attacker_name->SetLiteral(Text(MB_TEXT::MAIL_FROM, std::string(march.szName11)));
        // Until supplies the end and the limited ask; the text and the bar are set over it here,
        // and on_end must stay as it is.
        Countdown countdown =
            arrival.Until(march.nMarchTime4, [] { MarchManager::instance().GetAllianceWarSituation(); });
        countdown.text = ArrivalText;
        countdown.bar = time_bar.get();
        countdown.total = march.nTotalTime5;
        time_label->Start(countdown);
    }

private:
    OPERATIONS(LocateEnemy, CheckEnemyTroop);
    WIDGET(Object, occupy_icon);
    WIDGET(Label, target_name);
    WIDGET(Label, attacker_name);
    WIDGET(ProgressBar, time_bar);
    WIDGET(CountdownLabel, time_label);

    // Leads to the march's peer position, not to the castle's, which the row names and the troops
    // are asked by.
    void LocateEnemy() { LocateFromWar(now_warn_data.nPeerPosX6, now_warn_data.nPeerPosY7); }

    void CheckEnemyTroop() {
        // Without an event id there is nothing to ask the troops by, so the map is shown instead.
        if (now_warn_data.nEventID1 == 0) return LocateEnemy();
        EnemyTroopWin::AskFor(now_warn_data.nEventID1, now_warn_data.nCombatPosX8, now_warn_data.nCombatPosY9);
    }

    GuildWarDefendMarchStatus now_warn_data;
};

}  // namespace

COMPONENT(AllianceWarWarnItem);
COMPONENT(AllianceWarWarnWin);

void AllianceWarWarnWin::InitialData() {
    const auto& marches = MarchManager::instance().AllianceWarWarnList;
    FillRows<AllianceWarWarnItem>(*situation_grid, *situation_item, marches,
                                  [this](AllianceWarWarnItem& row, const GuildWarDefendMarchStatus& march) {
                                      // A march seen for the first time gets a fresh Renewal. A
                                      // std::map leaves its entries where they are when others are
                                      // added, which the countdowns rely on, as each holds a
                                      // pointer to its own.
                                      row.InitialData(march, arrivals_[march.nEventID1]);
                                  });
    empty_label->Show(marches.empty());
}

void AllianceWarWarnWin::OpenHelpWin() {
    const auto help = CommonMB::AllianceWarDesc_Map.find(kHelpRow);
    if (help == CommonMB::AllianceWarDesc_Map.end()) return;
    if (auto* window = EventIntroWin::OpenWindow()) window->InitialData(help->second.DescText);
}

}  // namespace ostrevan
