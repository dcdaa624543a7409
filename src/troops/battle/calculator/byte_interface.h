#pragma once

#include "connection/wire/codec.h"

// The records of BattleLogicManager::InitialServerData and StartBattle.
namespace ostrevan {

// Battle buffers follow the rules of the wire.
namespace DataProcesser {
using DataConvert::ArrayByteToVariable;
using DataConvert::ByteToStruct;
using DataConvert::ByteToStructArray;
using DataConvert::ByteToStructArrayByOffset;
using DataConvert::StructArrayToByte;
using DataConvert::StructToByte;
using ZelCmn::GetSizeofSimpleStructure;
}  // namespace DataProcesser

// The head of the input. The attacker's blocks and the defender's follow it.
struct ServerBattleParam {
    int32_t RandomSeed1 = 0;
    uint8_t AttackFirst2 = 0;
    float AttackCrit3 = 0;
    float AttackResistance4 = 0;
    float AttackAvoid5 = 0;
    float AttackAccurate6 = 0;
    float DefenseCrit7 = 0;
    float DefenseResistance8 = 0;
    float DefenseAvoid9 = 0;
    float DefenseAccurate10 = 0;
    int32_t AttackNum11 = 0;
    int32_t DefenseNum12 = 0;
    WIRE_FIELDS(RandomSeed1, AttackFirst2, AttackCrit3, AttackResistance4, AttackAvoid5, AttackAccurate6, DefenseCrit7,
                DefenseResistance8, DefenseAvoid9, DefenseAccurate10, AttackNum11, DefenseNum12);
};
static_assert(WireSize<ServerBattleParam>() == 45);

struct ServerBattleMatrixData {
    int32_t PosX1 = 0;
    int32_t PosY2 = 0;
    int32_t SoldierID3 = 0;
    int32_t SoldierLevel4 = 0;
    float Atk5 = 0;
    float Def6 = 0;
    int32_t Num7 = 0;
    WIRE_FIELDS(PosX1, PosY2, SoldierID3, SoldierLevel4, Atk5, Def6, Num7);
};
static_assert(WireSize<ServerBattleMatrixData>() == 28);

// The head of the answer. The attacker's rows and the defender's follow it.
struct ServerBattleRst {
    uint8_t BattleResult1 = 0;  // a COMBAT_RST
    int32_t AttackResultNum2 = 0;
    int32_t DefenseResultNum3 = 0;
    WIRE_FIELDS(BattleResult1, AttackResultNum2, DefenseResultNum3);
};
static_assert(WireSize<ServerBattleRst>() == 9);

struct ServerBattleResultData {
    int32_t PosX1 = 0;
    int32_t PosY2 = 0;
    int32_t DeadNum3 = 0;
    WIRE_FIELDS(PosX1, PosY2, DeadNum3);
};
static_assert(WireSize<ServerBattleResultData>() == 12);

struct ServerBattleInput {
    Bytes soldier_data;
    Bytes counter_data;
};

// Six blocks of archers against six lone riders: a battle whose every figure is known.
ServerBattleInput SelfTestBattle();

}  // namespace ostrevan
