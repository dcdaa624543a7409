/*
 * Opens a target, a renderer on it and a painter on that, throwing if either of the first two
 * fails. Measurements come from the painter's own sprites and typesetter, the ones it draws with.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/drawing/painter.h"

namespace ostrevan::platform {

// What the window and the picture in memory share: a target, a renderer for it and the painter.
template <typename Interface, typename Target>
class PaintedScreen : public Interface {
public:
    const SpriteInfo* FindSprite(std::string_view name) override { return painter_.sprites().Find(name); }
    float TextWidth(std::string_view text, Font font, float size) override {
        return painter_.typesetter().Width(text, font, size);
    }

protected:
    template <typename Pointer>
    PaintedScreen(const Assets& assets, Target target, SDL_Renderer* (*create_renderer)(Pointer))
        : target_(Required(std::move(target))),
          renderer_(Required(Renderer(create_renderer(target_.get())))),
          painter_(assets, *renderer_, Canvas(target_)) {}

    // The order matters: each member is made from those above it and destroyed before them.
    Target target_;
    Renderer renderer_;
    Painter painter_;

private:
    // Only a surface in memory is handed to the painter as a canvas to write on directly; any
    // other target gives null.
    static SDL_Surface* Canvas(const Target& target) {
        if constexpr (std::is_same_v<Target, Surface>) return target.get();
        return nullptr;
    }

    template <typename Pointer>
    static Pointer Required(Pointer pointer) {
        // Checked as each member is made, so that nothing is built on a null one.
        if (!pointer) throw std::runtime_error(std::string("cannot open the screen: ") + SDL_GetError());
        return pointer;
    }
};

}  // namespace ostrevan::platform
