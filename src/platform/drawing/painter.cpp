#include "platform/drawing/painter.h"

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <utility>

namespace ostrevan::platform {
namespace {

// What the caches may hold, in pictures of the screen's size. Every step of a zoom makes new sprites, and every tick
// of a countdown a new text.
constexpr size_t kScreensOfSprites = 14;
constexpr size_t kScreensOfText = 2;
constexpr float kLongestTextureSide = 4096;
constexpr float kMostPixelsInAFrame = 400 * 400;     // that can be rasterised without a visible stall
constexpr size_t kPicturesToSettle = 3;              // with nothing changed beneath, before a backdrop is drawn
constexpr float kMostOfTheBackdropMended = 1.f / 8;  // in one picture; beyond it the backdrop is drawn anew

int Nearest(float value) { return static_cast<int>(std::floor(value + 0.5f)); }

// A moving thing keeps its size in pixels, and rounding that up leaves no seam between neighbours.
Rect Snapped(const Rect& area) {
    constexpr float kNoise = 0.05f;
    const Vec2 corner{std::floor(area.min.x + 0.5f), std::floor(area.min.y + 0.5f)};
    return {corner, corner + Vec2{std::ceil(area.size().x - kNoise), std::ceil(area.size().y - kNoise)}};
}

SDL_Rect ToSdl(const Rect& area) {
    const int x = Nearest(area.min.x);
    const int y = Nearest(area.min.y);
    return {x, y, Nearest(area.max.x) - x, Nearest(area.max.y) - y};
}

// Whether the two put the same pixels on the screen: a sprite that moved by less than a pixel has not moved.
bool DrawTheSame(const DrawCommand& a, const DrawCommand& b) {
    if (a == b) return true;
    if (a.kind != DrawCommand::Kind::kSprite || a.rotation != 0 || Snapped(a.area) != Snapped(b.area)) return false;
    DrawCommand moved = b;
    moved.area = a.area;
    return moved == a;
}

// No pixel outside this is touched.
Rect Reach(const DrawCommand& command) {
    Vec2 size = command.area.size() + Vec2{4, 4};
    if (command.kind == DrawCommand::Kind::kText) size += Vec2{1, 2} * command.style.size;
    if (command.rotation != 0) size = Vec2{1, 1} * size.Length();
    return Rect::Around(command.area.centre(), size).Intersection(command.clip);
}

std::span<uint32_t> Row(const SDL_Surface& surface, int y) {
    return {static_cast<uint32_t*>(surface.pixels) + y * surface.pitch / 4, static_cast<size_t>(surface.w)};
}

bool IsOpaque(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        if (std::ranges::any_of(Row(surface, y), [](uint32_t pixel) { return pixel < 0xFF000000; })) return false;
    }
    return true;
}

void Flip(SDL_Surface& surface, bool flip_x, bool flip_y) {
    for (int y = 0; flip_x && y < surface.h; ++y) std::ranges::reverse(Row(surface, y));
    for (int y = 0; flip_y && y < surface.h / 2; ++y) {
        std::ranges::swap_ranges(Row(surface, y), Row(surface, surface.h - 1 - y));
    }
}

std::string TextSubject(const DrawCommand& command) {
    std::string subject{static_cast<char>(command.style.font)};
    for (const Color& color : {command.style.color, command.style.outline, command.style.shadow}) {
        for (const uint8_t channel : {color.r, color.g, color.b, color.a}) subject += static_cast<char>(channel);
    }
    return subject + command.text;
}

// What the software renderer makes of a translucent fill, pixel for pixel, in loops that the compiler can vectorise:
// each channel keeps (255 - alpha) / 255 of itself, rounded down, and gains the colour's share, which never carries.
// Where the canvas has no alpha, its unused byte is left clear, as the renderer's own fill leaves it.
void BlendFill(SDL_Surface& canvas, const SDL_Rect& area, Color color) {
    const bool opaque = canvas.format->format == SDL_PIXELFORMAT_RGB888;
    const auto keep = static_cast<uint16_t>(255 - color.a);
    const auto share = [alpha = uint32_t{color.a}](uint32_t channel) { return channel * alpha / 255; };
    const uint32_t gain =
        uint32_t{opaque ? uint8_t{0} : color.a} << 24 | share(color.r) << 16 | share(color.g) << 8 | share(color.b);
    const uint32_t kept_bits = opaque ? 0x00FFFFFFu : 0xFFFFFFFFu;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const std::span<uint32_t> pixels =
            Row(canvas, y).subspan(static_cast<size_t>(area.x), static_cast<size_t>(area.w));
        for (std::byte& channel : std::as_writable_bytes(pixels)) {
            const auto kept = static_cast<uint16_t>(std::to_integer<uint16_t>(channel) * keep);
            channel = std::byte(((kept + 1 + (kept >> 8)) >> 8));  // kept / 255, exactly, for any product of two bytes
        }
        for (uint32_t& pixel : pixels) pixel = (pixel & kept_bits) + gain;
    }
}

