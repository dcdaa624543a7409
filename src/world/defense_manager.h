#pragma once

#include <optional>

#include "city/building_state_info.h"
#include "engine/singleton.h"
#include "records/wall_records.h"
#include "troops/troop_stacks.h"

namespace ostrevan {

// The troops on the city wall, and whether reinforcements take over its defence unasked.
class DefenseManager : public Singleton<DefenseManager> {
public:
    // Opens the wall's window once the defence has been read anew.
    void OpenDefenseWin(const BuildingStateInfo& unit);
    // With `march_detail`, the reply shows the troops in the march detail window. False when it could not be sent.
    bool GetDefenseData(bool march_detail);
    void GetDefenseDataRst(const WallArmy& reply);

    // Makes the selection the defence.
    void SaveDefense();
    void SaveDefenseRst(const STC_GAMECMD_CONFIG_WALL_T& reply);
    void RecallDefense();

    void SetAutoAcceptAssist(uint8_t accept);
    void SetAutoAcceptAssistRst(const STC_GAMECMD_ASSIST_DEFENDER_SET_AUTO_ASSIST_T& reply);

    // As the server last confirmed it, and as the player is editing it.
    Selection defense_soldier_map;
    Selection select_soldier_map;
    uint8_t auto_accept_assist = 0;

private:
    // The wall whose window waits for the reply.
    std::optional<BuildingStateInfo> building_unit;
    bool show_march_ui = false;
};

}  // namespace ostrevan
