/*
 * Moves the main scene between city, farm and world map by changing now_scene, the sprite of the
 * switch button, the visibility of tagged objects and the place of the map. The world map is a
 * scene loaded once, on the first request for a location, and from then on it is moved in and out
 * of view instead of being unloaded. LoginOver only sets a flag; OnLateFrame picks it up and runs
 * the login's follow-ups. Popups stay held from OnStart until those follow-ups are done.
 */
#include "foundation/scene_manager.h"

#include <ctime>
#include <utility>

#include "city/building_manager.h"
#include "city/views/farm_city.h"
#include "connection/account/register_account_win.h"
#include "connection/loading_manager.h"
#include "engine/clock.h"
#include "engine/scene.h"
#include "engine/services/services.h"
#include "engine/stage.h"
#include "engine/view.h"
#include "foundation/player_info_manager.h"
#include "foundation/popup_queue.h"
#include "foundation/sound_manager.h"
#include "items/limit_shop_manager.h"
#include "modes/buried_treasure/bt_manager.h"
#include "modes/ranking/riseof_empire_manager.h"
#include "quests/events/event_manager.h"
#include "quests/events/event_win.h"
#include "quests/newbie_quest_manager.h"
#include "quests/quest_manager.h"
#include "quests/task_manager.h"
#include "social/chat_manager.h"
#include "tables/purchase_tables.h"
#include "tables/server_tables.h"
#include "troops/soldier_manager.h"
#include "world/favorites/favorite_win.h"
#include "world/map/tiled_storge_cache_data.h"