// Two pixels of each half, their channels widened: the sprite's share plus the target's, each rounded down.
[[gnu::target("avx2")]] __m256i BlendTwos(__m256i from, __m256i onto, __m256i alpha) {
    const __m256i lanes = _mm256_set1_epi16(0xFF);
    const __m256i alpha_lanes = _mm256_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    const __m256i kept = _mm256_srli_epi16(_mm256_mullo_epi16(onto, _mm256_xor_si256(alpha, lanes)), 8);
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(from, _mm256_or_si256(alpha, alpha_lanes)), 8), kept);
}

// BlendRow's arithmetic eight pixels at a time, on processors that can: blending the clouds and the pulsing buttons at
// rest costs about a quarter less. It gives how many of the row's pixels it has done, a multiple of eight.
[[gnu::target("avx2")]] int BlendEights(const uint32_t* source, uint32_t* target, int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i solid_alpha = _mm256_set1_epi32(0xFF);
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i from = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
        const __m256i alpha = _mm256_srli_epi32(from, 24);
        const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
        if (_mm256_movemask_epi8(clear) == -1) continue;
        const __m256i solid = _mm256_cmpeq_epi32(alpha, solid_alpha);
        const __m256i onto = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target + x));
        // Each half of the register is worked on as the narrower code works on its four pixels.
        const __m256i pairs = _mm256_packs_epi32(alpha, alpha);
        const __m256i spread = _mm256_unpacklo_epi16(pairs, pairs);
        const __m256i low = BlendTwos(_mm256_unpacklo_epi8(from, zero), _mm256_unpacklo_epi8(onto, zero),
                                      _mm256_unpacklo_epi32(spread, spread));
        const __m256i high = BlendTwos(_mm256_unpackhi_epi8(from, zero), _mm256_unpackhi_epi8(onto, zero),
                                       _mm256_unpackhi_epi32(spread, spread));
        const __m256i mixed = _mm256_andnot_si256(_mm256_or_si256(clear, solid), _mm256_packus_epi16(low, high));
        const __m256i result =
            _mm256_or_si256(mixed, _mm256_or_si256(_mm256_and_si256(solid, from), _mm256_and_si256(clear, onto)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + x), result);
    }
    return x;
}

bool HasEights() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

