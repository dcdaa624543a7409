/*
 * Plays music and sound effects through static calls, each of which picks an entry of sources_ by
 * its Sound value. The order of that enum decides what loops, which sources a volume call reaches
 * and which name a source gets. Music calls also update palying_music, which SceneManager reads
 * when it leaves the world map; effects leave it unchanged.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/audio_source.h"
#include "engine/singleton.h"

namespace ostrevan {

// These numbers do not match the Sound enum: WORLD_MUSIC is 4 while kWorldMusic is 2, so one
// cannot be cast to the other.
enum class BG_MUSIC : int32_t { NONE = 0, LOGIN_MUSIC = 1, MAINSCENE_MUSIC = 2, BATTLE_MUSIC = 3, WORLD_MUSIC = 4 };

// The music and the sound effects, at the volumes that the player has set.
class SoundManager : public Singleton<SoundManager> {
public:
    // From 0 to 1.
    static void ChangeBgMusicVolume(float volume) { SetVolume(kLoginMusic, kClick, volume); }
    // Includes the click, so a separate click volume has to be set after this call.
    static void SetSoundVolume(float volume) { SetVolume(kClick, kSoundCount, volume); }
    // The end of the range is excluded, so this reaches kClick alone.
    static void SetClickVolume(float volume) { SetVolume(kClick, kDraw, volume); }
    // One track can answer for all the music, because ChangeBgMusicVolume sets them together.
    static float MusicVolume() { return instance().sources_[kMainSceneMusic]->volume(); }
    static float ClickVolume() { return instance().sources_[kClick]->volume(); }

    // The city's and the world's music go on where they were stopped.
    static void PlayLoginMusic() { PlayMusic(kLoginMusic, BG_MUSIC::LOGIN_MUSIC); }
    static void PlayMainSceneSound() { PlayMusic(kMainSceneMusic, BG_MUSIC::MAINSCENE_MUSIC); }
    static void PlayWorldSceneSound() { PlayMusic(kWorldMusic, BG_MUSIC::WORLD_MUSIC); }
    static void PlayBattleSound() { PlayMusic(kBattleMusic, BG_MUSIC::BATTLE_MUSIC); }
    static void StopLoginMusic() { Stop(kLoginMusic); }
    static void StopMainSceneSound() { Pause(kMainSceneMusic); }
    static void StopWorldSound() { Pause(kWorldMusic); }
    static void StopBattleSound() { Stop(kBattleMusic); }

    // Every tap on a widget already clicks.
    static void PlayClickSound() { Play(kClick); }
    static void PlayDrawMusic() { Play(kDraw); }
    static void StopDrawMusic() { Stop(kDraw); }
    static void PlayLevelupMusic() { Play(kLevelup); }
    static void PlayPlayerLevelupMusic() { Play(kPlayerLevelup); }
    static void PlayWaterMusic() { Play(kWater); }
    static void PlayFetchMusic() { Play(kFetchDiamond); }
    static void PlaySwordSound() { Play(kSword); }
    static void PlayArcherSound() { Play(kArcher); }
    static void PlayCavalrySound() { Play(kCavalry); }
    static void PlayCatapultSound() { Play(kCatapult); }
    static void PlayDragonSound() { Play(kDragon); }
    static void PlayTitanSound() { Play(kTitan); }
    static void PlayPhoenixSound() { Play(kPhoenix); }
    static void PlayGriffinSound() { Play(kGriffin); }

    // The track started last. Pausing or stopping any music sets it to NONE, even if a different
    // track is on, so stop the old track before playing the new one.
    static inline BG_MUSIC palying_music = BG_MUSIC::NONE;

private:
    // The music comes first.
    enum Sound : size_t {
        kLoginMusic,
        kMainSceneMusic,
        kWorldMusic,
        kBattleMusic,
        // The first effect, and so also the end of the music range; new music must go above it.
        kClick,
        kDraw,
        kLevelup,
        kPlayerLevelup,
        kWater,
        kFetchDiamond,
        kSword,
        kArcher,
        kCavalry,
        kCatapult,
        kDragon,
        kTitan,
        kPhoenix,
        kGriffin,
        // Stays last, since it is the size of sources_ and the end of the effects range.
        kSoundCount,
    };

    void OnCreated() override;

    static void SetVolume(Sound first, Sound end, float volume);
    static void Play(Sound sound) { instance().sources_[sound]->Play(); }
    static void PlayMusic(Sound sound, BG_MUSIC music);
    static void Pause(Sound sound);
    static void Stop(Sound sound);

    // Indexed by Sound and filled in OnCreated.
    std::array<Handle<AudioSource>, kSoundCount> sources_;
};

}  // namespace ostrevan
