#include "social/sns_win.h"

#include "social/friend_manager.h"

namespace ostrevan {

COMPONENT(SNSWin);

// Both close when the realm has agreed: after a refusal the choice stays, to be made again.
void SNSWin::AddFriend() { FriendManager::instance().AddFriend(account_id); }

void SNSWin::AddBlackList() { FriendManager::instance().AddBlackList(account_id); }

}  // namespace ostrevan
