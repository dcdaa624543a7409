#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/widgets.h"

namespace ostrevan {

// The volumes and the alert switches, which are kept on this device. Both settings windows hold them.
class DeviceSettingsPanel : public Component {
public:
    // The older window's effect slider is heard on the click alone.
    bool effects_are_click_only = false;

private:
    OPERATIONS(ChangeBgMusicVolume, ChangeOtherMusicVolume, OnAlertSoundValueChanged, OnAlertValueChanged);
    WIDGET(Slider, bg_music_slider);
    WIDGET(Slider, other_music_slider);
    WIDGET(Toggle, chk_AlertSound_On);
    WIDGET(Toggle, chk_Alert_On);

    void OnCreated() override;
    void ChangeBgMusicVolume(float volume);
    void ChangeOtherMusicVolume(float volume);
    void OnAlertSoundValueChanged(bool on);
    void OnAlertValueChanged(bool on);
};

}  // namespace ostrevan
