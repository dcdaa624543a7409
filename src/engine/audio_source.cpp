/*
 * Drives one voice, which Play loads on first use and tries again after a failed load; pausing the
 * application only mutes it.
 */
#include "engine/audio_source.h"

#include "engine/services/services.h"

namespace ostrevan {

void AudioSource::Play() {
    if (!voice_) voice_ = Services().audio.Load(sound_);
    if (!voice_) return;
    ApplyVolume();
    if (std::exchange(paused_, false)) {
        voice_->Resume();
    } else {
        voice_->Start(loop_);
    }
}

void AudioSource::Pause() {
    // Setting paused_ with nothing playing would make the next Play resume instead of start.
    if (!playing()) return;
    voice_->Pause();
    paused_ = true;
}

void AudioSource::Stop() {
    if (voice_) voice_->Stop();
    paused_ = false;
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    ApplyVolume();
}

void AudioSource::OnPause(bool paused) {
    in_background_ = paused;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (voice_) voice_->SetVolume(in_background_ ? 0 : volume_);
}

}  // namespace ostrevan
