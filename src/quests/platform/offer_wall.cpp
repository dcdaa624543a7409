/*
 * Answers connection and content requests through signals from a deferred call, but a user id at
 * once.
 */
#include "quests/platform/offer_wall.h"

#include "foundation/popups.h"

namespace ostrevan {

void OfferWall::Connect() {
    After(0, [this] {
        connected_ = true;
        connect_success();
    });
}

void OfferWall::SetUserID(Text user_id) { user_id.empty() ? user_id_failure("no user id") : user_id_success(); }

void OfferWall::RequestContent(Text placement) {
    // The capture copies the string, as the caller's may be gone when this runs. The connection is
    // also checked then, not at the call.
    After(0, [this, placement] {
        if (!connected_) return request_failure(placement, "not connected");
        request_success(placement);
        if (IsContentAvailable()) content_ready();
    });
}

void OfferWall::ShowContent() {
    content_shown();
    ZelCmn::ShowWarnWindowCallback(content, [] { instance().content_dismissed(); });
}

}  // namespace ostrevan
