#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/screen.h"
#include "platform/drawing/damage.h"
#include "platform/drawing/raster_cache.h"
#include "platform/drawing/sprite_library.h"
#include "platform/drawing/typesetter.h"
#include "platform/sdl.h"

namespace ostrevan::platform {

// Turns draw lists into pixels. It does as little as it can: nothing for an unchanged list and, in software, only
// the parts of the picture that changed.
class Painter {
public:
    enum class Quality { kQuick, kExact };  // kQuick lets sizes that are changing be scaled from cached ones

    // `canvas` is the renderer's target when that is a surface in memory, for what is quicker drawn directly.
    Painter(const Assets& assets, SDL_Renderer& renderer, SDL_Surface* canvas = nullptr);

    SpriteLibrary& sprites() { return sprites_; }
    bool software() const { return software_; }
    Typesetter& typesetter() { return typesetter_; }

    // Paints into the renderer's viewport, which is `size` large, and gives the areas that it drew: none when the
    // picture was already there. In software it draws only what changed; with a graphics card, always the whole.
    const std::vector<Rect>& Paint(const DrawList& picture, Vec2 size, Quality quality);
    // The next Paint starts from nothing.
    void Invalidate() { valid_ = false; }
    void DropTextures() {
        sprite_cache_.Clear();
        text_cache_.Clear();
    }

private:
    // A large sprite being rasterised on another thread, while it is drawn from the size that there is.
    struct Job {
        std::string subject;
        Shape shape;
        std::future<Surface> surface;
    };

    void CollectJob();
    Damage Changes(const DrawList& picture, const Rect& whole);
    void DrawArea(const DrawList& picture, const Rect& area);
    size_t FirstVisible(const DrawList& picture, const Rect& damage);
    void Draw(const DrawCommand& command);
    bool FillCanvas(const SDL_Rect& area, Color color);
    void DrawText(const DrawCommand& command);
    const Raster& SpriteRaster(const DrawCommand& command);
    const Raster* Cached(const std::string& subject, const Shape& shape, const DrawCommand& command);
    Raster Upload(const Shape& shape, const Surface& surface, Vec2 origin = {});
    void Copy(const Raster& raster, const Rect& area, const DrawCommand& command);

    SDL_Renderer& renderer_;
    SDL_Surface* canvas_;
    bool software_;
    SpriteLibrary sprites_;
    Typesetter typesetter_;
    RasterCache sprite_cache_;
    RasterCache text_cache_;
    std::optional<Job> job_;
    Quality quality_ = Quality::kExact;
    DrawList painted_;
    bool valid_ = false;
    Damage approximate_;  // what was drawn from stand-ins, to be drawn again
    std::vector<Rect> drawn_;
};

}  // namespace ostrevan::platform
