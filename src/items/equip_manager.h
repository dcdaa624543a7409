#pragma once

#include <map>

#include "engine/log.h"
#include "engine/singleton.h"
#include "records/equip_records.h"

namespace ostrevan {

// The equipment that the lord wears.
class EquipManager : public Singleton<EquipManager> {
public:
    // By slot.
    std::map<uint32_t, CharEquip> MyEquipMap;

    CharEquip GetEquipBySlot(uint32_t slot) const {
        const auto worn = MyEquipMap.find(slot);
        return worn == MyEquipMap.end() ? CharEquip{.nEquipType2 = slot} : worn->second;
    }

    void ReqCharEquipInfo() { NotBuilt(); }
    bool CheckAllUpgradeOrSynth() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
