#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// Friends and the black list.
class FriendManager : public Singleton<FriendManager> {
public:
    void OpenFriendWin() { NotBuilt(); }
};

}  // namespace ostrevan
