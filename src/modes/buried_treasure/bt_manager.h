#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The buried-treasure hunt.
class BTManager : public Singleton<BTManager> {
public:
    void ReqBTStatus() { NotBuilt(); }
    void CheckPrompt() { NotBuilt(); }
};

}  // namespace ostrevan
