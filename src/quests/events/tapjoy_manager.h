#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The offer wall.
class TapjoyManager : public Singleton<TapjoyManager> {
public:
    void InitialTapjoy() { NotBuilt(); }
};

}  // namespace ostrevan
