#pragma once

#include <optional>
#include <string>

namespace ostrevan {

// Sharing to social networks, for which this client has no service.
class FBManager {
public:
    static void ShareForFacebook() {}
    static void LoginFacebook() {}
    static void completionHandler(const std::optional<std::string>& error, const std::string& result);
    static void UploadFBAccount(const std::string& fb_account);
};

}  // namespace ostrevan
