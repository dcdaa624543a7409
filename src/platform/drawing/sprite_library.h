#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/assets.h"
#include "engine/services/screen.h"
#include "platform/sdl.h"

namespace ostrevan::platform {

// The packaged SVG drawings, by the stem of their file name. A file is opened only when its sprite is asked for.
class SpriteLibrary {
public:
    explicit SpriteLibrary(const Assets& assets);

    const SpriteInfo* Find(std::string_view name);
    // Exactly `width` by `height` pixels. The border of a nine-slice sprite is drawn at `pixels_per_unit`.
    // For a plain sprite it may be called from any thread.
    Surface Rasterise(const SpriteInfo& sprite, int width, int height, float pixels_per_unit);
    // Keeps the pixels of that plain sprite in the directory, for the next start.
    void KeepOnDisk(std::string_view name, const std::string& directory);

private:
    struct Entry {
        std::string path;
        std::string kept_in;
        std::optional<SpriteInfo> info;
        Surface unstretched;  // a nine-slice sprite as last rasterised; most are wanted in many sizes
    };

    const Assets& assets_;
    std::map<std::string, Entry, std::less<>> entries_;
};

inline bool IsNineSlice(const SpriteInfo& sprite) { return sprite.slice != SpriteInfo::Border{}; }

}  // namespace ostrevan::platform
