#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ostrevan {

// One sound, ready to be played. It falls silent when destroyed.
class Voice {
public:
    virtual ~Voice() = default;

    // From the beginning.
    virtual void Start(bool loop) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    // From 0 to 1.
    virtual void SetVolume(float volume) = 0;
    virtual bool IsPlaying() const = 0;
};

inline std::string SoundPath(std::string_view name) { return "sounds/" + std::string(name) + ".wav"; }

// The loudspeaker. Game code plays through an AudioSource.
class Audio {
public:
    virtual ~Audio() = default;

    // The packaged sound, or null when there is no such sound or nothing to play it on.
    virtual std::unique_ptr<Voice> Load(std::string_view name) = 0;
};

}  // namespace ostrevan
