/*
 * Runs the friend window with its three tabs. OpenWindow, VisitTree and ChangePanel all lead to
 * ShowTab, which clears the tree, then draws the black list at once or asks FriendManager for a
 * page of friends and, on the tree tab, for a tree as well. InitialData and the two tree methods
 * draw what the manager holds, by the tab selected at that moment. The friends tab and the tree
 * tab share the manager's friend_list but have their own pagers and rows. visited_ ties the tree
 * on show to its highlighted row.
 */
#include "social/friends/friend_win.h"

#include "foundation/common_data.h"
#include "foundation/texts.h"
#include "foundation/widgets/row_list.h"
#include "social/friend_manager.h"
#include "social/friends/friend_popups.h"
#include "social/friends/lord_row.h"

namespace ostrevan {
namespace {

class FriendItem : public LordRow {
public:
    void InitialData(const FriendUnit& unit) {
        now_unit = unit;
        ShowLord(unit, unit.nTotalArmyForce8, unit.szGuildName10);
        login_label->SetText(LastLoginText(unit.nLastLoginTime7));
    }

private:
    OPERATIONS(OpenInfoWin);
    WIDGET(Label, login_label);

    void OpenInfoWin() {
        if (auto* window = FriendMemberWin::OpenWindow()) window->InitialData(now_unit);
    }

    FriendUnit now_unit;
};

class BlackListItem : public LordRow {
public:
    void InitialData(const BlackListUnit& unit) { ShowLord(unit, unit.nTotalArmyForce7, unit.szGuildName9); }

private:
    OPERATIONS(DeleteBlackList);

    void DeleteBlackList() { FriendManager::instance().DeleteBlackList(account_id); }
};

// A friend beside the tree. A tap visits his.
class FrientWaterItem : public Component {
public:
    void InitialData(const FriendUnit& unit, bool selected) {
        owner_ = unit.nAccountID1;
        head_icon->SetSprite(ZelCmn::GetCharSmpIconName(unit.nHeadID5));
        name_label->SetLiteral(unit.szName3);
        water_mark->Show(unit.bCanWater6 == 1);
        if (selected) row->SetBackground("row_highlight");
    }

private:
    OPERATIONS(OpenTreeWin);
    WIDGET(Widget, row);
    WIDGET(Sprite, head_icon);
    WIDGET(Label, name_label);
    WIDGET(Object, water_mark);

    void OpenTreeWin() { FriendManager::instance().ReqOtherTreeData(owner_); }

    uint64_t owner_ = 0;
};

}  // namespace

COMPONENT(BlackListItem);
COMPONENT(FriendItem);
COMPONENT(FriendWin);
COMPONENT(FrientWaterItem);

void FriendWin::OpenWindow() {
    if (FriendWin* window = Window::OpenWindow()) window->ChangePanel();
}

void FriendWin::VisitTree(uint64_t owner) {
    FriendWin* window = Window::OpenWindow();
    if (!window) return;
    // The tab must be chosen before ShowTab, which reads it to decide what to ask for. ChangePanel
    // would not do here, as it asks for the player's own tree.
    window->friend_tabs->SelectQuietly(static_cast<int>(Tab::kTree));
    window->ShowTab(owner);
}

void FriendWin::ChangePanel() { ShowTab(CommonData::player_online_info.AccountID); }

void FriendWin::ShowTab(uint64_t tree_owner) {
    RefreshApplyPrompt();
    wish_tree->Clear();
    // The black list is drawn from what the manager already holds, with no request and no pager.
    if (tab() == Tab::kBlackList) return InitialData();

    pager().Reset();
    // Comes before the request for a tree because it sets visited_ to 0; the tree's reply sets it
    // afterwards.
    TurnPage();
    if (tab() != Tab::kTree) return;
    if (tree_owner == CommonData::player_online_info.AccountID) {
        FriendManager::instance().ReqTreeData();
    } else {
        FriendManager::instance().ReqOtherTreeData(tree_owner);
    }
}

void FriendWin::TurnPage() {
    visited_ = 0;
    friend_list->ScrollToStart();
    water_list->ScrollToStart();
    GetFriendData();
}

void FriendWin::GetFriendData() {
    FriendManager& friends = FriendManager::instance();
    // Both lists stay hidden until ListFriends or ListGardeners shows one, so the rows of the
    // former page are not taken for the new one.
    friend_list->Hide();
    water_list->Hide();
    pager().SetTotal(friends.friend_total_num);
    friends.ReqFriendData(pager().index(), FriendManager::item_max);
}

void FriendWin::InitialData() {
    // The tab is read when the data is drawn, not when it was asked for, so a late reply fills the
    // tab that is open now.
    if (tab() == Tab::kFriends) return ListFriends();
    if (tab() == Tab::kTree) return ListGardeners();
    const auto& blocked = FriendManager::instance().black_list;
    FillRows<BlackListItem>(*black_list, *black_item, blocked);
    none_blocked->Show(blocked.empty());
}

void FriendWin::ListFriends() {
    const FriendManager& friends = FriendManager::instance();
    friend_pager->SetTotal(friends.friend_total_num);
    friend_list->Show();
    FillRows<FriendItem>(*friend_list, *friend_item, AtMost(friends.friend_list, FriendManager::item_max));
    no_friends->Show(friends.friend_list.empty());
    // The total counts the friends on all pages, not the rows drawn: 23 friends with room for 50
    // give "(23/50)".
    friend_num->SetText(Format("({0}/{1})", friends.friend_total_num, FriendManager::Capacity()));
}

void FriendWin::ListGardeners() {
    const FriendManager& friends = FriendManager::instance();
    water_pager->SetTotal(friends.friend_total_num);
    water_list->Show();
    FillRows<FrientWaterItem>(
        *water_list, *water_item, AtMost(friends.friend_list, FriendManager::item_max),
        [this](FrientWaterItem& row, const FriendUnit& unit) { row.InitialData(unit, unit.nAccountID1 == visited_); });
    no_gardeners->Show(friends.friend_list.empty());
}

void FriendWin::InitialMyTreeData() {
    // A tree that arrives after the player has left the tab is not drawn; coming back asks for one
    // anew.
    if (tab() != Tab::kTree) return;
    wish_tree->ShowOwn(FriendManager::instance().my_tree_info);
    // The rows are drawn again only if one was highlighted: a visited_ of 7 becomes 0 and the list
    // is redrawn, while 0 leaves it alone.
    if (std::exchange(visited_, 0) != 0) ListGardeners();
}

void FriendWin::InitialOtherTreeData() {
    if (tab() != Tab::kTree) return;
    const auto& tree = FriendManager::instance().other_tree_info;
    wish_tree->ShowVisited(tree);
    visited_ = tree.nObjID1;
    ListGardeners();
}

void FriendWin::RefreshApplyPrompt() {
    tab_mark->Show(FriendManager::new_friend_apply);
    apply_mark->Show(FriendManager::new_friend_apply);
}

void FriendWin::ExpandFriendList() { FriendManager::instance().ExpandFriendList(); }
void FriendWin::OpenFriendApplyWin() { FriendApplyWin::OpenWindow(); }
void FriendWin::OpenWaterLogWin() { FriendManager::instance().ReqWaterLogData(); }

}  // namespace ostrevan
