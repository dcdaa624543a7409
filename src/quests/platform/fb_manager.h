#pragma once

namespace ostrevan {

// Sharing to social networks, for which this client has no service.
class FBManager {
public:
    static void ShareForFacebook() {}
};

}  // namespace ostrevan
