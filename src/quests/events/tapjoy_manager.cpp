/*
 * Brings up the offer wall, in the app or in the browser. In the app this can take several steps:
 * connect, request the content, then show it, each set off by the event that ends the one before.
 * The flag m_auto_show carries the player's wish across these steps, and a loading screen covers
 * the wait. The browser path needs none of this and only names the player first.
 */
#include "quests/events/tapjoy_manager.h"

#include "connection/loading_manager.h"
#include "engine/log.h"
#include "engine/services/services.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "quests/platform/offer_wall.h"

namespace ostrevan {
namespace {

constexpr auto kPlacement = "OfferWallPlacement";

void NamePlayer() { OfferWall::instance().SetUserID(std::to_string(CommonData::player_online_info.AccountID)); }

}  // namespace

void TapjoyManager::InitialTapjoy() {
    // The old value comes back from the exchange, so only the first call subscribes; a second
    // round would handle each event twice.
    if (std::exchange(m_init_ok, true)) return;
    OfferWall& wall = OfferWall::instance();
    // Continues what ShowOfferWall began when it found no connection.
    wall.connect_success.Subscribe(this, [&wall] { wall.RequestContent(kPlacement); });
    wall.connect_failure.Subscribe(this, [this] { HandleConnectFailure(); });
    wall.user_id_failure.Subscribe(this, [](auto& error) { Log("Tapjoy: HandleSetUserIDFailure: {}", error); });
    wall.request_success.Subscribe(this, [this](auto& placement) { HandlePlacementRequestSuccess(placement); });
    wall.request_failure.Subscribe(this, [](auto& placement, auto& error) {
        Log("Tapjoy: HandlePlacementRequestFailure {} has failed because: {}", placement, error);
        Warn(MB_TEXT::TAPJOY_NO_ADS);
    });
    // The wish is used up once the wall closes, so content that arrives later does not pop up
    // unasked.
    wall.content_dismissed.Subscribe(this, [this] { m_auto_show = false; });
}

void TapjoyManager::ShowOfferWall() {
    // The server may list the offer although the define that starts the service is off.
    InitialTapjoy();
    NamePlayer();
    // Set before connecting or requesting, because the handlers read it when the content arrives.
    m_auto_show = true;
    OfferWall& wall = OfferWall::instance();
    if (!wall.IsConnected()) {
        Log("Tapjoy SDK must be connected before you can request content.");
        wall.Connect();
    } else if (wall.IsContentAvailable()) {
        // Returns before the loading screen is raised, as there is nothing left to wait for.
        return wall.ShowContent();
    } else {
        wall.RequestContent(kPlacement);
    }
    LoadingManager::instance().ShowLoading();
}

// The address comes from a downloaded table; the device opens none but http and https.
void TapjoyManager::ShowWebOfferWall() {
    NamePlayer();
    Services().device.OpenUrl(Text(MB_TEXT::TAPJOY_WEB_LINK));
}

void TapjoyManager::HandleConnectFailure() {
    Log("Tapjoy: HandleConnectFailure");
    m_auto_show = false;
    Warn(MB_TEXT::TAPJOY_NO_ADS);
}

void TapjoyManager::HandlePlacementRequestSuccess(const std::string& placement) {
    // Answers for other placements are ignored and leave the loading screen up.
    if (placement != kPlacement) return;
    LoadingManager::instance().HideLoading();
    OfferWall& wall = OfferWall::instance();
    if (wall.IsContentAvailable()) {
        // Without the flag the content stays ready, and the next ShowOfferWall can show it at
        // once.
        if (m_auto_show) wall.ShowContent();
    } else {
        Warn(MB_TEXT::TAPJOY_NO_ADS);
    }
}

}  // namespace ostrevan
