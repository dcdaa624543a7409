#include "social/sns_win.h"

#include "social/friend_manager.h"

namespace ostrevan {

COMPONENT(SNSWin);

void SNSWin::AddFriend() {
    FriendManager::instance().AddFriend(account_id);
    DismissPanel();
}

void SNSWin::AddBlackList() {
    FriendManager::instance().AddBlackList(account_id);
    DismissPanel();
}

}  // namespace ostrevan
