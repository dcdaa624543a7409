#pragma once

#include <string>

#include "engine/ui/sprite_clip.h"

namespace ostrevan {

// Plays a clip on its <clip id="main">, holds it for a second, fades it out and hides itself.
class ResultAnimation : public Component {
public:
    void Play(const std::string& clip);
    // Starts the hold over.
    void Begin() { StartRoutine("L1Cooldown", L1Cooldown()); }

private:
    OPERATIONS(Play, Begin);
    WIDGET(SpriteClip, main);

    Routine L1Cooldown();
};

}  // namespace ostrevan
