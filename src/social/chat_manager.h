#pragma once

#include "connection/wire/bytes.h"
#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The chat channels.
class ChatManager : public Singleton<ChatManager> {
public:
    void SendWorldData(const std::string& /*text*/, const Bytes& /*battle_log*/) { NotBuilt(); }
    void SendAlliancedData(const std::string& /*text*/, const Bytes& /*battle_log*/) { NotBuilt(); }
    void ReqRecentGuildChatData() { NotBuilt(); }
    void ReqRecentWorldChatData() { NotBuilt(); }
};

}  // namespace ostrevan
