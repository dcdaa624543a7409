/*
 * Keeps the player's copy of friends, friend requests, black list and wish trees in step with the
 * server. One method sends a request and another, ending in Rst, takes the reply: as a rule it
 * lets Refused deal with the result code, and on success it updates the members and sends the
 * windows a message. "InitialData" makes a window draw from what is held here, while
 * "GetFriendData" and "GetApplyData" have it ask for its page again. Totals therefore have to be
 * corrected before those two are sent.
 */
#include "social/friend_manager.h"

#include <algorithm>

#include "city/city_menu.h"
#include "connection/requests.h"
#include "connection/wire/codec.h"
#include "foundation/common_data.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "social/friends/friend_popups.h"
#include "social/friends/friend_win.h"
#include "tables/rule_tables.h"
#include "world/map/tiled_storge_cache_data.h"

namespace ostrevan {
namespace {

// The operation is named by a string, so renaming it in the window means changing it here too; the
// compiler does not link the two.
void TellFriendWin(std::string_view operation) { ZelCmn::SendMessage(PrefabName::FriendWin, operation); }

// Serves friends, requests and the black list alike, as their units share the field nAccountID1.
// An id that is not in the list changes nothing.
void Forget(auto& list, uint64_t account_id) {
    std::erase_if(list, [account_id](const auto& unit) { return unit.nAccountID1 == account_id; });
}

// Lowering a total at once lets a window step back from a page that has become empty before it asks again.
void CountOneLess(uint32_t& total) { total = std::max(total, 1u) - 1; }

}  // namespace

COMPONENT(FriendManager);

// The black list is needed from the beginning because the chat filters by it, and the first page
// of requests brings the total that decides the badge.
void FriendManager::Start() {
    SendRequest(CTS_GAMECMD_BLACK_LIST_GET_T{});
    ReqFriendApplyData(0, item_max);
}

void FriendManager::OpenFriendWin() { FriendWin::OpenWindow(); }

// Until the reply to Start's request has come the list is empty, and nobody counts as blocked.
bool FriendManager::CheckBlackList(uint64_t account_id) const {
    return std::ranges::find(black_list, account_id, &BlackListUnit::nAccountID1) != black_list.end();
}

int64_t FriendManager::Capacity() {
    const FriendQuotaInfo& quota = CommonMB::FriendQuota_Info;
    // The count is widened before the product, which is thus computed in 64 bits. With 50 basic
    // places and 3 purchases of 10 each, the result is 80.
    return quota.FriendBasicNum + int64_t{CommonData::player_online_info.FriendBuyTimes} * quota.Num;
}

void FriendManager::ReqFriendData(uint32_t page_num, uint32_t page_size) {
    SendAndAwait(CTS_GAMECMD_GET_FRIEND_LIST_T{.nPage3 = page_num, .nPageSize4 = page_size});
}

void FriendManager::ReqFriendDataRst(const FriendPage& page) {
    // A refusal leaves the former page and total in place.
    if (Refused(page.head.nRst1)) return;
    friend_total_num = page.head.nTotalNum2;
    friend_list = page.units;
    TellFriendWin("InitialData");
}

void FriendManager::ReqFriendApplyData(uint32_t page_num, uint32_t page_size) {
    SendAndAwait(CTS_GAMECMD_GET_FRIEND_APPLY_T{.nPage3 = page_num, .nPageSize4 = page_size});
}

void FriendManager::ReqFriendApplyDataRst(const FriendApplyPage& page) {
    if (Refused(page.head.nRst1)) return;
    apply_total_num = page.head.TotalNum2;
    friend_apply_list = page.units;
    // Follows the total and not the page, since a page can be empty while others still hold
    // requests.
    new_friend_apply = apply_total_num > 0;
    ZelCmn::SendMessage(PrefabName::FriendApplyWin, "InitialData");
    RefreshApplyIcon();
}

// Only lights the badge: neither the list nor the total changes until a page of requests arrives.
void FriendManager::NewFriendApply() {
    new_friend_apply = true;
    RefreshApplyIcon();
}

void FriendManager::RefreshApplyIcon() {
    CityMenu::ShowBadge(MenuBadge::kFriends, new_friend_apply);
    TellFriendWin("RefreshApplyPrompt");
}

void FriendManager::AddFriend(uint64_t account_id) { SendAndAwait(CTS_GAMECMD_APPLY_FRIEND_T{.nObjID3 = account_id}); }

void FriendManager::AddFriendRst(const STC_GAMECMD_APPLY_FRIEND_T& reply) {
    using enum STC_GAMECMD_APPLY_FRIEND_T::enum_rst;
    // A request that is already waiting counts as success for the player: he reads the same
    // APPLY_OK, and the card closes below as it does for RST_OK.
    if (!Refused(reply.nRst1, {{RST_ALREADY_EVENT, MB_TEXT::APPLY_OK, Refusal::Prompt},
                               {RST_ALREADY_FRIEND, MB_TEXT::HE_IS_FRIEND},
                               {RST_SELF_MAX_FRIEND, MB_TEXT::YOU_FRIEND_LIST_FULL},
                               {RST_PEER_MAX_FRIEND, MB_TEXT::TARGET_FRIEND_LIST_FULL}})) {
        Prompt(MB_TEXT::APPLY_OK);
    }
    if (reply.nRst1 == RST_OK || reply.nRst1 == RST_ALREADY_EVENT)
        ZelCmn::SendMessage(PrefabName::SNSWin, "DismissPanel");
}

void FriendManager::AgreeFriend(uint64_t account_id) {
    SendAndAwait(CTS_GAMECMD_APPROVE_FRIEND_T{.nObjID3 = account_id});
}

void FriendManager::AgreeFriendRst(const STC_GAMECMD_APPROVE_FRIEND_T& reply) {
    using enum STC_GAMECMD_APPROVE_FRIEND_T::enum_rst;
    // If the list is full on either side the request stays and can be tried again. One that is
    // gone makes the window load its list anew.
    if (Refused(reply.nRst1,
                {{RST_MY_FRIEND_MAX, MB_TEXT::YOU_FRIEND_LIST_FULL},
                 {RST_PEER_FRIEND_MAX, MB_TEXT::TARGET_FRIEND_LIST_FULL},
                 {RST_NO_EVENT, MB_TEXT::FRIEND_REQUEST_GONE, Refusal::Gone}},
                {.ask_again = [] { AskForTheRequestsAgain(); }})) {
        return;
    }
    // The new friend is not in the reply, so the friend window has to fetch its page to show him.
    TellFriendWin("GetFriendData");
    DeleteFromApplyList(reply.AccountID2);
    TiledStorgeCacheData::instance().GPSRefreshAllUnit();
}

void FriendManager::RefuseFriend(uint64_t account_id) {
    SendAndAwait(CTS_GAMECMD_REFUSE_FRIEND_APPLY_T{.nObjID3 = account_id});
}

void FriendManager::RefuseFriendRst(const STC_GAMECMD_REFUSE_FRIEND_APPLY_T& reply) {
    using enum STC_GAMECMD_REFUSE_FRIEND_APPLY_T::enum_rst;
    if (!Refused(reply.nRst1, {{RST_NO_EVENT, MB_TEXT::FRIEND_REQUEST_GONE, Refusal::Gone}},
                 {.ask_again = [] { AskForTheRequestsAgain(); }})) {
        DeleteFromApplyList(reply.nObjID2);
    }
}

void FriendManager::AskForTheRequestsAgain() { ZelCmn::SendMessage(PrefabName::FriendApplyWin, "GetApplyData"); }

// With 11 requests in pages of 10, dealing with the one on page 1 lowers the total to 10, and the
// window can tell that page 1 is now past the end. The badge is not touched here; it is settled
// when a page arrives in ReqFriendApplyDataRst.
void FriendManager::DeleteFromApplyList(uint64_t account_id) {
    Forget(friend_apply_list, account_id);
    CountOneLess(apply_total_num);
    ZelCmn::SendMessage(PrefabName::FriendApplyWin, "GetApplyData");
}

void FriendManager::DeleteFriend(uint64_t account_id) {
    SendAndAwait(CTS_GAMECMD_DELETE_FRIEND_T{.nFriendID3 = account_id});
}

void FriendManager::DeleteFriendRst(const STC_GAMECMD_DELETE_FRIEND_T& reply) {
    using enum STC_GAMECMD_DELETE_FRIEND_T::enum_rst;
    // No longer friends: he has deleted the player first.
    if (Refused(reply.nRst1, {{RST_NO_EVENT, Refusal::Gone}}, {.ask_again = [] {
                    // The member's window would show someone who is no longer a friend, so it
                    // closes. The total is not lowered here, as the page asked for next brings the
                    // right one.
                    ZelCmn::SendMessage(PrefabName::FriendMemberWin, "DismissPanel");
                    TellFriendWin("GetFriendData");
                }})) {
        return;
    }
    CountOneLess(friend_total_num);
    TellFriendWin("GetFriendData");
    ZelCmn::SendMessage(PrefabName::FriendMemberWin, "DismissPanel");
    TiledStorgeCacheData::instance().GPSRefreshAllUnit();
}

void FriendManager::ExpandFriendList() {
    const FriendQuotaInfo& quota = CommonMB::FriendQuota_Info;
    // The table's price serves only for the question. The request carries no amount, and the reply
    // says how many diamonds to take off.
    Confirm(this, Text(MB_TEXT::SURE_BUY_FRIEND_QUOTA, quota.Price, quota.Num),
            [] { SendAndAwait(CTS_GAMECMD_BUY_FRIEND_LIST_T{}); });
}

void FriendManager::BuyFriendQuotaRst(const STC_GAMECMD_BUY_FRIEND_LIST_T& reply) {
    using enum STC_GAMECMD_BUY_FRIEND_LIST_T::enum_rst;
    if (Refused(reply.nRst1,
                {{LACK_DIAMOND, Refusal::Recharge}, {RST_PLACES_AT_MOST, MB_TEXT::FRIEND_PLACES_AT_MOST}})) {
        return;
    }
    // Capacity is computed from this count, so it has to rise before the window is told to draw.
    ++CommonData::player_online_info.FriendBuyTimes;
    TellFriendWin("InitialData");
    Prompt(MB_TEXT::BUY_OK);
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond2);
}

