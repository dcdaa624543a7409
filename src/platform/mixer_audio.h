#pragma once

#include "engine/services/assets.h"
#include "engine/services/audio.h"

namespace ostrevan::platform {

// Sound through SDL_mixer. Without an audio device the game is silent. It must outlive its voices.
class MixerAudio final : public Audio {
public:
    explicit MixerAudio(const Assets& assets);
    ~MixerAudio() override;

    std::unique_ptr<Voice> Load(std::string_view name) override;

private:
    const Assets& assets_;
    bool open_;
};

}  // namespace ostrevan::platform
