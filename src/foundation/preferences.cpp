/*
 * Reads switches from the key-value store and writes the two alert ones, storing each before it
 * tells the platform bridge.
 */
#include "foundation/preferences.h"

#include "engine/services/services.h"
#include "engine/window.h"

namespace ostrevan::preferences {

// Zero and negative values both count as off.
bool IsOn(std::string_view key) { return Services().store.GetInt(key) > 0; }

void SetAlertSound(bool on) {
    Services().store.SetInt(kAlertSound, on);
    ZelCmn::SendMessage(kPlatformBridge, "OnAlertSoundSwitcherValueChanged", on);
}

void SetAlerts(bool on) {
    Services().store.SetInt(kAlerts, on);
    ZelCmn::SendMessage(kPlatformBridge, "OnAlertSwitcherValueChanged", on);
}

}  // namespace ostrevan::preferences
