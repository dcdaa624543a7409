#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The equipment that the lord wears.
class EquipManager : public Singleton<EquipManager> {
public:
    void ReqCharEquipInfo() { NotBuilt(); }
    bool CheckAllUpgradeOrSynth() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
