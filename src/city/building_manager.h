#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The city's buildings and their construction.
class BuildingManager : public Singleton<BuildingManager> {
public:
    void ShowDrawAnim() { NotBuilt(); }
    void ShowBoxAnim(bool /*show*/) { NotBuilt(); }
    void OpenWorkShopWin() { NotBuilt(); }
    void Start() { NotBuilt(); }
    void InitialBuildingState() { NotBuilt(); }
    void ShowBuildingQueue() { NotBuilt(); }
    void CheckHalfTime() { NotBuilt(); }
    uint32_t CalResCapacity(uint32_t /*type*/) {
        NotBuilt();
        return {};
    }
    static inline uint32_t WareHouseLevel = 0;

private:
    OPERATIONS(Start);
};

}  // namespace ostrevan
