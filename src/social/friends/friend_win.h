#pragma once

#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/pager.h"
#include "social/friends/wish_tree_panel.h"

namespace ostrevan {

// The friends, the wish tree and the black list, a tab for each.
class FriendWin : public Window<FriendWin> {
public:
    static constexpr auto kPath = PrefabName::FriendWin;

    static void OpenWindow();
    // Opens it on that lord's tree, which may be the player's own.
    static void VisitTree(uint64_t owner);

private:
    OPERATIONS(GetFriendData, InitialData, InitialMyTreeData, InitialOtherTreeData, RefreshApplyPrompt, ChangePanel,
               TurnPage, ExpandFriendList, OpenFriendApplyWin, OpenWaterLogWin);
    WIDGET(Tabs, friend_tabs);
    WIDGET(Object, tab_mark);
    WIDGET(Object, apply_mark);
    WIDGET(ScrollView, friend_list);
    WIDGET(Template, friend_item);
    WIDGET(Object, no_friends);
    WIDGET(Label, friend_num);
    WIDGET(Pager, friend_pager);
    WIDGET(ScrollView, black_list);
    WIDGET(Template, black_item);
    WIDGET(Object, none_blocked);
    WIDGET(WishTreePanel, wish_tree);
    WIDGET(ScrollView, water_list);
    WIDGET(Template, water_item);
    WIDGET(Object, no_gardeners);
    WIDGET(Pager, water_pager);

    enum class Tab { kFriends, kTree, kBlackList };

    Tab tab() const { return static_cast<Tab>(friend_tabs->selected()); }
    Pager& pager() const { return tab() == Tab::kTree ? *water_pager : *friend_pager; }
    void ShowTab(uint64_t tree_owner);
    void ChangePanel();
    void GetFriendData();
    void TurnPage();
    void InitialData();
    void ListFriends();
    void ListGardeners();
    void InitialMyTreeData();
    void InitialOtherTreeData();
    void RefreshApplyPrompt();
    void ExpandFriendList();
    void OpenFriendApplyWin();
    void OpenWaterLogWin();

    uint64_t visited_ = 0;  // whose row is selected beside the tree
};

}  // namespace ostrevan
