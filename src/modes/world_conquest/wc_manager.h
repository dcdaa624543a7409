#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "connection/wire/bytes.h"
#include "engine/singleton.h"
#include "records/army_units.h"
#include "records/conquest_records.h"
#include "records/reset_records.h"

namespace ostrevan {

// World conquest: stages whose enemy keeps its losses through a run of several attacks, made with the player's own
// troops or with the hired shadow of another lord's army.
class WCManager : public Singleton<WCManager> {
public:
    // Opens the stage of the run under way, or else the list of stages.
    void OpenWCStageWin();
    void CheckPrompt();
    // False when it could not be sent.
    bool ReqWCStatus();
    void ReqWCStatusRst(const STC_GAMECMD_GET_WORLD_CONQUEST_STATUS_T& reply);
    bool IsOpen(uint32_t stage) const { return stage <= uint64_t{wc_status.nMaxStage2} + 1; }
    bool InRun() const { return wc_status.nStatus4 != WC_STATUS::instance_status_none; }

    void StartCombatSelf(uint32_t stage, std::span<const ArmyDeploy> army_array);
    void StartCombatShadow(uint32_t stage, uint64_t shadow_id);
    void StartBattleRst(const STC_GAMECMD_START_COMBAT_WORLDCONQUEST_T& reply);
    void ComplexCombatLogRst(ByteView payload);
    void QuitWC();
    void QuitWCRst(const STC_GAMECMD_DESTROY_WORLD_CONQUEST_T& reply);

    void ReqShadowList();
    void ReqShadowListRst(const ShadowList& reply);
    void InstantRrefreshFreindList();
    void InstantRrefreshFreindListRst(const STC_GAMECMD_REFRESH_SHADOW_LIST_T& reply);
    void DeleteFromShadowList(uint64_t shadow_id);

    void OpenResetTryNumWin();
    void ResetTryNumRst(const ResetTriesReply& reply);

    STC_GAMECMD_GET_WORLD_CONQUEST_STATUS_T wc_status;
    std::vector<ShadowUnit> shadow_list;
    uint32_t now_stage = 0;  // of the fight under way
    int64_t shadow_refresh_end_time = 0;
    int64_t shadow_refresh_total_time = 0;

private:
    OPERATIONS(OpenWCStageWin, CheckPrompt);
    void OnStart() override { ReqWCStatus(); }
    void StartCombat(const CTS_GAMECMD_START_COMBAT_WORLDCONQUEST_T& request);

    bool open_wc_win = false;
};

}  // namespace ostrevan
