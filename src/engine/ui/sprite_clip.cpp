#include "engine/ui/sprite_clip.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/layout/element.h"
#include "engine/log.h"
#include "engine/painter.h"
#include "engine/services/screen.h"
#include "engine/view.h"

namespace ostrevan {
namespace {

std::vector<const SpriteInfo*> FramesOf(std::string_view clip) {
    std::string stem(clip);
    std::ranges::replace(stem, '/', '_');
    std::vector<const SpriteInfo*> frames;
    while (const SpriteInfo* frame = CurrentScreen().FindSprite(fmt::format("{}_{}", stem, frames.size()))) {
        frames.push_back(frame);
    }
    return frames;
}

}  // namespace

bool SpriteClip::Exists(std::string_view clip) { return !FramesOf(clip).empty(); }

void SpriteClip::Configure(const Element& element) {
    Sprite::Configure(element);
    frames_per_second = element.Number("fps", frames_per_second);
    on_finish = ReadAction(element, "on-finish", object());
    if (element.Has("loop")) Loop(element.Text("loop"));
}

void SpriteClip::Loop(std::string_view clip) {
    if (!playing_ || !loop_ || clip != clip_) Start(clip, true);
}

void SpriteClip::Start(std::string_view clip, bool loop) {
    frames_ = FramesOf(clip);
    if (frames_.empty()) {
        // An empty frame stands in, so that whoever waits for the end still hears of it.
        LogError("there is no clip \"{}\"", clip);
        frames_.push_back(nullptr);
    }
    clip_ = std::string(clip);
    loop_ = loop;
    playing_ = true;
    frame_ = 0;
    progress_ = 0;
    SetSprite(frames_.front());
}

void SpriteClip::OnFrame() {
    if (!playing_) return ChangedNothing();
    progress_ = std::min(progress_ + Clock::FrameDelta() * frames_per_second, static_cast<float>(frames_.size()));
    if (progress_ < 1) return ChangedNothing();
    const Rect was = ArtRect();
    const size_t shown = frame_;
    bool told = false;
    while (playing_ && alive() && progress_ >= 1) {
        progress_ -= 1;
        if (frame_ + 1 == frames_.size() && !loop_) {
            playing_ = false;
            if (!on_finish) break;
            return Fire(on_finish);
        }
        frame_ = (frame_ + 1) % frames_.size();
        SetSprite(frames_[frame_]);
        told |= static_cast<bool>(on_frame);
        Fire(on_frame, static_cast<int>(frame_));
    }
    if (told) return;
    // Only the frame shown changes the picture, and it may not: the clip may have come round to the same frame or
    // stopped on its last, or lie out of sight, such as a fire beyond the edge of the world map or on the map put away
    // beside the city.
    const View view = CurrentView();
    if (frame_ == shown ||
        (Painter::OutOfSight(object(), was, view) && Painter::OutOfSight(object(), ArtRect(), view))) {
        ChangedNothing();
    } else {
        ChangedOnlyTheLook({&object()});
    }
}

}  // namespace ostrevan