void FriendManager::ReqTreeData() { SendAndAwait(CTS_GAMECMD_GET_WISH_TREE_T{}); }

void FriendManager::ReqTreeDataRst(const STC_GAMECMD_GET_WISH_TREE_T& tree) {
    my_tree_info = tree;
    TellFriendWin("InitialMyTreeData");
}

void FriendManager::ReqOtherTreeData(uint64_t account_id) {
    SendAndAwait(CTS_GAMECMD_GET_OTHER_WISH_TREE_T{.nObjID3 = account_id});
}

void FriendManager::ReqOtherTreeDataRst(const STC_GAMECMD_GET_OTHER_WISH_TREE_T& tree) {
    other_tree_info = tree;
    TellFriendWin("InitialOtherTreeData");
}

void FriendManager::WaterTree(uint64_t account_id) {
    // Noted before sending, since a refusal can ask for the tree again by this id.
    watered_ = account_id;
    SendAndAwait(CTS_GAMECMD_WATER_WISH_TREE_T{.nObjID3 = account_id});
}

// The player's own tree and another lord's have separate requests, and their replies fill separate
// members.
void FriendManager::AskForTheWateredTree() {
    if (watered_ == CommonData::player_online_info.AccountID) return ReqTreeData();
    ReqOtherTreeData(watered_);
}

