/*
 * Ties the server's messages about troops and skills to the manager methods that apply them. A
 * handler's parameter shows how much is decoded for it: most take a finished record, while the
 * handlers for the roster and for the training batches take the raw bytes.
 */
#include "connection/routes.h"

#include "troops/skill_manager.h"
#include "troops/soldier_manager.h"

namespace ostrevan {

void AddTroopRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_CONSCRIPT_ARMY, &SoldierManager::TrainSoldierRst);
    routes.Add(GAMECMD_UPGRADE_ARMY, &SoldierManager::UpgradeSoldierRst);
    // The payload holds two arrays, healthy and wounded, whose lengths are in its head, so the
    // handler reads it itself.
    routes.Add(GAMECMD_GET_ARMY, &SoldierManager::GetSoldierInfoRst);
    routes.Add(GAMECMD_GET_TRAIN_ARMY_TE, &SoldierManager::GetTrainSoldierTERst);
    // This one announces that a batch has ended; its handler has no result code to check.
    routes.Add(GAMECMD_TRAIN_ARMY_TE, &SoldierManager::FinishTrainSoldier);
    routes.Add(GAMECMD_HEAL_ARMY, &SoldierManager::TreatSoldierRst);
    routes.Add(GAMECMD_DIRECT_CONSCRIPT_ARMY, &SoldierManager::InstantTrainSoldierRst);
    routes.Add(GAMECMD_DIRECT_UPGRADE_ARMY, &SoldierManager::InstantUpgradeSoldierRst);
    routes.Add(GAMECMD_CANCEL_TE_TRAIN_ARMY, &SoldierManager::CancelTrainSoldierRst);
    routes.Add(GAMECMD_CANCEL_ARMY_WAIT_QUEUE, &SoldierManager::CancelWaitTrainSoldierRst);
    routes.Add(GAMECMD_SPEC_ARMY_CONSCRIPT, &SoldierManager::SummonSpecialTroopRst);
    routes.Add(GAMECMD_SPEC_ARMY_UPGRADE, &SoldierManager::UpgradeSpecialTroopRst);
    routes.Add(GAMECMD_UPLOAD_SHADOW, &SoldierManager::UploadArmyShadowRst);

    routes.Add(GAMECMD_GET_SKILL, &SkillManager::ReqSkillRst);
    routes.Add(GAMECMD_UPGRADE_SKILL, &SkillManager::UpgradeSkillRst);
    routes.Add(GAMECMD_RESET_SKILL, &SkillManager::ResetTechRst);
}

}  // namespace ostrevan
