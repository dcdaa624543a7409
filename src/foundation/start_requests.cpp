/*
 * Asks again for the player's state across the game: city, troops, quests, chat, map, equipment,
 * kingdom and market. Some managers are called directly, while others get a "Start" message by
 * object name.
 */
#include "foundation/start_requests.h"

#include "city/building_manager.h"
#include "city/kingdom_status_manager.h"
#include "engine/window.h"
#include "foundation/player_info_manager.h"
#include "items/equip_manager.h"
#include "items/market/market_manager.h"
#include "modes/buried_treasure/bt_manager.h"
#include "quests/quest_manager.h"
#include "social/chat_manager.h"
#include "world/favorites/favorite_manager.h"
#include "world/map/tiled_storge_cache_data.h"

namespace ostrevan {

void SendStartRequestsAgain() {
    PlayerInfoManager::instance().GetPlayerInfo();
    BuildingManager::instance().InitialBuildingState();
    BTManager::instance().ReqBTStatus();
    for (const char* name : {"BuildingManager", "MarchManager", "WorkshopManager", "ItemsManager", "SkillManager",
                             "QuestManager", "MessageManager", "SoldierManager", "TechnologyManager", "VPManager",
                             "FriendManager", "GuildManager", "BT/BTBattleWin"}) {
        // The receivers are given as text, so the compiler does not notice when an object or its
        // "Start" operation is renamed; this list must be changed along with it.
        ZelCmn::SendMessage(name, "Start");
    }
    ChatManager::instance().ReqRecentGuildChatData();
    ChatManager::instance().ReqRecentWorldChatData();
    FavoriteManager::instance().GetFavoriteData();
    // Comes before the refresh, so that GPSRefreshAllUnit does not run against the record of
    // earlier requests.
    TiledStorgeCacheData::instance().ForgetRequests();
    TiledStorgeCacheData::instance().GPSRefreshAllUnit();
    PlayerInfoManager::instance().ReqKickClientData();
    QuestManager::instance().ReqCharQuest(true);
    QuestManager::instance().ReqBuildQuest(true);
    QuestManager::instance().GetGuideQuest();
    EquipManager::instance().ReqCharEquipInfo();
    KingdomStatusManager::instance().ReqStatusInfo();
    KingdomStatusManager::instance().ReqEventStatus();
    MarketManager::instance().AskAgainOverTheNewLink();
}

}  // namespace ostrevan
