/*
 * Logs errors from sharing and sends the player's Facebook account to the game server.
 */
#include "quests/platform/fb_manager.h"

#include "connection/requests.h"
#include "engine/log.h"
#include "records/purchase_records.h"

namespace ostrevan {

// An empty error means success, which leaves no trace here.
void FBManager::completionHandler(const std::optional<std::string>& error, const std::string& /*result*/) {
    if (error) LogError("{}", *error);
}

void FBManager::UploadFBAccount(const std::string& fb_account) {
    SendAndAwait(CTS_GAMECMD_UPLOAD_FACEBOOK_ACCOUNT_T{.szFacebookAccount4 = fb_account});
}

}  // namespace ostrevan
