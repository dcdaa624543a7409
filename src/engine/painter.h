#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object.h"
#include "engine/services/screen.h"
#include "engine/view.h"

namespace ostrevan {

// Turns the scene into a picture. Components draw through it in their object's own space.
class Painter {
    struct State {
        Transform transform;
        float alpha = 1;
        Rect clip;  // in pixels
    };

public:
    // A picture with what it was made from: where each object's commands lie in it, and what its parent gave it.
    class Sketch {
    public:
        const DrawList& picture() const { return picture_; }

    private:
        friend class Painter;
        struct Place {
            State outer;
            size_t begin = 0;  // its subtree's commands, in the order they were made
            size_t end = 0;
        };

        DrawList picture_;
        std::vector<double> depths_;      // in the order they were made
        std::vector<size_t> in_picture_;  // where each of those stands in the picture
        std::unordered_map<const Object*, Place> places_;
    };

    static DrawList PaintScene(const std::vector<Object*>& roots, const View& view);
    static void PaintScene(const std::vector<Object*>& roots, const View& view, Sketch& sketch);
    // Paints again only the subtrees of `changed`, whose look alone has changed since the sketch was made, in the
    // same view. False, with the sketch spoilt, where the picture must be made whole: a subtree now makes more or
    // fewer commands, or at other depths.
    static bool Repaint(const std::vector<const Object*>& changed, const View& view, Sketch& sketch);
    // How many objects have been walked to make pictures, so that a test can tell how much a picture cost.
    static uint64_t Visits();
    // Nothing drawn in that area of the object's own space can be in the picture: it lies off the screen, or inside a
    // clip that is.
    static bool OutOfSight(const Object& object, const Rect& area, const View& view);

    void Fill(const Rect& area, Color color);
    // With `crop`, only what lies inside it is drawn.
    void Draw(const SpriteInfo& sprite, const Rect& area, Color tint = kWhite, std::optional<Rect> crop = {});
    void Write(std::string_view text, const Rect& area, const TextStyle& style, std::optional<Rect> crop = {});

private:
    explicit Painter(const View& view, Sketch* sketch = nullptr)
        : view_(view), state_{.clip = {{}, view.pixels}}, sketch_(sketch) {}
    static Painter Walk(const std::vector<Object*>& roots, const View& view, Sketch* sketch);
    void Visit(const Object& object);
    Rect ToPixel(const Rect& local) const;
    float PixelsPerUnit() const;
    // Null when nothing of it would be seen.
    DrawCommand* Add(DrawCommand::Kind kind, const Rect& area, Color color, std::optional<Rect> crop);

    View view_;
    State state_;
    DrawList commands_;
    std::vector<double> depths_;
    Sketch* sketch_;
    size_t first_ = 0;  // the index in the sketch of the first command made
};

}  // namespace ostrevan
