#pragma once

#include <string_view>

// What the player has chosen in the settings window, as the key-value store keeps it.
namespace ostrevan::preferences {

inline constexpr std::string_view kSettingsSeen = "setting_first";
inline constexpr std::string_view kMusicVolume = "setting_music_vol";
inline constexpr std::string_view kEffectVolume = "other_music_vol";
inline constexpr std::string_view kAlertSound = "setting_alert_sound_on";
inline constexpr std::string_view kAlerts = "setting_alert_on";

// The object of the platform bridge, which not every build has.
inline constexpr std::string_view kPlatformBridge = "91Manager";

bool IsOn(std::string_view key);

// These two also tell the platform bridge.
void SetAlertSound(bool on);
void SetAlerts(bool on);

}  // namespace ostrevan::preferences
