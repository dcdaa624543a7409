#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

namespace ostrevan {

// An animated sprite. The frames of the clip "dragon/map" are the sprites dragon_map_0, dragon_map_1 and so on.
class SpriteClip : public Sprite {
public:
    static bool Exists(std::string_view clip);

    void Configure(const Element& element) override;

    // From the first frame, once; it stays on the last.
    void Play(std::string_view clip) { Start(clip, false); }
    // For ever. Asking for the clip that is already looping changes nothing.
    void Loop(std::string_view clip);
    void Stop() { playing_ = false; }

    bool playing() const { return playing_; }

    float frames_per_second = 10;
    std::function<void(int frame)> on_frame;
    // A clip that was played once has shown its last frame for its whole time.
    std::function<void()> on_finish;

private:
    void OnFrame() override;
    void Start(std::string_view clip, bool loop);

    std::string clip_;
    std::vector<const SpriteInfo*> frames_;
    size_t frame_ = 0;
    float progress_ = 0;  // through the current frame
    bool playing_ = false;
    bool loop_ = false;
};

}  // namespace ostrevan
