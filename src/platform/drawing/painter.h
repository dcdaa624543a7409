#pragma once

#include <array>
#include <future>
#include <optional>
#include <span>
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
    // The renderer's target, where it is a surface in memory, such as the window's in software.
    void SetCanvas(SDL_Surface* canvas) { canvas_ = canvas; }
    Typesetter& typesetter() { return typesetter_; }

    // Paints into the renderer's viewport, which is `size` large, and gives the areas that it drew: none when the
    // picture was already there. In software it draws only what changed; with a graphics card, always the whole.
    const std::vector<Rect>& Paint(const DrawList& picture, Vec2 size, Quality quality);
    // The next Paint starts from nothing.
    void Invalidate() {
        valid_ = false;
        DropBackdrop();
    }
    // How many pixels have been drawn into backdrops, so that a test can tell what they cost.
    uint64_t backdrop_pixels() const { return backdrop_pixels_; }
    void DropTextures() {
        sprite_cache_.Clear();
        text_cache_.Clear();
        DropBackdrop();
    }

private:
    // A large sprite being rasterised on another thread, while it is drawn from the size that there is.
    struct Job {
        std::string subject;
        Shape shape;
        std::future<Surface> surface;
    };

    void CollectJob();
    // With, in `beneath`, what changed in the commands that the backdrop holds.
    Damage Changes(const DrawList& picture, const Rect& whole, Damage& beneath);
    void DrawArea(std::span<const DrawCommand> picture, const Rect& area);
    size_t FirstVisible(std::span<const DrawCommand> picture, const Rect& damage);
    size_t FirstChange(const DrawList& picture) const;
    void KeepBackdrop(const DrawList& picture, size_t depth, Vec2 size);
    bool MendBackdrop(const DrawList& picture, const Damage& beneath);
    bool ReadBackdrop(const SDL_Rect& area);
    bool CopyBackdrop(const SDL_Rect& area);
    void DropBackdrop() {
        backdrop_.reset();
        backdrop_copy_.reset();
    }
    uint32_t TargetFormat() const;
    void Draw(const DrawCommand& command);
    std::optional<SDL_Rect> OnCanvas(const SDL_Rect& area);
    bool FillCanvas(const SDL_Rect& area, Color color);
    bool BlendCanvas(const Raster& raster, const SDL_Rect& from, const SDL_Rect& to);
    void DrawText(const DrawCommand& command);
    const Raster& SpriteRaster(const DrawCommand& command);
    // The raster found for the same command when it was last drawn at its place in the picture, while the caches
    // still hold it where it was: a picture at rest draws the same texts and sprites again, and finding each by its
    // name costs about as much as blending it.
    const Raster* Remembered(const DrawCommand& command);
    std::optional<size_t> PlaceOf(const DrawCommand& command) const;
    void Remember(const DrawCommand& command, const Raster& raster, const Shape& shape);
    uint64_t CacheChanges() const { return sprite_cache_.changes() + text_cache_.changes(); }
    const Raster* Cached(const std::string& subject, const Shape& shape, const DrawCommand& command);
    Raster Upload(const Shape& shape, const Surface& surface, Vec2 origin = {});
    void Copy(const Raster& raster, const Rect& area, const DrawCommand& command);

    SDL_Renderer& renderer_;
    SDL_Surface* canvas_;
    SDL_Point canvas_offset_{};  // of the viewport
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
    bool stood_in_ = false;
    // Everything beneath what keeps changing, such as the city under its drifting clouds, drawn once in the target's
    // own pixel format: the areas drawn again start from a copy of it.
    Texture backdrop_;
    // The same pixels in memory, where they can be copied straight into the canvas: the renderer copies with stores
    // that bypass the cache, so that what is then blended over them would be read back from memory.
    Surface backdrop_copy_;
    size_t backdrop_depth_ = 0;  // how many of the picture's first commands it holds
    Vec2 backdrop_size_;
    bool drawing_backdrop_ = false;
    uint64_t backdrop_pixels_ = 0;
    std::array<size_t, 64> first_changes_{};  // of the last pictures drawn, the newest first
    struct Remembrance {
        DrawCommand command;
        const Raster* raster = nullptr;
        uint64_t cache_changes = 0;
    };
    std::span<const DrawCommand> painting_;  // the picture being painted
    std::vector<Remembrance> remembered_;    // for each of its commands
    std::vector<Rect> drawn_;
};

}  // namespace ostrevan::platform
