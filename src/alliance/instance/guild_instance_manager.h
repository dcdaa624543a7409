#pragma once

#include <span>

#include "engine/log.h"
#include "engine/singleton.h"
#include "records/army_units.h"

namespace ostrevan {

// The alliance instance.
class GuildInstanceManager : public Singleton<GuildInstanceManager> {
public:
    void StartCombat(uint32_t /*stage*/, std::span<const ArmyDeploy> /*army_array*/) { NotBuilt(); }
    void GetInstanceInfo(bool /*show_loading*/) { NotBuilt(); }
    void OpenInstanceScene() { NotBuilt(); }
};

}  // namespace ostrevan
