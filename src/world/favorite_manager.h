#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The player's favourite places.
class FavoriteManager : public Singleton<FavoriteManager> {
public:
    void GetFavoriteData() { NotBuilt(); }
};

}  // namespace ostrevan
