#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The chat channels.
class ChatManager : public Singleton<ChatManager> {
public:
    void ReqRecentGuildChatData() { NotBuilt(); }
    void ReqRecentWorldChatData() { NotBuilt(); }
};

}  // namespace ostrevan
