/*
 * Holds what the friend windows draw, and pairs the requests to the server with the handlers of
 * its replies. The request methods return no result: what they ask for is in the members only
 * after the handler has run, and a window then learns of it by a message. Other code reads the
 * state directly, as the chat does with CheckBlackList.
 */
#pragma once

#include <vector>

#include "connection/wire/bytes.h"
#include "engine/singleton.h"
#include "records/friend_records.h"

namespace ostrevan {

// Friends, their wish trees and the black list.
class FriendManager : public Singleton<FriendManager> {
public:
    // The page size Start uses: of 11 requests, page 0 holds ten and page 1 the last.
    static constexpr uint32_t item_max = 10;
    // Whether the badge for friend requests is lit. NewFriendApply sets it, and each page of
    // requests received sets it anew from the total.
    static inline bool new_friend_apply = false;

    // The first two hold only the page that was last received.
    std::vector<FriendUnit> friend_list;
    std::vector<FriendApplyUnit> friend_apply_list;
    // The whole list, not a page, so a search in it is conclusive.
    std::vector<BlackListUnit> black_list;
    std::vector<WishTreeLog> water_log_list;
    // Counts over all pages, so it can exceed the size of friend_list. It is lowered at once after
    // a removal and replaced by the next page's total.
    uint32_t friend_total_num = 0;
    uint32_t apply_total_num = 0;
    STC_GAMECMD_GET_WISH_TREE_T my_tree_info;
    STC_GAMECMD_GET_OTHER_WISH_TREE_T other_tree_info;

    void OpenFriendWin();
    bool CheckBlackList(uint64_t account_id) const;
    // How many friends the player may have.
    static int64_t Capacity();

    // Pages count from 0.
    void ReqFriendData(uint32_t page_num, uint32_t page_size);
    void ReqFriendApplyData(uint32_t page_num, uint32_t page_size);
    void AddFriend(uint64_t account_id);
    void AgreeFriend(uint64_t account_id);
    void RefuseFriend(uint64_t account_id);
    void DeleteFriend(uint64_t account_id);
    // Asks first.
    void ExpandFriendList();
    void ReqTreeData();
    void ReqOtherTreeData(uint64_t account_id);
    void WaterTree(uint64_t account_id);
    void GatherReward();
    void ReqWaterLogData();
    void AddBlackList(uint64_t account_id);
    void DeleteBlackList(uint64_t account_id);

    void ReqFriendDataRst(const FriendPage& page);
    void ReqFriendApplyDataRst(const FriendApplyPage& page);
    void NewFriendApply();
    void AddFriendRst(const STC_GAMECMD_APPLY_FRIEND_T& reply);
    void AgreeFriendRst(const STC_GAMECMD_APPROVE_FRIEND_T& reply);
    void RefuseFriendRst(const STC_GAMECMD_REFUSE_FRIEND_APPLY_T& reply);
    void DeleteFriendRst(const STC_GAMECMD_DELETE_FRIEND_T& reply);
    void BuyFriendQuotaRst(const STC_GAMECMD_BUY_FRIEND_LIST_T& reply);
    void ReqTreeDataRst(const STC_GAMECMD_GET_WISH_TREE_T& tree);
    void ReqOtherTreeDataRst(const STC_GAMECMD_GET_OTHER_WISH_TREE_T& tree);
    void WaterTreeRst(const STC_GAMECMD_WATER_WISH_TREE_T& reply);
    void GatherRewardRst(const STC_GAMECMD_FETCH_WISH_TREE_T& reply);
    void ReqWaterLogDataRst(const WaterLog& log);
    void ReqBlackListDataRst(const BlackList& list);
    // Takes the raw bytes because the reply is a head followed, on success, by the new entry, and
    // the two are read one after the other.
    void AddBlackListRst(ByteView payload);
    void DeleteBlackListRst(const STC_GAMECMD_BLACK_LIST_DEL_T& reply);

private:
    OPERATIONS(Start);

    void OnStart() override { Start(); }
    void Start();
    void DeleteFromApplyList(uint64_t account_id);
    void RefreshApplyIcon();
    void AskForTheWateredTree();
    static void AskForTheRequestsAgain();

    uint64_t delete_black_id = 0;  // the reply does not name him
    uint64_t watered_ = 0;         // whose tree was watered last: a refusal does not name him
};

}  // namespace ostrevan
