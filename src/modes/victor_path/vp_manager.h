#pragma once

#include <cstdint>
#include <span>

#include "connection/wire/codec.h"
#include "engine/singleton.h"
#include "records/army_units.h"
#include "records/reset_records.h"
#include "records/victor_path_records.h"

namespace ostrevan {

// The victor path: a campaign of stages whose levels open one after another. Stages and levels count from 1.
class VPManager : public Singleton<VPManager> {
public:
    static constexpr uint32_t STAGE_MAX = kVictorPathStages;
    static constexpr uint32_t LEVEL_MAX = kVictorPathLevels;

    void Start() { GetVPStatus(); }
    void GetVPStatus();
    void GetVPStatusRst(const STC_GAMECMD_GET_VICTOR_PATH_STATUS_T& reply);

    // The reply opens the stage's window.
    void OpenVPSceneWin(uint32_t stage);
    void RefreshVpStageData() { GetVPLevelStar(now_stage, false); }
    void GetVPLevelStarRst(const VictorPathStars& reply);
    // Opens the next stage, if this was the highest.
    void StageCleared(uint32_t stage);

    void StartCombat(uint32_t stage, uint32_t level, std::span<const ArmyDeploy> army_array);
    void StartBattleRst(const STC_GAMECMD_START_COMBAT_VICTORPATH_T& reply);
    void ComplexCombatLogRst(ByteView reply);

    void OpenResetTryNumWin();
    void ResetTryNumRst(const ResetTriesReply& reply);

    uint32_t now_stage = 1;
    uint32_t max_stage = 1;  // the highest that is open
    uint32_t try_num = 0;
    // False until the realm has answered the status, and after it refused it: the map asks again as it opens.
    bool status_known = false;

private:
    OPERATIONS(Start);

    void OnStart() override { Start(); }
    void GetVPLevelStar(uint32_t stage, bool show_loading);
};

}  // namespace ostrevan