// What the software renderer makes of a sprite with an alpha of its own copied unscaled and untinted, pixel for pixel,
// four at a time: a clear pixel leaves the target as it was, a solid one replaces it, and elsewhere each channel is the
// sprite's share plus the target's, each rounded down, the alpha byte taking the sprite's alpha as solid.
void BlendRow(const uint32_t* source, uint32_t* target, int count) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i solid_alpha = _mm_set1_epi32(0xFF);
    const __m128i lanes = _mm_set1_epi16(0xFF);
    const __m128i alpha_lanes = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    const auto blend_two = [&](__m128i from, __m128i onto, __m128i alpha) {
        const __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(onto, _mm_xor_si128(alpha, lanes)), 8);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(from, _mm_or_si128(alpha, alpha_lanes)), 8), kept);
    };
    int x = HasEights() ? BlendEights(source, target, count) : 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
        const __m128i alpha = _mm_srli_epi32(from, 24);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
        const __m128i solid = _mm_cmpeq_epi32(alpha, solid_alpha);
        const __m128i onto = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + x));
        const __m128i spread = _mm_unpacklo_epi16(_mm_packs_epi32(alpha, alpha), _mm_packs_epi32(alpha, alpha));
        const __m128i low =
            blend_two(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(onto, zero), _mm_unpacklo_epi32(spread, spread));
        const __m128i high =
            blend_two(_mm_unpackhi_epi8(from, zero), _mm_unpackhi_epi8(onto, zero), _mm_unpackhi_epi32(spread, spread));
        const __m128i blended = _mm_packus_epi16(low, high);
        const __m128i mixed = _mm_andnot_si128(_mm_or_si128(clear, solid), blended);
        const __m128i result =
            _mm_or_si128(mixed, _mm_or_si128(_mm_and_si128(solid, from), _mm_and_si128(clear, onto)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), result);
    }
    for (; x < count; ++x) {
        const uint32_t from = source[x];
        const uint32_t alpha = from >> 24;
        if (alpha == 0) continue;
        if (alpha == 0xFF) {
            target[x] = from;
            continue;
        }
        uint32_t result = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const uint32_t share = shift == 24 ? 0xFF : alpha;
            result |= ((((from >> shift) & 0xFF) * share >> 8) + (((target[x] >> shift) & 0xFF) * (0xFF - alpha) >> 8))
                      << shift;
        }
        target[x] = result;
    }
}

bool IsSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return info.flags & SDL_RENDERER_SOFTWARE;
}

}  // namespace

Painter::Painter(const Assets& assets, SDL_Renderer& renderer, SDL_Surface* canvas)
    : renderer_(renderer), canvas_(canvas), software_(IsSoftware(renderer)), sprites_(assets) {}

const std::vector<Rect>& Painter::Paint(const DrawList& picture, Vec2 size, Quality quality) {
    CollectJob();
    quality_ = quality;
    painting_ = picture;
    remembered_.resize(picture.size());
    const Rect whole{{}, size};
    Damage damage;
    Damage beneath;  // what changed in the backdrop
    if (valid_) {
        damage = Changes(picture, whole, beneath);
    } else {
        damage.Add(whole);
    }
    damage.Add(approximate_);
    damage.Limit(whole);
    const size_t first_change = valid_ ? FirstChange(picture) : 0;
    if (backdrop_ && (size != backdrop_size_ || (first_change < backdrop_depth_ && !MendBackdrop(picture, beneath)))) {
        DropBackdrop();
    }
    painted_ = picture;
    drawn_.clear();
    if (damage.empty()) return drawn_;
    // A graphics card keeps nothing from one frame to the next.
    if (!software_) {
        damage.Clear();
        damage.Add(whole);
    }
    approximate_.Clear();

    // A backdrop costs a whole picture, worth it only beneath what has changed again and again above it. One held
    // low by a change that has passed is raised only after a long while, lest a timer ticking beneath the clouds
    // have it drawn again every second.
    std::shift_right(first_changes_.begin(), first_changes_.end(), 1);
    first_changes_.front() = first_change;
    const size_t lately = *std::min_element(first_changes_.begin(), first_changes_.begin() + kPicturesToSettle);
    const size_t long_since = std::ranges::min(first_changes_);
    // One mended again and again, beneath a clip that plays on, is drawn anew beneath it.
    const bool mended_always = std::ranges::max(first_changes_) < backdrop_depth_;
    if (backdrop_ && (long_since > backdrop_depth_ || mended_always)) DropBackdrop();
    if (software_ && !backdrop_ && lately > 0 && lately < picture.size()) KeepBackdrop(picture, lately, size);
    for (const Rect& area : damage.areas()) DrawArea(picture, area);
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_RenderFlush(&renderer_);
    const size_t screen_bytes = static_cast<size_t>(size.x * size.y) * sizeof(uint32_t);
    sprite_cache_.EndFrame(kScreensOfSprites * screen_bytes);
    text_cache_.EndFrame(kScreensOfText * screen_bytes);
    valid_ = true;
    drawn_ = damage.areas();
    return drawn_;
}