void FriendManager::WaterTreeRst(const STC_GAMECMD_WATER_WISH_TREE_T& reply) {
    using enum STC_GAMECMD_WATER_WISH_TREE_T::enum_rst;
    // Others' water may have reached the tree first: it is asked for again.
    if (Refused(reply.nRst1,
                {{ALREADY_RIPE, MB_TEXT::TREE_HAS_ITS_WATER, Refusal::Gone},
                 {BEGIN_RIPEN, MB_TEXT::TREE_HAS_ITS_WATER, Refusal::Gone}},
                {.ask_again = [this] { AskForTheWateredTree(); }})) {
        return;
    }
    // Success goes by the id in the reply and not by watered_. The player's own tree has no entry
    // in the friend list, so nothing more is to be updated for it.
    if (reply.nObjID2 == CommonData::player_online_info.AccountID) return ReqTreeData();
    ReqOtherTreeData(reply.nObjID2);
    for (FriendUnit& unit : friend_list) {
        // Cleared in the page already held, so that the list can be redrawn without asking for it
        // again. A lord who is not on this page is simply not found.
        if (unit.nAccountID1 == reply.nObjID2) unit.bCanWater6 = 0;
    }
    TellFriendWin("InitialData");
}

void FriendManager::GatherReward() { SendAndAwait(CTS_GAMECMD_FETCH_WISH_TREE_T{}); }

