#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The player's troops.
class SoldierManager : public Singleton<SoldierManager> {
public:
    void Start() { NotBuilt(); }
    void UploadArmyShadow() { NotBuilt(); }

private:
    OPERATIONS(Start);
};

}  // namespace ostrevan