void Painter::DrawArea(std::span<const DrawCommand> picture, const Rect& area) {
    size_t first = FirstVisible(picture, area);
    const SDL_Rect pixels = ToSdl(area);
    if (backdrop_ && !drawing_backdrop_ && first < backdrop_depth_) {
        SDL_RenderSetClipRect(&renderer_, &pixels);
        if (!CopyBackdrop(pixels)) SDL_RenderCopy(&renderer_, backdrop_.get(), &pixels, &pixels);
        first = backdrop_depth_;
    } else if (first == 0) {
        SDL_RenderSetClipRect(&renderer_, &pixels);
        Draw({.area = area, .color = Color::Rgb(0)});
    }
    for (const DrawCommand& command : picture.subspan(first)) {
        if (command.color.a == 0 || !Reach(command).Overlaps(area)) continue;
        const SDL_Rect clip = ToSdl(command.clip.Intersection(area));
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(&renderer_, &clip);
        Draw(command);
    }
}

Damage Painter::Changes(const DrawList& picture, const Rect& whole, Damage& beneath) {
    std::span<const DrawCommand> before = painted_;
    std::span<const DrawCommand> after = picture;
    while (!before.empty() && !after.empty() && DrawTheSame(before.back(), after.back())) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    Damage damage;
    for (size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && DrawTheSame(before[i], after[i])) continue;
        for (const std::span<const DrawCommand> side : {before, after}) {
            if (i >= side.size()) continue;
            const Rect reach = Reach(side[i]).Intersection(whole);
            damage.Add(reach);
            if (i < backdrop_depth_) beneath.Add(reach);
        }
    }
    beneath.Limit(whole);
    damage.Limit(whole);
    // What moves behind something opaque and unchanged, such as the city behind a full window, changes no pixel.
    const size_t unchanged = std::max<size_t>(after.size(), 1);
    for (size_t i = damage.areas().size(); i-- > 0;) {
        if (FirstVisible(picture, damage.areas()[i]) >= unchanged) damage.Remove(i);
    }
    return damage;
}

// How many of the picture's first commands draw what the last picture's did.
size_t Painter::FirstChange(const DrawList& picture) const {
    const size_t common = std::min(picture.size(), painted_.size());
    size_t first = 0;
    while (first < common && DrawTheSame(painted_[first], picture[first])) ++first;
    return first;
}