// The fruit has flown already: a refusal asks for the tree again, which puts it back. Diamonds that cannot all be
// held leave the fruit on the tree.
void FriendManager::GatherRewardRst(const STC_GAMECMD_FETCH_WISH_TREE_T& reply) {
    constexpr int32_t kHeldAtMost = -11;
    if (Refused(reply.nRst1, {{kHeldAtMost, MB_TEXT::HARVEST_HELD_AT_MOST}},
                {.ask_again = [this] { ReqTreeData(); }})) {
        // The fruit stays on the tree in this case and has to be drawn there again, so the tree is
        // asked for explicitly.
        if (static_cast<int32_t>(reply.nRst1) == kHeldAtMost) ReqTreeData();
        return;
    }
    // The sum comes from the reply, and the tree is fetched again to show it after the harvest.
    PlayerInfoManager::instance().AddDiamonds(reply.nDiamond2);
    ReqTreeData();
}

void FriendManager::ReqWaterLogData() { SendAndAwait(CTS_GAMECMD_GET_WISH_TREE_LOG_T{}); }

void FriendManager::ReqWaterLogDataRst(const WaterLog& log) {
    if (Refused(log.head.nRst1)) return;
    water_log_list = log.units;
    // The log window opens only now that its entries are here; they are stored first because
    // InitialData draws them.
    if (auto* window = WaterLogWin::OpenWindow()) window->InitialData();
}

void FriendManager::ReqBlackListDataRst(const BlackList& list) {
    if (Refused(list.head.nRst1)) return;
    // The request names no page, and the reply replaces the list as a whole, which CheckBlackList
    // relies on.
    black_list = list.units;
    TellFriendWin("InitialData");
}

void FriendManager::AddBlackList(uint64_t account_id) {
    SendAndAwait(CTS_GAMECMD_BLACK_LIST_ADD_T{.nObjID3 = account_id});
}

void FriendManager::AddBlackListRst(ByteView payload) {
    using enum STC_GAMECMD_BLACK_LIST_ADD_T::enum_rst;
    WireReader reader(payload);
    const auto head = reader.Read<STC_GAMECMD_BLACK_LIST_ADD_T>();
    if (!head) return;
    // Someone already on the list is as good as added, so the card closes for him too.
    if (head->nRst1 == RST_OK || head->nRst1 == RST_ALREADY_EXIST)
        ZelCmn::SendMessage(PrefabName::SNSWin, "DismissPanel");
    // For RST_ALREADY_EXIST this also prevents a second entry, since it returns before the unit is
    // read and appended.
    if (Refused(head->nRst1, {{RST_ALREADY_EXIST, MB_TEXT::ADD_BLACKLIST_OK, Refusal::Prompt}})) return;
    if (const auto unit = reader.Read<BlackListUnit>()) {
        black_list.push_back(*unit);
        // The realm has ended any friendship with him; an open list asks again for its page.
        if (std::ranges::find(friend_list, unit->nAccountID1, &FriendUnit::nAccountID1) != friend_list.end()) {
            // Only a friend on the page held here can be found and counted off. For one on another
            // page, the total is put right by the next page that arrives.
            Forget(friend_list, unit->nAccountID1);
            CountOneLess(friend_total_num);
        }
        TellFriendWin("GetFriendData");
        Prompt(MB_TEXT::ADD_BLACKLIST_OK);
    }
}

void FriendManager::DeleteBlackList(uint64_t account_id) {
    delete_black_id = account_id;
    SendAndAwait(CTS_GAMECMD_BLACK_LIST_DEL_T{.nObjID3 = account_id});
}

void FriendManager::DeleteBlackListRst(const STC_GAMECMD_BLACK_LIST_DEL_T& reply) {
    if (Refused(reply.nRst1)) return;
    // The entry is removed only after the server has agreed; a refusal leaves him blocked.
    Forget(black_list, delete_black_id);
    TellFriendWin("InitialData");
}

}  // namespace ostrevan
