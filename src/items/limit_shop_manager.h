#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The limited-time shop.
class LimitShopManager : public Singleton<LimitShopManager> {
public:
    void GetShopData() { NotBuilt(); }
};

}  // namespace ostrevan
