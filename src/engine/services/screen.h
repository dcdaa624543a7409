#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace ostrevan {

// A drawing known to the screen, in design units. It stays at its address for as long as the screen lives.
struct SpriteInfo {
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Border&) const = default;
    };

    std::string name;
    Vec2 size;
    Vec2 pivot;    // the anchor, measured from the centre, y up
    Border slice;  // the edges that keep their size when the sprite is stretched; all 0 for a plain sprite
};

enum class Font : uint8_t { kText, kBold, kTitle };

struct TextStyle {
    Font font = Font::kText;
    float size = 10;  // the em: design units in a widget, pixels in a draw command
    Color color;
    Color outline = kTransparent;
    Color shadow = kTransparent;

    bool operator==(const TextStyle&) const = default;
};

// One thing to draw, in pixels from the top left, y down.
struct DrawCommand {
    enum class Kind : uint8_t { kFill, kSprite, kText };

    Kind kind = Kind::kFill;
    // Where it goes before any rotation. A text is one run in one style: it starts at the left edge, and the font's
    // line is centred between top and bottom.
    Rect area;
    Rect clip;
    Color color;  // the fill, or the tint and opacity of a sprite or text

    const SpriteInfo* sprite = nullptr;
    float pixels_per_unit = 1;  // sizes the border of a nine-slice sprite
    float rotation = 0;         // degrees, anticlockwise about the area's centre
    bool flip_x = false;
    bool flip_y = false;

    std::string text;
    TextStyle style;

    bool operator==(const DrawCommand&) const = default;
};

// A whole picture, back to front. Two equal lists draw the same picture, so an unchanged one need not be drawn.
using DrawList = std::vector<DrawCommand>;

enum class Key : uint8_t {
    kBackspace,
    kDelete,
    kLeft,
    kRight,
    kUp,
    kDown,
    kHome,
    kEnd,
    kEnter,
    kEscape,
    kTab,
    kPaste,
    kSelectAll
};

struct InputEvent {
    enum class Kind : uint8_t { kDown, kMove, kUp, kWheel, kText, kKey, kPause, kResume, kQuit };

    Kind kind = Kind::kMove;
    Vec2 pixel;          // from the top left, y down
    int64_t finger = 0;  // the mouse is a finger
    float wheel = 0;     // notches, positive away from the player
    std::string text;
    Key key = Key::kEnter;
};

// The window, or a picture in memory that stands in for it.
class Screen {
public:
    virtual ~Screen() = default;

    virtual Vec2 PixelSize() const = 0;
    // Null when there is no sprite of that name.
    virtual const SpriteInfo* FindSprite(std::string_view name) = 0;
    // The width of a run of UTF-8 text at an em of `size`, in the unit of `size`.
    virtual float TextWidth(std::string_view text, Font font, float size) = 0;
    virtual void Present(const DrawList& picture) = 0;
};

}  // namespace ostrevan
