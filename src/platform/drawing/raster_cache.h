#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "platform/sdl.h"

namespace ostrevan::platform {

// One size of a sprite or a text.
struct Shape {
    Vec2 size;
    float scale = 1;  // of its details: a nine-slice sprite may have one size at several scales
    bool operator==(const Shape&) const = default;
};

struct Raster {
    Shape shape;
    Texture texture;  // null when it could not be made; kept so that it is not tried on every frame
    Vec2 size;
    Vec2 origin;
    bool opaque = false;
    bool streamed = false;  // its pixels can be read
    mutable uint64_t last_used = 0;
};

// Textures within a memory budget; the longest unused go first. Rasterising is too slow for every frame of a zoom,
// so a shape is drawn from a near one until it has been asked for on two frames running, or comes back among the few
// shapes of a subject that only swings between sizes, as a pulse does.
class RasterCache {
public:
    // Null when the caller has to rasterise the shape and Add it. What these return is good until the next call.
    const Raster* Find(const std::string& subject, const Shape& shape, bool exactly);
    // The shape itself or the one nearest in scale, however far that is.
    const Raster* Nearest(const std::string& subject, const Shape& shape);
    const Raster& Add(const std::string& subject, Raster raster);
    // Counts its use in this frame, as Find would.
    void Touch(const Raster& raster) const { raster.last_used = frame_; }
    // Grows whenever a raster that was found may have moved or gone.
    uint64_t changes() const { return changes_; }
    void EndFrame(size_t budget_bytes);
    void Clear();

private:
    struct Wish {
        Shape shape;
        uint64_t frame;  // the last on which it was asked for
    };
    struct Subject {
        std::vector<Raster> rasters;
        std::vector<Wish> wishes;  // shapes lately drawn from another
    };

    void Evict(size_t budget_bytes);

    size_t bytes_ = 0;
    uint64_t frame_ = 1;
    uint64_t changes_ = 0;
    std::unordered_map<std::string, Subject> subjects_;
};

}  // namespace ostrevan::platform
