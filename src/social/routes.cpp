/*
 * Connects the server's social messages to the managers that handle them. AddSocialRoutes enters
 * pairs of a message id and a member function in the table it is given, and does no handling
 * itself. The pairs fall into four groups: chat, mail and notifications, friends, and rankings.
 * Each id is listed once here, while one handler may serve several ids.
 */
#include "connection/routes.h"

#include "social/chat_manager.h"
#include "social/friend_manager.h"
#include "social/message_manager.h"
#include "social/ranks/rank_manager.h"

namespace ostrevan {

// A new social message needs a line here besides its handler. The handler's parameter has to fit
// the record that the message carries, as ForceRankPage does for the force rankings.
void AddSocialRoutes(Routes& routes) {
    using enum GAME_MSG;
    // World, guild and private chat have separate handlers, and so does the message about whether
    // a character is online.
    routes.Add(GAMECMD_CHAT_WORLD, &ChatManager::ProcessWorldData);
    routes.Add(GAMECMD_CHAT_GUILD, &ChatManager::ProcessAllanceData);
    routes.Add(GAMECMD_CHAT_PRIVATE, &ChatManager::ProcessPrivateData);
    routes.Add(GAMECMD_WORLD_NOTIFY, &ChatManager::ProcessSysData);
    routes.Add(GAMECMD_CHAR_IS_ONLINE, &ChatManager::ProcessPrivateNoOnline);

    // Received and sent mails run on separate ids and handlers throughout: for new, get, delete
    // and delete all. Swapping two of them would apply a reply to the wrong handler.
    routes.Add(GAMECMD_ADD_MAIL, &MessageManager::SendMailRst);
    routes.Add(GAMECMD_NEW_MAIL, &MessageManager::NewMail);
    routes.Add(GAMECMD_GET_MAIL, &MessageManager::ReqPersonalMsgDataRst);
    routes.Add(GAMECMD_READ_MAIL, &MessageManager::ReadMailRst);
    routes.Add(GAMECMD_DELETE_MAIL, &MessageManager::ReqDeleteMailRst);
    routes.Add(GAMECMD_DELETE_MAIL_ALL, &MessageManager::DeleteAllRst);
    routes.Add(GAMECMD_FETCH_MAIL_AWARD, &MessageManager::ClaimAwardMailRst);
    routes.Add(GAMECMD_ADD_GUILD_MAIL, &MessageManager::SendGuildMailRst);
    routes.Add(GAMECMD_ADD_GM_MAIL, &MessageManager::SendGMMailRst);
    routes.Add(GAMECMD_NEW_MAIL_SENT, &MessageManager::NewSentMail);
    routes.Add(GAMECMD_GET_MAIL_SENT, &MessageManager::ReqSentMsgDataRst);
    routes.Add(GAMECMD_DELETE_MAIL_SENT, &MessageManager::ReqDeleteSentMailRst);
    routes.Add(GAMECMD_DELETE_MAIL_SENT_ALL, &MessageManager::DeleteSentAllRst);
    // Notifications are handled by the same manager as the mails.
    routes.Add(GAMECMD_GET_NOTIFICATION, &MessageManager::ReqAnnounceDataRst);
    routes.Add(GAMECMD_NEW_NOTIFICATION, &MessageManager::NewAnnounceData);

    // The black list and the wish tree belong to FriendManager too.
    routes.Add(GAMECMD_BLACK_LIST_ADD, &FriendManager::AddBlackListRst);
    routes.Add(GAMECMD_BLACK_LIST_DEL, &FriendManager::DeleteBlackListRst);
    routes.Add(GAMECMD_BLACK_LIST_GET, &FriendManager::ReqBlackListDataRst);
    routes.Add(GAMECMD_GET_FRIEND_APPLY, &FriendManager::ReqFriendApplyDataRst);
    routes.Add(GAMECMD_GET_FRIEND_LIST, &FriendManager::ReqFriendDataRst);
    routes.Add(GAMECMD_APPROVE_FRIEND, &FriendManager::AgreeFriendRst);
    routes.Add(GAMECMD_APPLY_FRIEND, &FriendManager::AddFriendRst);
    routes.Add(GAMECMD_REFUSE_FRIEND_APPLY, &FriendManager::RefuseFriendRst);
    routes.Add(GAMECMD_DELETE_FRIEND, &FriendManager::DeleteFriendRst);
    routes.Add(GAMECMD_NEW_FRIEND_APPLY, &FriendManager::NewFriendApply);
    routes.Add(GAMECMD_BUY_FRIEND_LIST, &FriendManager::BuyFriendQuotaRst);
    // The player's own tree and another lord's tree arrive under different ids, which is how the
    // two handlers are told apart.
    routes.Add(GAMECMD_GET_WISH_TREE, &FriendManager::ReqTreeDataRst);
    routes.Add(GAMECMD_GET_OTHER_WISH_TREE, &FriendManager::ReqOtherTreeDataRst);
    routes.Add(GAMECMD_WATER_WISH_TREE, &FriendManager::WaterTreeRst);
    routes.Add(GAMECMD_FETCH_WISH_TREE, &FriendManager::GatherRewardRst);
    routes.Add(GAMECMD_GET_WISH_TREE_LOG, &FriendManager::ReqWaterLogDataRst);

    // Both force rankings share one handler because their pages have the same type and fill the
    // same list. The three kill periods below do likewise. The handler is given just the page, not
    // the id it came under.
    routes.Add(GAMECMD_GET_RANK_ARMY_FORCE, &RankManager::GetForceRankInfoRst);
    routes.Add(GAMECMD_GET_RANK_TOTAL_ARMY_FORCE, &RankManager::GetForceRankInfoRst);
    routes.Add(GAMECMD_GET_RANK_VICTOR_PATH_STAR, &RankManager::GetVPRankInfoRst);
    routes.Add(GAMECMD_GET_RANK_KILLED_FORCE_ALL, &RankManager::GetTroopKillRankRst);
    routes.Add(GAMECMD_GET_RANK_KILLED_FORCE_THIS_WEEK, &RankManager::GetTroopKillRankRst);
    routes.Add(GAMECMD_GET_RANK_KILLED_FORCE_LAST_WEEK, &RankManager::GetTroopKillRankRst);
}

}  // namespace ostrevan
