/*
 * Turns SVG drawings into pixel surfaces. The constructor only indexes paths; Find reads a
 * drawing's size, border and pivot on demand, and Rasterise takes that result back and finds the
 * entry by its name. A plain sprite is drawn at the wanted size or recalled from disk, while a
 * nine-slice one is drawn at its natural size and stretched in nine cells. Rasterise reads kept_in
 * without a lock, so KeepOnDisk has to come before its use on other threads.
 */
#include "platform/drawing/sprite_library.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>

#include "engine/log.h"
#include "engine/services/files.h"

namespace ostrevan::platform {
namespace {

constexpr std::string_view kExtension = ".svg";

std::optional<SpriteInfo> ReadInfo(std::string_view name, const std::string& svg) {
    // Only the root's attributes matter here, so a parse that stops just after them is enough.
    const size_t root_end = svg.find('>', svg.find("<svg"));
    pugi::xml_document document;
    document.load_string((svg.substr(0, root_end) + "/>").c_str());
    const pugi::xml_node root = document.child("svg");

    SpriteInfo info{.name = std::string(name)};
    info.size = {root.attribute("width").as_float(), root.attribute("height").as_float()};
    // Missing attributes, like a drawing that could not be read, give 0 and end here.
    if (info.size.x <= 0 || info.size.y <= 0) return std::nullopt;
    std::istringstream slice(root.attribute("data-slice").value());
    slice >> info.slice.left >> info.slice.top >> info.slice.right >> info.slice.bottom;
    std::istringstream pivot(root.attribute("data-pivot").value());
    // From the top left with y down to the centre with y up: in a drawing of 100 by 60, "50 60"
    // becomes {0, -30}, the middle of its lower edge.
    if (Vec2 at; pivot >> at.x >> at.y) info.pivot = {at.x - info.size.x / 2, info.size.y / 2 - at.y};
    return info;
}

// SDL_image only scales evenly, so the size is written into the drawing itself.
Surface DrawSvg(const std::string& svg, Vec2 natural, int width, int height) {
    pugi::xml_document document;
    if (!document.load_string(svg.c_str())) return nullptr;
    pugi::xml_node root = document.child("svg");
    // Without a viewBox, a new width and height would change only the canvas and not scale the
    // shapes.
    if (!root.attribute("viewBox")) {
        root.append_attribute("viewBox") = fmt::format("0 0 {} {}", natural.x, natural.y).c_str();
    }
    root.attribute("width") = width;
    root.attribute("height") = height;
    // Removed first, since appending alone would leave the attribute twice. With "none", a drawing
    // of 40 by 20 can fill 80 by 60 without margins.
    root.remove_attribute("preserveAspectRatio");
    root.append_attribute("preserveAspectRatio") = "none";
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    const std::string sized = out.str();

    // SDL reads from `sized` without copying it, so that string has to outlive the source.
    const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size())));
    const Surface drawn(IMG_LoadSVG_RW(source.get()));
    return Surface(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
}

// The file holds a line that names the drawing and its size, then the pixels. Any other content is drawn over.
Surface DrawOrRecall(Files files, const SpriteInfo& sprite, const std::string& svg, int width, int height) {
    // An edited drawing or another size changes this line and so forces a redraw. A sprite has one
    // file in the directory, so two sizes in turn overwrite each other.
    const std::string head = fmt::format("{:x} {}x{}\n", std::hash<std::string>()(svg), width, height);
    const size_t size = sizeof(uint32_t) * static_cast<size_t>(width) * static_cast<size_t>(height);
    const std::string kept = files.Read(sprite.name).value_or("");
    // The length check keeps memcpy from reading past the end of a file cut short.
    if (kept.starts_with(head) && kept.size() == head.size() + size) {
        Surface recalled = NewSurface(width, height);
        if (recalled) std::memcpy(recalled->pixels, kept.data() + head.size(), size);
        return recalled;
    }
    Surface drawn = DrawSvg(svg, sprite.size, width, height);
    // `size` bytes are read from the surface, so its dimensions have to match.
    if (drawn && drawn->w == width && drawn->h == height && files.MakeDirectory()) {
        files.Write(sprite.name, head + std::string(static_cast<const char*>(drawn->pixels), size));
    }
    return drawn;
}

int Pixels(float length) { return static_cast<int>(std::lround(length)); }

