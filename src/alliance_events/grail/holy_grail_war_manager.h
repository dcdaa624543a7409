/*
 * Declares the manager of the grail war, which adds the list and details of cities to what
 * RankEvent provides.
 */
#pragma once

#include "foundation/prefab_name.h"
#include "modes/ranking/rank_event.h"
#include "records/raid_records.h"

namespace ostrevan {

// The holy grail war, in which lords storm holy cities for grails.
class HolyGrailWarManager : public Singleton<HolyGrailWarManager, RankEvent> {
public:
    EventId id() const override { return EventId::HolyGrailWar; }
    const char* window() const override { return PrefabName::HolyGrailWarWin; }
    std::vector<std::string_view> target_windows() const override { return {PrefabName::HolyCityWin}; }

    void GetGrailList(uint32_t page, uint32_t pagesize);
    void GetGrailListRst(const TargetPage& reply);
    void GetHolyCityDetailInfo(uint32_t x, uint32_t y);
    void GetHolyCityDetailInfoRst(ByteView reply);

    // Units and total come from the last accepted reply, but head.nRst1 from the latest one, so
    // the units alone do not show whether the list is current.
    TargetPage CupWarCityList;
};

}  // namespace ostrevan
