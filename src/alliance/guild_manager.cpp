#include "alliance/guild_manager.h"

#include "engine/log.h"

namespace ostrevan {

void GuildManager::OnStart() {}
void GuildManager::OpenGuildWin() { NotBuilt(); }
void GuildManager::ShowGuildDetailWin(uint64_t) { NotBuilt(); }
void GuildManager::SetMyGuildName(const std::string& name) { my_guild_info.szGuildName3 = name; }
void GuildManager::SetAllianceGift(uint8_t) { NotBuilt(); }

}  // namespace ostrevan
