#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The known tiles of the world map.
class TiledStorgeCacheData : public Singleton<TiledStorgeCacheData> {
public:
    void GPSSetLocation(int32_t /*x*/, int32_t /*y*/) { NotBuilt(); }
    void GPSRefreshAllUnit() { NotBuilt(); }
    void LocateMyPostion() { NotBuilt(); }
    void SearchPostion() { NotBuilt(); }
};

}  // namespace ostrevan
