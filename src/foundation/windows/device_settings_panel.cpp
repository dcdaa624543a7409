/*
 * Shows the stored volumes and alert switches and applies a change at once. The volume handlers
 * set the sound manager and write the value to the device's store themselves, while the switches
 * leave both to preferences.
 */
#include "foundation/windows/device_settings_panel.h"

#include "engine/services/services.h"
#include "foundation/preferences.h"
#include "foundation/sound_manager.h"

namespace ostrevan {

COMPONENT(DeviceSettingsPanel);

void DeviceSettingsPanel::OnCreated() {
    bg_music_slider->SetValueQuietly(SoundManager::MusicVolume());
    other_music_slider->SetValueQuietly(SoundManager::ClickVolume());
    // On the first visit alerts are turned on and the visit is noted, so a player who later turns
    // them off keeps them off. This must come before the switches below are read, or they would
    // show the old state.
    if (!preferences::IsOn(preferences::kSettingsSeen)) {
        Services().store.SetInt(preferences::kSettingsSeen, 1);
        preferences::SetAlerts(true);
    }
    chk_AlertSound_On->SetCheckedQuietly(preferences::IsOn(preferences::kAlertSound));
    chk_Alert_On->SetCheckedQuietly(preferences::IsOn(preferences::kAlerts));
}

void DeviceSettingsPanel::ChangeBgMusicVolume(float volume) {
    SoundManager::ChangeBgMusicVolume(volume);
    Services().store.SetFloat(preferences::kMusicVolume, volume);
}

void DeviceSettingsPanel::ChangeOtherMusicVolume(float volume) {
    // Read at each change and not on creation, so the owning window may set the flag after this
    // panel exists. Both branches store the volume under the same key.
    if (effects_are_click_only) {
        SoundManager::SetClickVolume(volume);
    } else {
        SoundManager::SetSoundVolume(volume);
    }
    Services().store.SetFloat(preferences::kEffectVolume, volume);
}

void DeviceSettingsPanel::OnAlertSoundValueChanged(bool on) { preferences::SetAlertSound(on); }

void DeviceSettingsPanel::OnAlertValueChanged(bool on) { preferences::SetAlerts(on); }

}  // namespace ostrevan