namespace ostrevan {
namespace {

constexpr std::string_view kWorldMapScene = "Tiled";
constexpr std::string_view kEventCheckDay = "EventCheckTime";
// Set once the account invitation has been shown on this device: it is not shown at every start.
constexpr std::string_view kRegisterOffered = "RegisterOffered";
constexpr Vec2 kWorldMapPutAway{1000, 0};
constexpr int32_t kFirstMapTile = 100;
constexpr uint32_t kInvitationLevel = 10;

// A map that is put away stays active, so that it keeps up with the game and can be called by name. Clipped to the
// size of the screen, it neither shows nor takes touches there.
void PlaceWorldMap(Object& map, Vec2 place) {
    map.MoveTo(place);
    map.size = CurrentView().size;
    map.clips_children = true;
}

// Goes down the whole tree, below matching objects as well, so a tagged object nested in another
// one also gets its own visibility set.
void ShowTagged(const std::vector<Object*>& objects, std::string_view tag, bool visible) {
    for (Object* object : objects) {
        if (object->tag == tag) object->Show(visible);
        ShowTagged(object->children(), tag, visible);
    }
}

bool HasWorldMusic() { return CommonData::APP_VERSION == APP_VERSION_TYPE::DRASKOL_VERSION; }

// Uses local time, so the day changes at the device's midnight. tm_yday starts at 0; adding 1
// makes 1 January day 1, and 0 is never a real day.
int32_t DayOfYear() {
    const std::time_t now = Clock::Now();
    std::tm date{};
    localtime_r(&now, &date);
    return date.tm_yday + 1;
}

}  // namespace

COMPONENT(SceneManager);

void SceneManager::OnStart() {
    now_scene = SCENE_TYPE::MAIN_CITY;
    // What greets the player waits until the login's follow-ups have said whether the guide comes first.
    PopupQueue::instance().Hold(PopupQueue::Reason::Login, true);
    LoadingManager::instance().LoginAddInitialData();
    SoundManager::StopLoginMusic();
    SoundManager::PlayMainSceneSound();
    SetObjVisibleByTag(kWorldTag, false);
}

void SceneManager::SetObjVisibleByTag(std::string_view tag, bool visible) {
    ShowTagged(Stage::Current().roots(), tag, visible);
    PlayerInfoManager::instance().RefreshEquipWarn();
}

// Goes from city to farm to world map and back to the city. The functions called here change
// now_scene, but the switch has already read the old value, so one call moves one step.
void SceneManager::SwitchScene() {
    switch (now_scene) {
        case SCENE_TYPE::MAIN_CITY:
            OpenFarmMap();
            NewbieQuestManager::instance().HideUIPromptArrow();
            NewbieQuestManager::instance().GuideLocateFarm();
            FarmCity::locate_farm = false;
            break;
        case SCENE_TYPE::FARM_CITY:
            OpenWorldMap();
            NewbieQuestManager::instance().HideUIPromptArrow();
            // Without world music the main scene's track simply plays on. With it, the old track
            // is stopped before the new one starts, because stopping sets palying_music to NONE.
            if (!HasWorldMusic()) break;
            SoundManager::StopMainSceneSound();
            SoundManager::PlayWorldSceneSound();
            break;
        case SCENE_TYPE::WORLD_MAP:
            BackToMainCity();
            NewbieQuestManager::instance().HideUIPromptArrow();
            break;
    }
}

void SceneManager::BackToMainCity() {
    Enter(SCENE_TYPE::MAIN_CITY, "maincity_btn");
    QuitWorldMap();
    BuildingManager::instance().CheckHalfTime();
}

void SceneManager::OpenFarmMap() {
    // Has to come before Enter, which overwrites the now_scene tested here.
    if (now_scene == SCENE_TYPE::WORLD_MAP) QuitWorldMap();
    Enter(SCENE_TYPE::FARM_CITY, "farm_btn");
}

void SceneManager::OpenWorldMap() {
    Enter(SCENE_TYPE::WORLD_MAP, "world_btn");
    // The handle is empty until the map has loaded. In that case only the view changes here, and
    // WorldMap_LoadScene puts the map in place once it arrives.
    if (world_map_obj) PlaceWorldMap(*world_map_obj, {});
    SetObjVisibleByTag(kHomeTag, false);
    SetObjVisibleByTag(kWorldTag, true);
}

void SceneManager::QuitWorldMap() {
    SetObjVisibleByTag(kHomeTag, true);
    SetObjVisibleByTag(kWorldTag, false);
    if (world_map_obj) PlaceWorldMap(*world_map_obj, kWorldMapPutAway);
    // World music being on is the sign that the tracks were swapped on the way in. Otherwise
    // whatever is playing is left alone and the main track is not started a second time.
    if (SoundManager::palying_music != BG_MUSIC::WORLD_MUSIC) return;
    SoundManager::StopWorldSound();
    SoundManager::PlayMainSceneSound();
}

void SceneManager::Enter(SCENE_TYPE view, std::string_view button_sprite) {
    now_scene = view;
    switch_scene_btn->SetSprite(button_sprite);
}

void SceneManager::OpenGlobalMapLocation(int32_t x, int32_t y) {
    OpenWorldMap();
    // Before the map exists the target is left in GlobeMapLocation for the map to pick up;
    // afterwards the running map is moved directly.
    if (!world_map_obj) return LoadWorldMapAt(x, y);
    TiledStorgeCacheData::instance().GPSSetLocation(x, y);
}

void SceneManager::LocateMe() {
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    // After a login this is usually the call that first loads the map, so the player's position
    // must be in player_online_info by then.
    if (!world_map_obj) return LoadWorldMapAt(static_cast<int32_t>(player.PosX), static_cast<int32_t>(player.PosY));
    TiledStorgeCacheData::instance().GPSRefreshAllUnit();
    TiledStorgeCacheData::instance().LocateMyPostion();
}

void SceneManager::InitialWorldMap() { LoadWorldMapAt(kFirstMapTile, kFirstMapTile); }

void SceneManager::LoadWorldMapAt(int32_t x, int32_t y) {
    // The target is written on each call, even while the map is still loading, so the latest
    // position wins until the map reads it.
    GlobeMapLocation::byFastLocation = true;
    GlobeMapLocation::PosX = x;
    GlobeMapLocation::PosY = y;
    // The exchange returns the old flag and sets it in one step: the first call sees false and
    // starts the routine, later calls see true and start nothing, so there is a single map scene.
    if (!std::exchange(world_map_requested_, true)) StartRoutine(WorldMap_LoadScene());
}

Routine SceneManager::WorldMap_LoadScene() {
    LoadSceneAdditive(kWorldMapScene);
    // Loading takes an unknown number of frames, so the routine waits until the root can be found
    // by name before it touches it.
    co_await Until([] { return Object::Find(kWorldMapScene) != nullptr; });
    world_map_obj = Object::Find(kWorldMapScene);
    // Read only after the wait, because the player may have changed views meanwhile. If they went
    // back to the city, the map arrives put away and its tagged objects are hidden; earlier calls
    // could not reach objects that were not there yet.
    const bool in_view = now_scene == SCENE_TYPE::WORLD_MAP;
    PlaceWorldMap(*world_map_obj, in_view ? Vec2{} : kWorldMapPutAway);
    SetObjVisibleByTag(kWorldTag, in_view);
}

void SceneManager::OpenFavoriteWin() {
    if (auto* window = FavoriteWin::OpenWindow()) window->InitialData();
}

void SceneManager::SearchInMap() { TiledStorgeCacheData::instance().SearchPostion(); }

// The gate opens just before the handler of its last reply runs, and that reply may be the player's own record.
void SceneManager::OnLateFrame() {
    // The flag is cleared before the work starts, so one LoginOver leads to one run, and a new one
    // set during the run is kept for a later frame.
    if (!std::exchange(login_over_due_, false)) return ChangedNothing();
    RunLoginOver();
}

void SceneManager::RunLoginOver() {
    PlayerInfoManager::instance().CheckResStatus();
    LocateMe();
    TaskManager::instance().CheckNewbie();
    ChatManager::instance().ReqRecentGuildChatData();
    ChatManager::instance().ReqRecentWorldChatData();
    QuestManager::instance().GetGuideQuest();
    LimitShopManager::instance().GetShopData();
    SoldierManager::instance().UploadArmyShadow();
    BTManager::instance().CheckPrompt();
    // A player still in the newbie guide gets neither the event check nor the request for the
    // login reward.
    if (TaskManager::instance().WhetherFinishNewbieGuide()) {
        CheckEvent();
        QuestManager::instance().ReqContinuesLoginReward();
    }
    RiseofEmpireManager::instance().GetStatus(false);
    InviteToRegister();
    // Released last, so that the offers made by CheckEvent and InviteToRegister are already in the
    // queue when it may start to show them.
    PopupQueue::instance().Hold(PopupQueue::Reason::Login, false);
}

// Once a day: offers the purchase events to a player who has a gift left to earn, else looks for any running event.
void SceneManager::CheckEvent() {
    const int32_t today = DayOfYear();
    if (Services().store.GetInt(kEventCheckDay) == today) return;
    // Stored before the tests below, so the day counts as checked even when SHOW_EVENT_WIN is 0 or
    // no event is open.
    Services().store.SetInt(kEventCheckDay, today);
    if (ZelCmn::GetCmnDefNum(CMN_DEF::SHOW_EVENT_WIN) == 0) return;

    EventManager& events = EventManager::instance();
    const auto bought = static_cast<int32_t>(CommonData::player_online_info.TotalDiamond);
    // When a gift is left but neither recharge event is open, nothing is offered and no status is
    // requested.
    if (ZelCmn::GetTotalBuyInfo(bought).TotalGems < 1) {
        events.GetEventStatusArray(true);
    } else if (events.GetClientFirstRechargeEventInfo().IsOpen == 1 ||
               events.GetClientTotalRechargeEventInfo().IsOpen == 1) {
        // The window is opened inside the callback, which leaves the opening to the queue; nullptr
        // reports that no window came up.
        PopupQueue::instance().Offer(PopupQueue::Turn::Events, [] {
            EventWin* window = EventWin::OpenWindow();
            return window ? &window->object() : nullptr;
        });
    }
}

// An account that lives only on this device is easily lost, so ask once it is worth something.
void SceneManager::InviteToRegister() {
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    const bool worth_keeping = player.TotalDiamond != 0 || player.Level >= kInvitationLevel;
    // The member remembers the offer during this run and the stored value carries it over to later
    // starts.
    check_register = check_register || Services().store.GetInt(kRegisterOffered) != 0;
    // All four conditions must allow it. In a store build, an unbound player at level 10 who never
    // bought diamonds qualifies; the same player at level 9 does not.
    if (!CommonData::IsStoreBuild() || check_register || player.BindMail || !worth_keeping) return;
    PopupQueue::instance().Offer(PopupQueue::Turn::Invitation, [] {
        RegisterAccountWin* window = RegisterAccountWin::OpenWindow();
        return window ? &window->object() : nullptr;
    });
    check_register = true;
    Services().store.SetInt(kRegisterOffered, 1);
}

}  // namespace ostrevan
