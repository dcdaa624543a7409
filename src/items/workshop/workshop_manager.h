#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "connection/wire/codec.h"
#include "engine/singleton.h"
#include "records/workshop_records.h"
#include "tables/item_tables.h"

namespace ostrevan {

// The workshop's jobs. Where a record brought the seconds left, the stored job holds its end time. A job ends only
// when the server says so.
class WorkshopManager : public Singleton<WorkshopManager> {
public:
    static inline std::map<uint64_t, TEMakeItemUnit> MakingPropsMap;
    static inline std::map<uint32_t, MakeItemWaitQueueUnit> MakingWaitPropsMap;
    static inline TEMakeEquipUnit MakingEquipsEvent;
    static inline TEMakeDiamondUnit MakingGemEvent;

    void Start();

    void GetMakePropsEvent();
    void GetMakePropsEventRst(ByteView buff);
    void ReqMakeProps(uint32_t excel_id, uint32_t num);
    void ReqMakePropsRst(const MakeItemReply& reply);
    void CancelMakeProps(uint64_t event_id);
    void CancelMakePropsRst(const STC_GAMECMD_CANCEL_TE_MAKE_ITEM_T& reply);
    void CancelWaitMakeProps(uint32_t queue_id);
    void CancelWaitMakePropsRst(const STC_GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE_T& reply);
    void FinishMakeProps(const STC_GAMECMD_TE_MAKE_ITEM_T& notice);

    void GetMakeEquipEvent();
    void GetMakeEquipEventRst(ByteView buff);
    void ReqMakeEquip(uint32_t excel_id, uint32_t num);
    void ReqMakeEquipRst(const MakeEquipmentReply& reply);
    void CancelMakeEquip(uint64_t event_id);
    void CancelMakeEquipRst(const STC_GAMECMD_CANCEL_TE_MAKE_EQUIPMENT_T& reply);
    void FinishMakeEquip(const STC_GAMECMD_TE_MAKE_EQUIPMENT_T& notice);
    void AccEquipCDRst(uint32_t sub_time);
    void InstanceEquipAcc();

    void GetMakeGemEvent();
    void GetMakeGemEventRst(ByteView buff);
    void ReqMakeGem(uint32_t num);
    void ReqMakeGemRst(const MakeDiamondReply& reply);
    void CancelMakeGem(uint64_t event_id);
    void CancelMakeGemRst(const STC_GAMECMD_CANCEL_TE_MAKE_DIAMOND_T& reply);
    void FinishMakeGem();
    void AccGemCDRst(uint32_t sub_time);
    void InstanceGemAcc();

    // Sets the bubble over the building.
    void CheckMakeItemPrompt();

    // The equipment recipes by their half stars, each group in order of id.
    std::map<uint32_t, std::vector<EquipMakeInfo>> EquipSortMap;

private:
    OPERATIONS(Start);

    void OnStart() override { Start(); }
    void InitialEquipSortData();
    void Started(uint32_t gold, const std::vector<ItemUnit>& items);
    void Changed();
};

}  // namespace ostrevan
