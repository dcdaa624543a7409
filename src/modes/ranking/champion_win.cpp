/*
 * Fills the championship window's own tab from the manager's last status and the event's text and
 * score tables. The base window calls ShowDetails when neither a rank tab nor the reward tab is
 * selected, so a status reply reaches it through the window's InitialData.
 */
#include "modes/ranking/champion_win.h"

#include <fmt/format.h>

#include "foundation/icon_names.h"
#include "foundation/widgets/row_list.h"
#include "tables/troop_tables.h"

namespace ostrevan {
namespace {

constexpr int32_t kScoreHintRow = 2;
constexpr int32_t kHelpRow = 3;

class ChampionScoreItem : public Component {
public:
    void InitialData(const ChampionSoldierScore& row) {
        icon->SetSprite(
            ZelCmn::GetIconFromSoldierID(static_cast<uint32_t>(row.ExcelID), static_cast<uint32_t>(row.Level)));
        name->SetText(ZelCmn::GetSoldierDescFromMb(row.ExcelID, row.Level).Name);
        score->SetText(fmt::format("+{}", row.Score));
    }

private:
    WIDGET(Sprite, icon);
    WIDGET(Label, name);
    WIDGET(Label, score);
};

}  // namespace

COMPONENT(ChampionScoreItem);
COMPONENT(ChampionWin);

void ChampionWin::ShowDetails() {
    const EventDescriptions& texts = CommonMB::ChampionDesc_Map;
    status->InitialData(event().endtime, event().score);
    status->SetRules(texts);
    // The hint is a format text that takes the occupation penalty of the event's tuning row. If
    // the table has no such row, the label keeps the text it had.
    if (const auto hint = texts.find(kScoreHintRow); hint != texts.end()) {
        score_desc->SetText(Format(hint->second.DescText, OccupationPenalty(event().Tuning())));
    }
    FillRows<ChampionScoreItem>(*score_panel, *score_item, CommonMB::ChampionSoldierScoreList);
    score_panel->ScrollToStart();
}

void ChampionWin::OpenChampionHelp() { ShowHelp(CommonMB::ChampionDesc_Map, kHelpRow); }

}  // namespace ostrevan