// Where an axis of `length` pixels is cut in three. Borders that do not fit shrink, leaving `least_middle`.
std::array<int, 4> Cuts(int length, float first, float last, int least_middle) {
    const float room = static_cast<float>(length - least_middle);
    const float shrink = first + last > room ? room / (first + last) : 1;
    const int first_cut = Pixels(first * shrink);
    // With length 20, borders 16 and 16 and a middle of 1, shrink is 19 / 32 and both borders
    // round up from 9.5 to 10. The max then moves the second cut from 10 to 11, so the middle
    // keeps its pixel.
    return {0, first_cut, std::max(first_cut + least_middle, length - Pixels(last * shrink)), length};
}

Surface Stretch(SDL_Surface& source, const SpriteInfo::Border& border, float scale, int width, int height) {
    Surface target = NewSurface(width, height);
    if (!target) return nullptr;
    // The source keeps a middle pixel to stretch from; the target may be so small that its borders
    // meet.
    const auto from_x = Cuts(source.w, border.left * scale, border.right * scale, 1);
    const auto from_y = Cuts(source.h, border.top * scale, border.bottom * scale, 1);
    const auto to_x = Cuts(width, border.left * scale, border.right * scale, 0);
    const auto to_y = Cuts(height, border.top * scale, border.bottom * scale, 0);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return SDL_Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            const SDL_Rect from = cell(from_x, from_y);
            const SDL_Rect to = cell(to_x, to_y);
            if (SDL_RectEmpty(&from) || SDL_RectEmpty(&to)) continue;
            // Linear stretching needs two pixels to go between.
            const auto stretch = from.w > 1 && from.h > 1 ? SDL_SoftStretchLinear : SDL_SoftStretch;
            stretch(&source, &from, target.get(), &to);
        }
    }
    return target;
}

}  // namespace

SpriteLibrary::SpriteLibrary(const Assets& assets) : assets_(assets) {
    for (std::string& path : assets.List("art", kExtension)) {
        const size_t start = path.rfind('/') + 1;
        // Taken before the path is moved away: "art/ui/button.svg" gives "button". Of two files
        // with one stem, the later listed wins.
        Entry& entry = entries_[path.substr(start, path.size() - start - kExtension.size())];
        entry.path = std::move(path);
    }
}

const SpriteInfo* SpriteLibrary::Find(std::string_view name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return nullptr;
    Entry& entry = found->second;
    // Only a success is kept, so a drawing without a size is read and logged again on each call.
    if (!entry.info) entry.info = ReadInfo(name, assets_.Read(entry.path).value_or(""));
    if (entry.info) return &*entry.info;
    LogError("{} has no width and height", entry.path);
    return nullptr;
}

void SpriteLibrary::KeepOnDisk(std::string_view name, const std::string& directory) {
    if (const auto found = entries_.find(name); found != entries_.end()) found->second.kept_in = directory;
}

Surface SpriteLibrary::Rasterise(const SpriteInfo& sprite, int width, int height, float pixels_per_unit) {
    Entry& entry = entries_.at(sprite.name);
    const auto draw = [&](int pixels_wide, int pixels_high) {
        const std::string svg = assets_.Read(entry.path).value_or("");
        Surface drawn = entry.kept_in.empty()
                            ? DrawSvg(svg, sprite.size, pixels_wide, pixels_high)
                            : DrawOrRecall(Files(entry.kept_in), sprite, svg, pixels_wide, pixels_high);
        if (!drawn) LogError("{} cannot be drawn", entry.path);
        return drawn;
    };
    // Past this point the entry is written to, which is why only plain sprites may be drawn from
    // any thread.
    if (!IsNineSlice(sprite)) return draw(width, height);

    const int natural_width = std::max(1, Pixels(sprite.size.x * pixels_per_unit));
    const int natural_height = std::max(1, Pixels(sprite.size.y * pixels_per_unit));
    Surface& source = entry.unstretched;
    // At 2 pixels per unit, a sprite of 32 by 32 is drawn once at 64 by 64 and serves both 200 by
    // 64 and 300 by 64. Another scale replaces it, and a failed draw is tried again.
    if (!source || source->w != natural_width || source->h != natural_height) {
        source = draw(natural_width, natural_height);
    }
    return source ? Stretch(*source, sprite.slice, pixels_per_unit, width, height) : nullptr;
}

}  // namespace ostrevan::platform
