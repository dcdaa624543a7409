#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/component.h"
#include "engine/services/audio.h"

namespace ostrevan {

// Plays one packaged sound, which is loaded when first played. It is silent while the application is paused.
class AudioSource : public Component {
public:
    explicit AudioSource(std::string sound, bool loop = false) : sound_(std::move(sound)), loop_(loop) {}

    // Goes on from where Pause left it; otherwise starts from the beginning.
    void Play();
    void Pause();
    void Stop();
    bool playing() const { return voice_ && voice_->IsPlaying(); }

    // From 0 to 1.
    float volume() const { return volume_; }
    void SetVolume(float volume);

private:
    void OnPause(bool paused) override;
    void ApplyVolume();

    std::string sound_;
    bool loop_;
    float volume_ = 1;
    bool paused_ = false;
    bool in_background_ = false;
    std::unique_ptr<Voice> voice_;
};

}  // namespace ostrevan
