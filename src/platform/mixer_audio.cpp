#include "platform/mixer_audio.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "platform/sdl.h"

namespace ostrevan::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

class MixerVoice final : public Voice {
public:
    explicit MixerVoice(Chunk chunk) : chunk_(std::move(chunk)) {}

    void Start(bool loop) override {
        Stop();
        channel_ = Mix_PlayChannel(-1, chunk_.get(), loop ? -1 : 0);
    }
    void Pause() override {
        if (HasChannel()) Mix_Pause(channel_);
    }
    void Resume() override {
        if (HasChannel()) Mix_Resume(channel_);
    }
    void Stop() override {
        if (HasChannel()) Mix_HaltChannel(channel_);
    }
    void SetVolume(float volume) override {
        Mix_VolumeChunk(chunk_.get(), static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    }
    bool IsPlaying() const override { return HasChannel() && !Mix_Paused(channel_); }

private:
    // Once the sound has ended, its channel may have gone to another.
    bool HasChannel() const { return channel_ >= 0 && Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk_.get(); }

    Chunk chunk_;
    int channel_ = -1;
};

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// On a machine with no sound card ALSA prints a screenful of its own; the one line that we log says it all.
void SilenceAlsa() {
    using Handler = decltype(&IgnoreAlsaMessage);
    const auto set_handler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (set_handler) set_handler(IgnoreAlsaMessage);
}

bool OpenDevice() {
    SilenceAlsa();
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples) == 0) return true;
    // Left open with no device, the sound system would go on looking for one every few seconds for as long as the game
    // runs.
    const std::string error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetError("%s", error.c_str());
    return false;
}

}  // namespace

MixerAudio::MixerAudio(const Assets& assets) : assets_(assets), open_(OpenDevice()) {
    if (open_) {
        Mix_AllocateChannels(kChannels);
    } else {
        Log("no sound: {}", Mix_GetError());
    }
}

MixerAudio::~MixerAudio() {
    if (open_) Mix_CloseAudio();
}

std::unique_ptr<Voice> MixerAudio::Load(std::string_view name) {
    if (!open_) return nullptr;
    Chunk chunk(Mix_LoadWAV(assets_.Locate(SoundPath(name)).value_or("").c_str()));
    if (chunk) return std::make_unique<MixerVoice>(std::move(chunk));
    LogError("cannot load {}", SoundPath(name));
    return nullptr;
}

}  // namespace ostrevan::platform
