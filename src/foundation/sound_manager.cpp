#include "foundation/sound_manager.h"

#include <algorithm>
#include <string_view>

#include "engine/services/services.h"
#include "foundation/preferences.h"

namespace ostrevan {
namespace {

constexpr float kFirstMusicVolume = 0.6f;
constexpr float kFirstEffectVolume = 0.8f;

constexpr std::string_view kSoundNames[] = {
    "LoginMusic",   "MainSceneMusic",     "WorldMusic",  "BattleMusic",       "ClickMusic",   "DrawMusic",
    "LevelupMusic", "PlayerLevelupMusic", "WaterMusic",  "FetchDiamondMusic", "SwordSound",   "ArcherSound",
    "CavalrySound", "CatapultSound",      "DragonSound", "TitanSound",        "PhoenixSound", "GriffinSound"};

}  // namespace

void SoundManager::OnCreated() {
    static_assert(std::size(kSoundNames) == kSoundCount);
    ChangeBgMusicVolume(Services().store.GetFloat(preferences::kMusicVolume, kFirstMusicVolume));
    SetSoundVolume(Services().store.GetFloat(preferences::kEffectVolume, kFirstEffectVolume));
    if (!preferences::IsOn(preferences::kSettingsSeen)) preferences::SetAlertSound(true);
}

void SoundManager::SetVolume(Sound first, Sound end, float volume) {
    for (size_t sound = first; sound < end; ++sound) {
        Source& source = instance().sources_[sound];
        source.volume = std::clamp(volume, 0.f, 1.f);
        if (source.voice) source.voice->SetVolume(source.volume);
    }
}

void SoundManager::Play(Sound sound) {
    Source& source = instance().sources_[sound];
    if (!source.voice) source.voice = Services().audio.Load(kSoundNames[sound]);
    if (!source.voice) return;
    source.voice->SetVolume(source.volume);
    if (std::exchange(source.paused, false)) return source.voice->Resume();
    const bool loop = sound < kClick;
    source.voice->Start(loop);
}

void SoundManager::PlayMusic(Sound sound, BG_MUSIC music) {
    Play(sound);
    palying_music = music;
}

void SoundManager::Pause(Sound sound) {
    palying_music = BG_MUSIC::NONE;
    Source& source = instance().sources_[sound];
    if (!source.voice) return;
    source.voice->Pause();
    source.paused = true;
}

void SoundManager::Stop(Sound sound) {
    if (sound < kClick) palying_music = BG_MUSIC::NONE;
    if (const auto& voice = instance().sources_[sound].voice) voice->Stop();
}

}  // namespace ostrevan
