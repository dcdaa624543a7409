#include "world/defense_manager.h"

#include "city/windows/city_wall_win.h"
#include "connection/requests.h"
#include "connection/routes.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "troops/soldier_manager.h"
#include "world/deploy/placement.h"
#include "world/march_manager.h"
#include "world/marches/march_detail_win.h"

namespace ostrevan {

void AddDefenseRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_GET_WALL, &DefenseManager::GetDefenseDataRst);
    routes.Add(GAMECMD_CONFIG_WALL, &DefenseManager::SaveDefenseRst);
    routes.Add(GAMECMD_ASSIST_DEFENDER_SET_AUTO_ASSIST, &DefenseManager::SetAutoAcceptAssistRst);
}

void DefenseManager::OpenDefenseWin(const BuildingStateInfo& unit) {
    if (GetDefenseData(false)) building_unit = unit;
}

// What a reply is to open is noted only for a request that went out: no reply answers one that did not, and the next
// reply, such as the one after a reconnect, must not open windows that nobody is waiting for.
bool DefenseManager::GetDefenseData(bool march_detail) {
    if (!SendAndAwait(CTS_GAMECMD_GET_WALL_T{})) return false;
    show_march_ui = march_detail;
    return true;
}

void DefenseManager::GetDefenseDataRst(const WallArmy& reply) {
    const auto wall = std::exchange(building_unit, std::nullopt);
    const bool march_detail = std::exchange(show_march_ui, false);
    // Asked also at login and after a reconnect, when only an open wall window shows the defence.
    if (Refused(reply.head.nRst1, {},
                wall || march_detail ? Afterwards{} : Afterwards{.shown_in = {PrefabName::CityWallWin}})) {
        return;
    }
    auto_accept_assist = reply.head.bAutoUseAssist3;
    defense_soldier_map = SelectionOf(reply.units);
    select_soldier_map = defense_soldier_map;
    // An open wall window shows the wall as it now stands, so that it saves what it shows.
    if (auto* window = CityWallWin::Find()) window->RefreshData();
    if (wall) {
        if (auto* window = CityWallWin::OpenWindow()) window->InitialData(*wall);
    }
    if (march_detail) {
        MarchDetailWin::combat_type = COMBAT_TYPE::combat_type_defense;
        if (auto* window = MarchDetailWin::OpenWindow()) {
            window->InitialData(SoldierManager::ArmyUnitToDeploy(defense_soldier_map));
        }
    }
}

void DefenseManager::SaveDefense() {
    SendAndAwait(CTS_GAMECMD_CONFIG_WALL_T{
        .nArmyData5 = DataConvert::StructArrayToByte(SoldierManager::ArmyUnitToDeploy(select_soldier_map))});
}

void DefenseManager::SaveDefenseRst(const STC_GAMECMD_CONFIG_WALL_T& reply) {
    using enum STC_GAMECMD_CONFIG_WALL_T::enum_rst;
    // Some of the chosen troops died or marched out as the player chose them.
    if (Refused(reply.nRst1, {{RST_ARMY_NOT_ENOUGH, MB_TEXT::WALL_TROOPS_GONE, Refusal::Gone}},
                {.ask_again = [] { SoldierManager::instance().GetSoldierInfo(); }})) {
        return;
    }

    // Positions without troops were not sent, so they are not part of the defence.
    defense_soldier_map = SelectionOf(SoldierManager::ArmyUnitToDeploy(select_soldier_map));
    ZelCmn::SendMessage(PrefabName::CityWallWin, "DismissPanel");
    MarchManager::instance().RefreshMarchWin();
}

void DefenseManager::RecallDefense() {
    select_soldier_map.clear();
    SaveDefense();
}

void DefenseManager::SetAutoAcceptAssist(uint8_t accept) {
    SendAndAwait(CTS_GAMECMD_ASSIST_DEFENDER_SET_AUTO_ASSIST_T{.bAutoAssist3 = accept});
}

void DefenseManager::SetAutoAcceptAssistRst(const STC_GAMECMD_ASSIST_DEFENDER_SET_AUTO_ASSIST_T& reply) {
    if (Refused(reply.nRst1)) return;
    auto_accept_assist = reply.bAutoAssist2;
    ZelCmn::SendMessage(PrefabName::CityWallWin, "RefreshData");
}

}  // namespace ostrevan
