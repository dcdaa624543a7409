#pragma once

#include <span>

#include "engine/log.h"
#include "engine/singleton.h"
#include "records/army_units.h"

namespace ostrevan {

// The alliance's crystal caves.
class AllianceCrystalManager : public Singleton<AllianceCrystalManager> {
public:
    void GetCrystalCave(bool /*show_detail*/) { NotBuilt(); }
    void StartCombat(uint32_t /*cave_id*/, std::span<const ArmyDeploy> /*army_array*/) { NotBuilt(); }
    void DefendArmy(uint32_t /*cave_id*/, uint32_t /*position*/, std::span<const ArmyDeploy> /*army_array*/) {
        NotBuilt();
    }

    uint32_t occupy_cave_id = 0;
    std::vector<ArmyDeploy> my_deploy_array;
};

}  // namespace ostrevan
