#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The arena.
class ArenaManager : public Singleton<ArenaManager> {
public:
    void GetChallengeData() { NotBuilt(); }
};

}  // namespace ostrevan
