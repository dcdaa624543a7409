#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/services/screen.h"
#include "engine/view.h"

namespace ostrevan {

// Turns the scene into a picture. Components draw through it in their object's own space.
class Painter {
public:
    static DrawList PaintScene(const std::vector<Object*>& roots, const View& view);
    // Nothing drawn in that area of the object's own space can be in the picture: it lies off the screen, or inside a
    // clip that is.
    static bool OutOfSight(const Object& object, const Rect& area, const View& view);

    void Fill(const Rect& area, Color color);
    // With `crop`, only what lies inside it is drawn.
    void Draw(const SpriteInfo& sprite, const Rect& area, Color tint = kWhite, std::optional<Rect> crop = {});
    void Write(std::string_view text, const Rect& area, const TextStyle& style, std::optional<Rect> crop = {});

private:
    struct State {
        Transform transform;
        float alpha = 1;
        Rect clip;  // in pixels
    };

    explicit Painter(const View& view) : view_(view), state_{.clip = {{}, view.pixels}} {}
    void Visit(const Object& object);
    Rect ToPixel(const Rect& local) const;
    float PixelsPerUnit() const;
    // Null when nothing of it would be seen.
    DrawCommand* Add(DrawCommand::Kind kind, const Rect& area, Color color, std::optional<Rect> crop);

    View view_;
    State state_;
    DrawList commands_;
    std::vector<double> depths_;
};

}  // namespace ostrevan
