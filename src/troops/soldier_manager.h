#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "connection/wire/bytes.h"
#include "engine/singleton.h"
#include "records/troop_records.h"
#include "troops/troop_stacks.h"

namespace ostrevan {

// The player's army: the troops at home, the wounded, and the batches in the barrack.
class SoldierManager : public Singleton<SoldierManager> {
public:
    static constexpr int32_t MaxTroopNum = kArmyPositions;

    void Start();

    // The roster.

    void GetSoldierInfo();
    void GetSoldierInfoRst(ByteView payload);
    // All zero when there is no such stack.
    ArmyUnit GetMySoldierInfo(uint32_t type, uint32_t level) const;
    int32_t GetSoldierNum() const;
    void AddSoldier(uint32_t type, uint32_t level, uint32_t num);
    // A stack stops at 0, and stays in the roster.
    void SubSoldier(uint32_t type, uint32_t level, uint32_t num);
    void SubSoldier(std::span<const ArmyDeploy> deploys);
    // To be sent after anything that changes the player's force.
    void UploadArmyShadow();
    void UploadArmyShadowRst(const STC_GAMECMD_UPLOAD_SHADOW_T& reply);

    // The strongest army. Of two blocks with the same force, the one with the lesser key is placed first.

    static ArmyUnit GetMaxUnit(const StackMap& pool);
    Selection MaxForce() const;
    // These also count the troops that already stand in that defence.
    Selection MaxForceForDefense() const;
    Selection MaxForceBTDefense() const;
    Selection MaxForceAllianceCrystal() const;
    static std::vector<ArmyDeploy> ArmyUnitToDeploy(const Selection& selection);

    // The barrack's queue.

    void GetTrainSoldierTE();
    // The troops and both queues, whose answers replace what the barracks show.
    void AskForTheBatches();
    void GetTrainSoldierTERst(ByteView payload);
    void TrainSoldier(uint32_t type, uint32_t level, uint32_t num);
    void TrainSoldierRst(const STC_GAMECMD_CONSCRIPT_ARMY_T& reply);
    // Asks the player first.
    void InstantTrainSoldier(uint32_t type, uint32_t level, uint32_t num);
    void SureInstantTrainSoldier();
    void InstantTrainSoldierRst(const STC_GAMECMD_DIRECT_CONSCRIPT_ARMY_T& reply);
    void UpgradeSoldier(uint32_t type, uint32_t from_level, uint32_t to_level, uint32_t num);
    void UpgradeSoldierRst(const STC_GAMECMD_UPGRADE_ARMY_T& reply);
    void InstantUpgradeSoldier(uint32_t type, uint32_t level, uint32_t num);
    void InstantUpgradeSoldierRst(const STC_GAMECMD_DIRECT_UPGRADE_ARMY_T& reply);
    void CancelTrainSoldier(uint64_t event_id);
    void CancelTrainSoldierRst(const STC_GAMECMD_CANCEL_TE_TRAIN_ARMY_T& reply);
    void CancelWaitTrainSoldier(uint32_t queue_id);
    void CancelWaitTrainSoldierRst(const STC_GAMECMD_CANCEL_ARMY_WAIT_QUEUE_T& reply);
    void FinishTrainSoldier(const STC_GAMECMD_TRAIN_ARMY_TE_T& notice);
    // A speed-up has taken that long off a batch.
    void AccTrainRst(uint64_t event_id, uint32_t seconds);
    void DeleteFromTrainList(uint64_t event_id);
    void DeleteFromWaitList(uint32_t queue_id);
    // Redraws the bubble over the barrack.
    void CheckTrainSoldierPrompt();

    // Healing, and the storm altar.

    void TreatSoldier(uint32_t type, uint32_t level, uint32_t num, bool use_diamond);
    void TreatSoldierRst(const STC_GAMECMD_HEAL_ARMY_T& reply);
    void SummonSpecialTroop(uint32_t type, uint32_t level, uint32_t num);
    void SummonSpecialTroopRst(const SummonReply& reply);
    void UpgradeSpecialTroop(uint32_t type, uint32_t from_level, uint32_t to_level, uint32_t num);
    void UpgradeSpecialTroopRst(const SpecialUpgradeReply& reply);

    // As the server last reported them.
    uint32_t max_force = 0;
    uint32_t total_force = 0;
    StackMap SoldierMap;
    StackMap HurtSoldierMap;
    std::vector<ArmyTrainingUnit> TrainList;
    std::vector<ArmyWaitUnit> WaitTrainList;

private:
    OPERATIONS(Start);

    bool roster_held_ = false;

    void OnStart() override { Start(); }

    // A batch as a reply describes it. It waits when it has no event id.
    struct Batch {
        uint64_t event_id;
        uint32_t queue_id;
        uint32_t seconds;
        ArmyUnit troops;
    };

    Selection MaxForceWith(std::span<const ArmyDeploy> placed) const;
    void Enqueue(const Batch& batch);
    void StartWaiting(const Batch& batch);

    // The instant training that waits for the player's consent.
    uint32_t now_soldier_type = 0;
    uint32_t now_level = 0;
    uint32_t now_num = 0;
};

}  // namespace ostrevan
