/*
 * Draws one friend's card, the list of friendship applications and the log of lords who watered
 * the tree. The lists are read from FriendManager, and the buttons pass their work on to it or to
 * the mail, chat and player card code. Applications go in two steps: GetApplyData hides the list
 * and asks for a page, and InitialData draws what the manager then holds. The other two windows
 * draw as soon as their InitialData is called.
 */
#include "social/friends/friend_popups.h"

#include "connection/server_time.h"
#include "engine/text_direction.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/widgets/row_list.h"
#include "social/chat_manager.h"
#include "social/friend_manager.h"
#include "social/friends/lord_row.h"
#include "tables/rule_tables.h"

namespace ostrevan {
namespace {

class FriendApplyItem : public LordRow {
public:
    // No alliance is passed, so ShowLord sets that label to its empty default.
    void InitialData(const FriendApplyUnit& unit) { ShowLord(unit, unit.nTotalArmyForce6); }

private:
    OPERATIONS(AgreeApply, RefuseApply, OpenPlayerInfo);

    void AgreeApply() { FriendManager::instance().AgreeFriend(account_id); }
    void RefuseApply() { FriendManager::instance().RefuseFriend(account_id); }
    void OpenPlayerInfo() {
        // The id is zero until ShowLord has filled the row, and then there is no lord to open.
        if (account_id != 0) PlayerInfoManager::instance().OpenPlayerCardWin(account_id, true);
    }
};

class WaterLogItem : public Component {
public:
    void InitialData(const WishTreeLog& entry) {
        visitor_ = entry.AccountID1;
        time_label->SetText(DataConvert::TimeIntToSMPStr(entry.nTime2));
        name_label->SetLiteral(entry.szName4);
        guild_label->SetLiteral(entry.szGuildName6);
        water_mark->Show(entry.bCanWater7 == 1);
    }

private:
    OPERATIONS(WaterOther, OpenPlayerCardWin);
    WIDGET(Label, time_label);
    WIDGET(Label, name_label);
    WIDGET(Label, guild_label);
    WIDGET(Object, water_mark);

    void WaterOther() {
        // The log closes first, so that it does not cover the tree that is asked for.
        ZelCmn::SendMessage(WaterLogWin::kPath, "DismissPanel");
        FriendManager::instance().ReqOtherTreeData(visitor_);
    }
    void OpenPlayerCardWin() { PlayerInfoManager::instance().OpenPlayerCardWin(visitor_, true); }

    uint64_t visitor_ = 0;
};

}  // namespace

COMPONENT(FriendApplyItem);
COMPONENT(FriendApplyWin);
COMPONENT(FriendMemberWin);
COMPONENT(WaterLogItem);
COMPONENT(WaterLogWin);

void FriendMemberWin::InitialData(const FriendUnit& unit) {
    // Kept as a copy, since the buttons need the id and the name after this call has ended.
    now_unit = unit;
    head_icon->SetSprite(ZelCmn::GetCharIconName(unit.nHeadID5));
    char_name_label->SetLiteral(SetApart(unit.szName3) + " (Lv" + std::to_string(unit.nLevel4) + ")");
    guild_name_label->SetLiteral(unit.szGuildName10);
    // The label's whole parent object is hidden, not just the text, when the friend has no
    // alliance.
    guild_name_label->object().parent()->Show(!unit.szGuildName10.empty());
    force_label->SetText(ZelCmn::GetNumStr(unit.nTotalArmyForce8));
}

void FriendMemberWin::WriteEmail() { ZelCmn::WritePrivateMail(now_unit.szName3); }

void FriendMemberWin::WhisperFriend() {
    DismissPanel();
    ZelCmn::SendMessage(PrefabName::FriendWin, "DismissPanel");
    ChatManager::instance().WhisperTo(now_unit.nAccountID1, now_unit.szName3);
}

void FriendMemberWin::DeleteFriend() { FriendManager::instance().DeleteFriend(now_unit.nAccountID1); }

void FriendApplyWin::OnCreated() {
    price_label->SetNumber(CommonMB::FriendQuota_Info.Price);
    GetApplyData();
}

void FriendApplyWin::GetApplyData() {
    FriendManager& friends = FriendManager::instance();
    // This total is the one known before the request; InitialData sets it again from what the
    // manager holds by then.
    pager->SetTotal(friends.apply_total_num);
    apply_list->Hide();
    friends.ReqFriendApplyData(pager->index(), FriendManager::item_max);
}

void FriendApplyWin::InitialData() {
    const FriendManager& friends = FriendManager::instance();
    pager->SetTotal(friends.apply_total_num);
    apply_list->Show();
    FillRows<FriendApplyItem>(*apply_list, *apply_item, AtMost(friends.friend_apply_list, FriendManager::item_max));
    // Follows the flag that also lights the marks in FriendWin, not the length of the list.
    no_applications->Show(!FriendManager::new_friend_apply);
}

void FriendApplyWin::TurnPage() {
    apply_list->ScrollToStart();
    GetApplyData();
}

void FriendApplyWin::ExpandFriendList() { FriendManager::instance().ExpandFriendList(); }

void WaterLogWin::InitialData() {
    const auto& log = FriendManager::instance().water_log_list;
    FillRows<WaterLogItem>(*log_list, *log_item, log);
    no_visits->Show(log.empty());
}

}  // namespace ostrevan
