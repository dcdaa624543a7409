/*
 * Declares the ranking window and the row it repeats for each lord. The same row type also shows
 * the player's own place. Requesting and drawing are separate operations, so a page can be drawn
 * after its data has come.
 */
#pragma once

#include "engine/ui/drop_down.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/pager.h"

namespace ostrevan {

// One lord's place in any of the rankings. A tap opens his card.
class RankItem : public Component {
public:
    // The auto parameter makes this a template with its body in rank_win.cpp, so it can be called
    // only from there.
    void InitialData(const auto& unit, const char* icon);

private:
    OPERATIONS(OpenInfoWin);
    WIDGET(Sprite, medal_icon);
    WIDGET(Label, rank_label);
    WIDGET(Label, name_label);
    WIDGET(Label, guild_label);
    WIDGET(Label, level_label);
    WIDGET(Sprite, score_icon);
    WIDGET(Label, score_label);

    void OpenInfoWin();

    // Zero until InitialData fills the row; OpenInfoWin opens the card of this account.
    uint64_t account_id_ = 0;
};

// The four rankings of lords, a tab for each.
class RankWin : public Window<RankWin> {
public:
    static constexpr auto kPath = PrefabName::RankWin;

private:
    OPERATIONS(GetRankData, InitialData, ChangePanel, SelectKillType, OpenForceHelp);
    WIDGET(Tabs, rank_tabs);
    WIDGET(Label, score_title);
    WIDGET(Object, rank_obj);
    WIDGET(ScrollView, rank_list);
    WIDGET(Template, rank_item);
    WIDGET(RankItem, my_rank);
    WIDGET(Object, nobody_ranked);
    WIDGET(DropDown, kill_type_obj);
    WIDGET(Pager, pager);

    // The order must match the tabs in the prefab, since tab() casts the selected index straight
    // to this type.
    enum class Tab { kMaxForce, kTotalForce, kStars, kKills };

    Tab tab() const { return static_cast<Tab>(rank_tabs->selected()); }
    void OnCreated() override { GetRankData(); }
    void GetRankData();
    void InitialData();
    void ShowList(const auto& list, const char* title, const char* icon);
    void ChangePanel();
    void SelectKillType();
    void OpenForceHelp();
};

}  // namespace ostrevan