// Draws the picture's first `depth` commands whole into a texture of the target's own pixel format, so that every
// blend in it comes out as it would on the target. One drawn from stand-ins is not kept: it would stay stale.
void Painter::KeepBackdrop(const DrawList& picture, size_t depth, Vec2 size) {
    const uint32_t format = TargetFormat();
    Texture texture(SDL_CreateTexture(&renderer_, format, SDL_TEXTUREACCESS_TARGET, Nearest(size.x), Nearest(size.y)));
    uint32_t made = 0;
    if (!texture || SDL_QueryTexture(texture.get(), &made, nullptr, nullptr, nullptr) != 0 || made != format ||
        SDL_SetRenderTarget(&renderer_, texture.get()) != 0) {
        return;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    stood_in_ = false;
    drawing_backdrop_ = true;
    DrawArea(std::span(picture).first(depth), {{}, size});
    backdrop_pixels_ += static_cast<uint64_t>(size.x * size.y);
    drawing_backdrop_ = false;
    SDL_RenderSetClipRect(&renderer_, nullptr);
    backdrop_copy_.reset();
    if (canvas_ && !stood_in_) {
        backdrop_copy_.reset(SDL_CreateRGBSurfaceWithFormat(0, Nearest(size.x), Nearest(size.y), 32, format));
        if (backdrop_copy_ && !ReadBackdrop({0, 0, backdrop_copy_->w, backdrop_copy_->h})) backdrop_copy_.reset();
    }
    SDL_SetRenderTarget(&renderer_, nullptr);
    if (stood_in_) return;
    backdrop_ = std::move(texture);
    backdrop_depth_ = depth;
    backdrop_size_ = size;
}

// Draws again the areas of the backdrop in which the picture's commands beneath it changed, where they are few and
// small: a clip that plays now and then beneath what keeps changing, such as the shop's chest beneath a pulsing button,
// would otherwise have the whole backdrop drawn again for each of its flourishes. False where it must be drawn anew.
bool Painter::MendBackdrop(const DrawList& picture, const Damage& beneath) {
    // Each command beneath must stand where it stood, the one it took the place of.
    if (picture.size() != painted_.size()) return false;
    float pixels = 0;
    for (const Rect& area : beneath.areas()) pixels += area.size().x * area.size().y;
    if (pixels > backdrop_size_.x * backdrop_size_.y * kMostOfTheBackdropMended) return false;
    if (SDL_SetRenderTarget(&renderer_, backdrop_.get()) != 0) return false;
    stood_in_ = false;
    drawing_backdrop_ = true;
    for (const Rect& area : beneath.areas()) DrawArea(std::span(picture).first(backdrop_depth_), area);
    backdrop_pixels_ += static_cast<uint64_t>(pixels);
    drawing_backdrop_ = false;
    SDL_RenderSetClipRect(&renderer_, nullptr);
    const bool read =
        std::ranges::all_of(beneath.areas(), [this](const Rect& area) { return ReadBackdrop(ToSdl(area)); });
    SDL_SetRenderTarget(&renderer_, nullptr);
    return read && !stood_in_;
}

// Takes what was drawn into the backdrop, while it is the renderer's target, into its copy in memory.
bool Painter::ReadBackdrop(const SDL_Rect& area) {
    if (!backdrop_copy_) return true;
    auto* pixels = static_cast<uint8_t*>(backdrop_copy_->pixels) +
                   static_cast<ptrdiff_t>(area.y) * backdrop_copy_->pitch +
                   static_cast<ptrdiff_t>(area.x) * sizeof(uint32_t);
    return SDL_RenderReadPixels(&renderer_, &area, backdrop_copy_->format->format, pixels, backdrop_copy_->pitch) == 0;
}

// Copies an area of the backdrop straight into the canvas, where it can be drawn on directly.
bool Painter::CopyBackdrop(const SDL_Rect& area) {
    if (!backdrop_copy_ || !canvas_ || backdrop_copy_->format->format != canvas_->format->format) return false;
    const std::optional<SDL_Rect> shown = OnCanvas(area);
    if (!shown) return false;
    for (int y = shown->y; y < shown->y + shown->h; ++y) {
        const std::span<uint32_t> from = Row(*backdrop_copy_, y).subspan(static_cast<size_t>(shown->x));
        std::ranges::copy(from.first(static_cast<size_t>(shown->w)),
                          Row(*canvas_, canvas_offset_.y + y).begin() + canvas_offset_.x + shown->x);
    }
    return true;
}

uint32_t Painter::TargetFormat() const {
    if (canvas_) return canvas_->format->format;
    SDL_Window* window = SDL_RenderGetWindow(&renderer_);
    const SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    return surface ? surface->format->format : uint32_t{SDL_PIXELFORMAT_UNKNOWN};
}

// The front-most command that hides everything behind it, or 0.
size_t Painter::FirstVisible(std::span<const DrawCommand> picture, const Rect& damage) {
    for (size_t i = picture.size(); i-- > 0;) {
        const DrawCommand& command = picture[i];
        if (command.kind == DrawCommand::Kind::kText || command.color.a < 255 || command.rotation != 0) continue;
        if (Snapped(command.area).Intersection(command.clip).Intersection(damage) != damage) continue;
        if (command.kind == DrawCommand::Kind::kFill || (command.sprite && SpriteRaster(command).opaque)) return i;
    }
    return 0;
}

void Painter::Draw(const DrawCommand& command) {
    if (command.kind == DrawCommand::Kind::kText) return DrawText(command);
    const Rect area = Snapped(command.area);
    if (area.empty()) return;
    if (command.kind == DrawCommand::Kind::kSprite) {
        if (command.sprite) Copy(SpriteRaster(command), area, command);
        return;
    }
    const Color color = command.color;
    const SDL_Rect pixels = ToSdl(area);
    if (color.a < 255 && FillCanvas(pixels, color)) return;
    SDL_SetRenderDrawBlendMode(&renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(&renderer_, &pixels);
}

// Where an area of the viewport lies on the canvas, within the renderer's clip, with everything queued for the
// renderer drawn: empty where none of it shows, and none where the canvas cannot be drawn on directly.
std::optional<SDL_Rect> Painter::OnCanvas(const SDL_Rect& area) {
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || !canvas_ || drawing_backdrop_ || SDL_MUSTLOCK(canvas_)) return std::nullopt;
    float scale_x = 0;
    float scale_y = 0;
    SDL_RenderGetScale(&renderer_, &scale_x, &scale_y);
    if (scale_x != 1 || scale_y != 1) return std::nullopt;
    SDL_Rect viewport{};
    SDL_Rect clip{};
    SDL_RenderGetViewport(&renderer_, &viewport);
    SDL_RenderGetClipRect(&renderer_, &clip);
    SDL_Rect shown = area;
    if (SDL_RenderIsClipEnabled(&renderer_) && !SDL_IntersectRect(&shown, &clip, &shown)) return SDL_Rect{};
    shown.x += viewport.x;
    shown.y += viewport.y;
    const SDL_Rect canvas{0, 0, canvas_->w, canvas_->h};
    if (!SDL_IntersectRect(&viewport, &canvas, &viewport) || !SDL_IntersectRect(&shown, &viewport, &shown)) {
        return SDL_Rect{};
    }
    SDL_RenderFlush(&renderer_);
    shown.x -= viewport.x;
    shown.y -= viewport.y;
    canvas_offset_ = {viewport.x, viewport.y};
    return shown;
}

// SDL blends a fill one channel at a time, and a dimmed screen cost more than all that it dims. A window's surface,
// on most displays, has no alpha, and its dimmed screen is drawn again under every step of a drifting cloud.
bool Painter::FillCanvas(const SDL_Rect& area, Color color) {
    if (!canvas_ ||
        (canvas_->format->format != SDL_PIXELFORMAT_ARGB8888 && canvas_->format->format != SDL_PIXELFORMAT_RGB888)) {
        return false;
    }
    std::optional<SDL_Rect> shown = OnCanvas(area);
    if (!shown) return false;
    shown->x += canvas_offset_.x;
    shown->y += canvas_offset_.y;
    if (!SDL_RectEmpty(&*shown)) BlendFill(*canvas_, *shown, color);
    return true;
}

// SDL blends a sprite one pixel at a time, and the drifting clouds and the pulsing buttons are blended again on every
// frame.
bool Painter::BlendCanvas(const Raster& raster, const SDL_Rect& from, const SDL_Rect& to) {
    if (!canvas_ ||
        (canvas_->format->format != SDL_PIXELFORMAT_ARGB8888 && canvas_->format->format != SDL_PIXELFORMAT_RGB888)) {
        return false;
    }
    void* pixels = nullptr;
    int pitch = 0;
    const std::optional<SDL_Rect> shown = OnCanvas(to);
    if (!shown || SDL_LockTexture(raster.texture.get(), nullptr, &pixels, &pitch) != 0) return false;
    for (int y = 0; y < shown->h; ++y) {
        const auto* source = static_cast<const uint32_t*>(pixels) +
                             static_cast<ptrdiff_t>(from.y + shown->y - to.y + y) * pitch / 4 + from.x + shown->x -
                             to.x;
        BlendRow(source, Row(*canvas_, canvas_offset_.y + shown->y + y).data() + canvas_offset_.x + shown->x, shown->w);
    }
    SDL_UnlockTexture(raster.texture.get());
    return true;
}

void Painter::DrawText(const DrawCommand& command) {
    constexpr float kSizeSteps = 8;
    TextStyle style = command.style;
    style.size = std::round(style.size * kSizeSteps) / kSizeSteps;
    if (command.text.empty() || style.size < 1) return;
    const Shape shape{.scale = style.size};
    const Raster* raster = Remembered(command);
    if (!raster) {
        const std::string subject = TextSubject(command);
        raster = Cached(subject, shape, command);
        if (!raster) {
            const auto lettering = typesetter_.Render(command.text, style);
            raster = &text_cache_.Add(subject, Upload(shape, lettering.surface, lettering.origin));
        }
        Remember(command, *raster, shape);
    }
    const float zoom = style.size / raster->shape.scale;
    const Vec2 corner = Vec2{command.area.min.x, command.area.centre().y} - raster->origin * zoom;
    Copy(*raster, Snapped({corner, corner + raster->size * zoom}), command);
}

const Raster& Painter::SpriteRaster(const DrawCommand& command) {
    if (const Raster* remembered = Remembered(command)) return *remembered;
    const SpriteInfo& sprite = *command.sprite;
    const Vec2 wanted = Snapped(command.area).size();
    const float shrink = std::min(1.f, kLongestTextureSide / std::max(wanted.x, wanted.y));
    const Vec2 size{std::ceil(wanted.x * shrink), std::ceil(wanted.y * shrink)};
    constexpr float kScaleSteps = 256;
    const float border_scale = std::ceil(command.pixels_per_unit * shrink * kScaleSteps - 0.5f) / kScaleSteps;
    const Shape shape{size, IsNineSlice(sprite) ? std::max(border_scale, 1 / kScaleSteps) : size.Length()};
    // A flip is cached too: in software it would cost as much as a rotation on every frame.
    const std::string subject = sprite.name + static_cast<char>('0' + command.flip_x + 2 * command.flip_y);
    const auto rasterise = [this, &sprite, shape, flip_x = command.flip_x, flip_y = command.flip_y] {
        Surface surface = sprites_.Rasterise(sprite, Nearest(shape.size.x), Nearest(shape.size.y), shape.scale);
        if (surface) Flip(*surface, flip_x, flip_y);
        return surface;
    };

    const bool slow = quality_ == Quality::kQuick && !IsNineSlice(sprite) && size.x * size.y > kMostPixelsInAFrame;
    if (const Raster* nearest = slow ? sprite_cache_.Nearest(subject, shape) : nullptr;
        nearest && nearest->shape != shape) {
        if (!job_) job_ = Job{subject, shape, std::async(std::launch::async, rasterise)};
        approximate_.Add(Reach(command));
        stood_in_ = true;
        return *nearest;
    }
    const Raster* raster = Cached(subject, shape, command);
    const Raster& found = raster ? *raster : sprite_cache_.Add(subject, Upload(shape, rasterise()));
    Remember(command, found, shape);
    return found;
}

// Where the command stands in the picture being painted: none for one made on the way.
std::optional<size_t> Painter::PlaceOf(const DrawCommand& command) const {
    const std::less<const DrawCommand*> before;
    if (before(&command, painting_.data()) || !before(&command, painting_.data() + painting_.size())) return {};
    return static_cast<size_t>(&command - painting_.data());
}

const Raster* Painter::Remembered(const DrawCommand& command) {
    const std::optional<size_t> place = PlaceOf(command);
    if (!place) return nullptr;
    const Remembrance& remembered = remembered_[*place];
    if (!remembered.raster || remembered.cache_changes != CacheChanges() || remembered.command != command) {
        return nullptr;
    }
    (command.kind == DrawCommand::Kind::kText ? text_cache_ : sprite_cache_).Touch(*remembered.raster);
    return remembered.raster;
}

// Only a raster of the very shape wanted: one that stands in for it is to be drawn again.
void Painter::Remember(const DrawCommand& command, const Raster& raster, const Shape& shape) {
    const std::optional<size_t> place = PlaceOf(command);
    if (place && raster.shape == shape) remembered_[*place] = {command, &raster, CacheChanges()};
}

void Painter::CollectJob() {
    if (!job_ || job_->surface.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    sprite_cache_.Add(job_->subject, Upload(job_->shape, job_->surface.get()));
    job_.reset();
}

const Raster* Painter::Cached(const std::string& subject, const Shape& shape, const DrawCommand& command) {
    RasterCache& cache = command.kind == DrawCommand::Kind::kText ? text_cache_ : sprite_cache_;
    const Raster* raster = cache.Find(subject, shape, quality_ == Quality::kExact);
    if (raster && raster->shape != shape) {
        approximate_.Add(Reach(command));
        stood_in_ = true;
    }
    return raster;
}

Raster Painter::Upload(const Shape& shape, const Surface& surface, Vec2 origin) {
    Raster raster{.shape = shape, .origin = origin};
    // In software a texture that streams can be read, and so blended by BlendCanvas.
    raster.streamed = software_ && surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    if (raster.streamed) {
        raster.texture.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                               surface->w, surface->h));
        if (raster.texture && SDL_UpdateTexture(raster.texture.get(), nullptr, surface->pixels, surface->pitch) != 0) {
            raster.texture.reset();
        }
    } else if (surface) {
        raster.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    }
    if (raster.texture) {
        raster.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        raster.opaque = IsOpaque(*surface);
        SDL_SetTextureScaleMode(raster.texture.get(), SDL_ScaleModeLinear);
    }
    return raster;
}

