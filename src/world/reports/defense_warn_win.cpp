/*
 * Shows the enemy marches held in MarchManager::DefList, one row for each, or a label when there
 * are none. The window fills its rows when it is created, and InitialData can be called again by
 * name. A row whose countdown ends blanks its time and asks the manager for the lists anew, but
 * does not remove itself. From a row the player can go on to the march's troops or to the place it
 * came from.
 */
#include "world/reports/defense_warn_win.h"

#include <fmt/format.h>

#include "engine/text_direction.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/scene_manager.h"
#include "foundation/texts.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/row_list.h"
#include "world/march_manager.h"
#include "world/reports/enemy_troop_win.h"

namespace ostrevan {
namespace {

class DefenseWarnItem : public Component {
public:
    void InitialData(const DefendMarchStatus& march) {
        now_march_data = march;
        const bool is_siege = march.nCombatType2 == COMBAT_TYPE::combat_type_occupy;
        const bool at_city = march.nCombatType2 == COMBAT_TYPE::combat_type_pvp;
        // A march on the city itself shows the player's own name; for other targets the name comes
        // with the march.
        const std::string place = at_city ? CommonData::player_online_info.CharName : std::string(march.szDstName13);
        warn_icon->SetSprite(is_siege ? "siege_icon" : "defense_icon");
        target_name->SetLiteral(
            fmt::format("{}  {}", SetApart(place), CoordinatesText(march.nCombatPosX8, march.nCombatPosY9)));
        attacker_name->SetLiteral(Text(MB_TEXT::MAIL_FROM, std::string(march.szName11)));
        // The time stands at nothing for a second before the row asks again; a march that has come already shows none.
        const bool come = SecondsUntil(march.nMarchTime4) == 0;
        time_label->Start({
            .end = march.nMarchTime4,
            .text =
                [come](int32_t left) { return come ? "" : Text(MB_TEXT::MARCH_TIME, ZelCmn::GetTimeStrFromSec(left)); },
            .bar = time_bar.get(),
            .total = march.nTotalTime5,
            .on_end =
                [this, is_siege] {
                    time_label->SetText("");
                    AskAgain(is_siege);
                },
        });
    }

private:
    OPERATIONS(CheckEnemyTroop, LocateEnemy);
    WIDGET(Sprite, warn_icon);
    WIDGET(Label, target_name);
    WIDGET(Label, attacker_name);
    WIDGET(CountdownLabel, time_label);
    WIDGET(ProgressBar, time_bar);

    static void AskAgain(bool is_siege) {
        MarchManager::instance().GetDefWarSituation();
        // A march that came to occupy also asks how the siege stands, beyond the list of marches.
        if (is_siege) MarchManager::instance().GetBesiegedSitutation();
    }

    void CheckEnemyTroop() {
        // Without an event id there are no troops to ask for. LocateEnemy then sees the same zero,
        // so it closes the window and leaves the map where it is.
        if (now_march_data.nEventID1 == 0) return LocateEnemy();
        EnemyTroopWin::AskFor(now_march_data.nEventID1, now_march_data.nPeerPosX6, now_march_data.nPeerPosY7);
    }

    void LocateEnemy() {
        ZelCmn::SendMessage(DefenseWarnWin::kPath, "DismissPanel");
        if (now_march_data.nEventID1 == 0) return;
        SceneManager::instance().OpenGlobalMapLocation(static_cast<int32_t>(now_march_data.nPeerPosX6),
                                                       static_cast<int32_t>(now_march_data.nPeerPosY7));
    }

    // A copy, so the operations still have their march after DefList has been replaced.
    DefendMarchStatus now_march_data;
};

}  // namespace

COMPONENT(DefenseWarnItem);
COMPONENT(DefenseWarnWin);

void DefenseWarnWin::InitialData() {
    const auto& marches = MarchManager::instance().DefList;
    FillRows<DefenseWarnItem>(*situation_grid, *situation_item, marches);
    empty_label->Show(marches.empty());
}

}  // namespace ostrevan
