#pragma once

#include <string>

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The player's alliance.
class GuildManager : public Singleton<GuildManager> {
public:
    void OpenGuildWin() { NotBuilt(); }
    void ShowGuildDetailWin(uint64_t /*guild_id*/) { NotBuilt(); }
    void SetMyGuildName(const std::string& /*name*/) { NotBuilt(); }
};

}  // namespace ostrevan
