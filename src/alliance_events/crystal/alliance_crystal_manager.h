#pragma once

#include "engine/singleton.h"
#include "records/army_units.h"

namespace ostrevan {

// The alliance's crystal caves.
class AllianceCrystalManager : public Singleton<AllianceCrystalManager> {
public:
    std::vector<ArmyDeploy> my_deploy_array;
};

}  // namespace ostrevan
