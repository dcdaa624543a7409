/*
 * Requests and draws the ranking pages. GetRankData hides the list and asks RankManager for the
 * page of the selected tab; InitialData later draws what the manager holds, through ShowList.
 * Changing the tab or the kill type starts again from the first page.
 */
#include "social/rank_win.h"

#include <array>

#include "foundation/formats.h"
#include "foundation/player_info_manager.h"
#include "foundation/podium.h"
#include "foundation/widgets/row_list.h"
#include "foundation/windows/setting_win.h"
#include "social/ranks/rank_manager.h"

namespace ostrevan {

COMPONENT(RankItem);
COMPONENT(RankWin);

void RankItem::InitialData(const auto& unit, const char* icon) {
    // The binding goes by position, so each ranking's row type must have exactly these six fields
    // in this order.
    const auto& [place, name, alliance, level, score, account_id] = unit;
    const auto write = [rank = place](Label& label, const std::string& text) {
        label.SetText(SetFontColor(text, rank));
    };
    account_id_ = account_id;
    // Only a podium place gets a cup, its number ending the sprite name: place 2 gives
    // "podium_cup2".
    medal_icon->SetSprite(IsOnPodium(place) ? "podium_cup" + std::to_string(place) : "");
    write(*rank_label, std::to_string(place));
    write(*name_label, name);
    write(*guild_label, alliance);
    write(*level_label, LevelText(level));
    write(*score_label, ZelCmn::GetNumStr(score));
    score_icon->SetSprite(icon);
}

void RankItem::OpenInfoWin() { PlayerInfoManager::instance().OpenPlayerCardWin(account_id_, true); }

void RankWin::GetRankData() {
    RankManager& ranks = RankManager::instance();
    rank_obj->Hide();
    kill_type_obj->Show(tab() == Tab::kKills);
    switch (tab()) {
        case Tab::kMaxForce: return ranks.GetMaxForceRankInfo(pager->index());
        case Tab::kTotalForce: return ranks.GetTotalForceRankInfo(pager->index());
        case Tab::kStars: return ranks.GetVPRankInfo(pager->index());
        case Tab::kKills:
            // The kill type is derived from the text shown in the drop-down, so rewording an
            // option also affects what is requested.
            return ranks.GetTroopKillRank(ZelCmn::GetTroopKillType(kill_type_obj->text()), pager->index());
    }
}

void RankWin::ShowList(const auto& list, const char* title, const char* icon) {
    rank_obj->Show();
    score_title->SetText(title);
    pager->SetTotal(list.total_num);
    my_rank->InitialData(list.mine, icon);
    FillRows<RankItem>(*rank_list, *rank_item, AtMost(list.rows, RankManager::page_size),
                       [icon](RankItem& row, const auto& unit) { row.InitialData(unit, icon); });
    nobody_ranked->Show(list.rows.empty());
    rank_list->ScrollToStart();
}

void RankWin::InitialData() {
    const RankManager& ranks = RankManager::instance();
    switch (tab()) {
        case Tab::kMaxForce: return ShowList(ranks.ForceRankList, "Max Force", "force_mark");
        // Both force tabs draw from the same list; the tab changes only the title, and the rows
        // are those of whichever force ranking was stored last.
        case Tab::kTotalForce: return ShowList(ranks.ForceRankList, "Total Force", "force_mark");
        case Tab::kStars: return ShowList(ranks.VpRankList, "Stars", "star_active");
        case Tab::kKills: return ShowList(ranks.TroopKillRankList, "Force Killed", "kill_mark");
    }
}

void RankWin::ChangePanel() {
    // Going back to the first period asks by itself.
    if (kill_type_obj->selected() != 0) return kill_type_obj->Select(0);
    // The first period is already selected here, so the request is made directly. The early return
    // above keeps the other case from asking twice.
    SelectKillType();
}

void RankWin::SelectKillType() {
    // GetRankData reads the pager's index, so the reset has to come first.
    pager->Reset();
    GetRankData();
}

void RankWin::OpenForceHelp() { SettingWin::OpenHelp(HelpTopic::OpenHelpForce); }

}  // namespace ostrevan
