#pragma once

#include <atomic>

#include "engine/component.h"

namespace ostrevan {

class LoginManager : public Component {
public:
    // Raised on the socket's thread once the logic server is ready for a login.
    static inline std::atomic<bool> enable_login = false;
};

}  // namespace ostrevan
