/*
 * Reads and sets the wall's garrison and its two automatic switches. One query returns everything,
 * but auto supply is saved together with the garrison while auto assist has a request of its own.
 */
#pragma once

#include "records/army_units.h"
#include "records/game_command.h"

namespace ostrevan {

using CTS_GAMECMD_GET_WALL_T = BareRequest<GAME_MSG::GAMECMD_GET_WALL>;

struct STC_GAMECMD_GET_WALL_T {
    int32_t nRst1 = 0;
    uint8_t bAutoSupply2 = 0;
    uint8_t bAutoUseAssist3 = 0;
    // Starts at byte 6, right behind the two one-byte flags, with no padding between.
    int32_t nNum4 = 0;
    WIRE_FIELDS(nRst1, bAutoSupply2, bAutoUseAssist3, nNum4);
};
static_assert(WireSize<STC_GAMECMD_GET_WALL_T>() == 10);
using WallArmy = WireList<&STC_GAMECMD_GET_WALL_T::nNum4, ArmyDeploy>;

struct CTS_GAMECMD_CONFIG_WALL_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CONFIG_WALL;
    uint8_t bAutoSupply3 = 0;
    // Raw bytes, so their length must be a whole number of ArmyDeploy records. An empty vector
    // still takes 4 bytes, hence the asserted 10.
    std::vector<uint8_t> nArmyData5;  // ArmyDeploy records, back to back
    WIRE_FIELDS(nCmd1, nGameCmd2, bAutoSupply3, nArmyData5);
};
static_assert(WireSize<CTS_GAMECMD_CONFIG_WALL_T>() == 10);

struct STC_GAMECMD_CONFIG_WALL_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_ARMY_POS_TOO_MANY = -1,
        RST_ARMY_POS_ERR = -2,
        RST_REVERT_ERR = -3,
        RST_ARMY_NOT_ENOUGH = -4,
    };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

struct CTS_GAMECMD_ASSIST_DEFENDER_SET_AUTO_ASSIST_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_ASSIST_DEFENDER_SET_AUTO_ASSIST;
    uint8_t bAutoAssist3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, bAutoAssist3);
};
static_assert(WireSize<CTS_GAMECMD_ASSIST_DEFENDER_SET_AUTO_ASSIST_T>() == 6);

struct STC_GAMECMD_ASSIST_DEFENDER_SET_AUTO_ASSIST_T {
    int32_t nRst1 = 0;
    uint8_t bAutoAssist2 = 0;
    WIRE_FIELDS(nRst1, bAutoAssist2);
};

}  // namespace ostrevan
