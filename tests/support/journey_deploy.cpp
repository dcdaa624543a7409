/*
 * Takes the largest force, then marches; each tap settles before the next.
 */
#include "foundation/prefab_name.h"
#include "tests/support/journey.h"

namespace ostrevan::test {

void Journey::DeployMaxForceAndStart() {
    Tap(PrefabName::SoldierDeployWin, "max_force_obj");
    Tap(PrefabName::SoldierDeployWin, "march_btn");
}

}  // namespace ostrevan::test
