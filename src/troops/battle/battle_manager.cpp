#include "troops/battle/battle_manager.h"

#include "engine/log.h"
#include "foundation/common_data.h"

namespace ostrevan {

std::optional<CombatData> BattleManager::CombatDataConvert(ByteView buff) { return ReadCombatLog(buff); }

bool BattleManager::CheckBattleRst(const CombatData& combat) {
    const bool own_city_rescued = combat.nCombatType == COMBAT_TYPE::combat_type_rescue &&
                                  combat.szObjName == CommonData::player_online_info.CharName;
    return combat.AttackerWon() == (own_city_rescued || CheckMeAttack(combat));
}

bool BattleManager::CheckMeAttack(const CombatData& combat) {
    return combat.AttackerAccountID == CommonData::player_online_info.AccountID;
}

void BattleManager::LaunchVPBattleWin(const CombatData&, uint32_t) { NotBuilt(); }
void BattleManager::LaunchWCBattleWin(const CombatData&) { NotBuilt(); }
void BattleManager::LaunchGIBattleWin(const CombatData&, uint32_t) { NotBuilt(); }
void BattleManager::LaunchArenaBattleWin(const CombatData&) { NotBuilt(); }
void BattleManager::LaunchBTBattleWin(const CombatData&) { NotBuilt(); }
void BattleManager::LaunchAllianceCrystalBattleWin(const CombatData&) { NotBuilt(); }
void BattleManager::LaunchCounterSiegeBattleWin(const CombatData&) { NotBuilt(); }
void BattleManager::LaunchNormalBattleWin(const CombatData&) { NotBuilt(); }
void BattleManager::LaunchChatlBattleWin(const CombatData&) { NotBuilt(); }
void BattleManager::LaunchNewBieBattle() { NotBuilt(); }

}  // namespace ostrevan
