/*
 * Creates one audio source for each sound, restores the stored volumes, and starts, pauses or
 * stops sources while keeping palying_music in step with the music.
 */
#include "foundation/sound_manager.h"

#include "engine/services/services.h"
#include "engine/ui/widget.h"
#include "foundation/preferences.h"

namespace ostrevan {
namespace {

constexpr float kFirstMusicVolume = 0.6f;
constexpr float kFirstEffectVolume = 0.8f;

constexpr const char* kSoundNames[] = {
    "LoginMusic",   "MainSceneMusic",     "WorldMusic",  "BattleMusic",       "ClickMusic",   "DrawMusic",
    "LevelupMusic", "PlayerLevelupMusic", "WaterMusic",  "FetchDiamondMusic", "SwordSound",   "ArcherSound",
    "CavalrySound", "CatapultSound",      "DragonSound", "TitanSound",        "PhoenixSound", "GriffinSound"};

}  // namespace

void SoundManager::OnCreated() {
    // Names and Sound values are matched by position. The assertion catches a wrong count, but not
    // two names in the wrong order.
    static_assert(std::size(kSoundNames) == kSoundCount);
    for (size_t sound = 0; sound < kSoundCount; ++sound) {
        // Everything before kClick is music and repeats; effects play once.
        const bool loop = sound < kClick;
        sources_[sound] = &object().Add<AudioSource>(kSoundNames[sound], loop);
    }
    // The volumes are written into the sources, so this has to follow the loop that creates them.
    ChangeBgMusicVolume(Services().store.GetFloat(preferences::kMusicVolume, kFirstMusicVolume));
    SetSoundVolume(Services().store.GetFloat(preferences::kEffectVolume, kFirstEffectVolume));
    if (!preferences::IsOn(preferences::kSettingsSeen)) preferences::SetAlertSound(true);
    WidgetTapped().Subscribe(this, [](Widget&) { PlayClickSound(); });
}

void SoundManager::SetVolume(Sound first, Sound end, float volume) {
    for (size_t sound = first; sound < end; ++sound) instance().sources_[sound]->SetVolume(volume);
}

void SoundManager::PlayMusic(Sound sound, BG_MUSIC music) {
    Play(sound);
    palying_music = music;
}

void SoundManager::Pause(Sound sound) {
    instance().sources_[sound]->Pause();
    palying_music = BG_MUSIC::NONE;
}

void SoundManager::Stop(Sound sound) {
    instance().sources_[sound]->Stop();
    // Stopping an effect such as kDraw must not make the game forget which music is on.
    if (sound < kClick) palying_music = BG_MUSIC::NONE;
}

}  // namespace ostrevan
