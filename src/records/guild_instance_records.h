/*
 * Lays out the records for the alliance's staged instance: the state of the stages, the army that
 * holds one, the fight, the chest and the reset. A request starts with the command byte and its
 * GAME_MSG code, while a reply holds just its body, since QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T goes
 * ahead of it. WIRE_FIELDS sets the order of the bytes, and the size assertions count them without
 * padding. A list is a header that ends in a count, followed by that many units.
 */
#pragma once

#include "records/combat_records.h"
#include "records/game_command.h"

namespace ostrevan {

struct EliteChallengeStageStatus {
    uint32_t nStage1 = 0;
    uint32_t nTotalForce2 = 0;
    // What still stands out of nTotalForce2: a total of 2000 with 500 left is 75% beaten. Both
    // start at 0, so check the total before dividing by it.
    uint32_t nLeftForce3 = 0;
    uint8_t bFinished4 = 0;
    uint8_t bFetched5 = 0;  // the player has opened its chest
    WIRE_FIELDS(nStage1, nTotalForce2, nLeftForce3, bFinished4, bFetched5);
};
static_assert(WireSize<EliteChallengeStageStatus>() == 14);

using CTS_GAMECMD_GET_ELITE_CHALLENGE_STATUS_T = BareRequest<GAME_MSG::GAMECMD_GET_ELITE_CHALLENGE_STATUS>;

struct STC_GAMECMD_GET_ELITE_CHALLENGE_STATUS_T {
    int32_t nRst1 = 0;
    uint32_t nLeftNum2 = 0;
    uint32_t nResetNum3 = 0;
    uint32_t nStageStatusNum4 = 0;
    WIRE_FIELDS(nRst1, nLeftNum2, nResetNum3, nStageStatusNum4);
};
static_assert(WireSize<STC_GAMECMD_GET_ELITE_CHALLENGE_STATUS_T>() == 16);
using InstanceStatus = WireList<&STC_GAMECMD_GET_ELITE_CHALLENGE_STATUS_T::nStageStatusNum4, EliteChallengeStageStatus>;

struct CTS_GAMECMD_GET_ELITE_CHALLENGE_STAGE_INFO_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GET_ELITE_CHALLENGE_STAGE_INFO;
    uint32_t nStage3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nStage3);
};
static_assert(WireSize<CTS_GAMECMD_GET_ELITE_CHALLENGE_STAGE_INFO_T>() == 9);

struct STC_GAMECMD_GET_ELITE_CHALLENGE_STAGE_INFO_T {
    enum class enum_rst : int32_t { RST_OK = 0, NOT_IN_GUILD = -1 };

    enum_rst nRst1{};
    uint32_t nStage2 = 0;
    uint32_t nNumCombatArmyInfo3 = 0;
    WIRE_FIELDS(nRst1, nStage2, nNumCombatArmyInfo3);
};
static_assert(WireSize<STC_GAMECMD_GET_ELITE_CHALLENGE_STAGE_INFO_T>() == 12);
using InstanceStageArmy = WireList<&STC_GAMECMD_GET_ELITE_CHALLENGE_STAGE_INFO_T::nNumCombatArmyInfo3, CombatArmyUnit>;

struct CTS_GAMECMD_START_COMBAT_ELITECHALLENGE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_START_COMBAT_ELITECHALLENGE;
    uint32_t nStage3 = 0;
    // Varies in length, so this request has no fixed size to assert.
    std::vector<uint8_t> nArmyData5;
    WIRE_FIELDS(nCmd1, nGameCmd2, nStage3, nArmyData5);
};

// Tells only whether the fight was accepted. The outcome comes in a record of its own,
// STC_GAMECMD_COMBAT_RESULT_ELITECHALLENGE_T.
struct STC_GAMECMD_START_COMBAT_ELITECHALLENGE_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NO_LEVEL = -1,
        RST_NO_LEFT_NUM = -3,
        RST_NEED_ARMY = -4,
        RST_ERR_POSITION = -5,
        RST_NOT_IN_GUILD = -6,
        RST_ARMY_NOT_ENOUGH = -10,
        RST_ADD_TE_ERR = -11
    };

    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

// The combat log follows.
struct STC_GAMECMD_COMBAT_RESULT_ELITECHALLENGE_T {
    uint32_t nStage1 = 0;
    WIRE_FIELDS(nStage1);
};
static_assert(WireSize<STC_GAMECMD_COMBAT_RESULT_ELITECHALLENGE_T>() == 4);

struct CTS_GAMECMD_FETCH_ELITE_CHALLENGE_AWARD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_FETCH_ELITE_CHALLENGE_AWARD;
    uint32_t nStage3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nStage3);
};
static_assert(WireSize<CTS_GAMECMD_FETCH_ELITE_CHALLENGE_AWARD_T>() == 9);

struct STC_GAMECMD_FETCH_ELITE_CHALLENGE_AWARD_T {
    int32_t nRst1 = 0;
    uint32_t nStage2 = 0;
    WIRE_FIELDS(nRst1, nStage2);
};

using CTS_GAMECMD_RESET_ELITE_CHALLENGE_T = BareRequest<GAME_MSG::GAMECMD_RESET_ELITE_CHALLENGE>;

struct STC_GAMECMD_RESET_ELITE_CHALLENGE_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        NO_RESET_NUM_LEFT = -1,
        // The same refusal is -1 in the stage info reply and -6 in the combat reply, so read a
        // code through the enum of its own reply.
        RST_NOT_IN_GUILD = -2,
        DIAMOND_NOT_ENOUGH = -10
    };

    enum_rst nRst1{};
    uint32_t nDiamond2 = 0;
    WIRE_FIELDS(nRst1, nDiamond2);
};

}  // namespace ostrevan