void Painter::Copy(const Raster& raster, const Rect& area, const DrawCommand& command) {
    SDL_Texture* texture = raster.texture.get();
    if (!texture) return;
    const bool hides = raster.opaque && command.color.a == 255 && command.rotation == 0;
    SDL_SetTextureBlendMode(texture, hides ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, command.color.r, command.color.g, command.color.b);
    SDL_SetTextureAlphaMod(texture, command.color.a);
    if (command.rotation != 0) {
        const SDL_Rect to = ToSdl(area);
        SDL_RenderCopyEx(&renderer_, texture, nullptr, &to, -command.rotation, nullptr, SDL_FLIP_NONE);
        return;
    }
    // In software SDL would scale the whole of a sprite before clipping it, so it is given only the part that shows.
    const Vec2 zoom{area.size().x / raster.size.x, area.size().y / raster.size.y};
    const Rect shown = area.Intersection(command.clip);
    const Rect part{{std::floor((shown.min.x - area.min.x) / zoom.x), std::floor((shown.min.y - area.min.y) / zoom.y)},
                    {std::min(raster.size.x, std::ceil((shown.max.x - area.min.x) / zoom.x)),
                     std::min(raster.size.y, std::ceil((shown.max.y - area.min.y) / zoom.y))}};
    if (shown.empty() || part.empty()) return;
    const SDL_Rect from = ToSdl(part);
    const SDL_Rect to = ToSdl({area.min + part.min * zoom, area.min + part.max * zoom});
    const bool plain = !hides && raster.streamed && command.color == kWhite && from.w == to.w && from.h == to.h;
    if (plain && BlendCanvas(raster, from, to)) return;
    SDL_RenderCopy(&renderer_, texture, &from, &to);
}

}  // namespace ostrevan::platform
