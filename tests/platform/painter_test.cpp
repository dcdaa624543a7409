/*
 * Paints one picture twice, once with the painter given only a renderer and once with it also
 * given the canvas surface, and expects identical pixels. Opaque strips make a varied ground, and
 * one translucent fill goes over them. This repeats for each fill colour on a format with alpha
 * and on one whose top byte is unused.
 */
#include "platform/drawing/painter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/services/assets.h"

namespace ostrevan::platform {
namespace {

// A window's surface mostly has no alpha; dimming it directly must give the renderer's own bytes, its unused one too.
TEST(Painter, ATranslucentFillOnAnyWindowSurfaceMatchesTheRenderersOwnBlend) {
    constexpr int kWidth = 64;
    constexpr int kHeight = 8;
    constexpr Rect kCanvas{{0, 0}, {kWidth, kHeight}};
    const Assets assets;
    const Color fills[] = {{0, 0, 0, 153}, {255, 0, 0, 128}, {10, 200, 30, 1}, {250, 251, 252, 254}};
    for (const uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (const Color fill : fills) {
            DrawList picture;
            for (int x = 0; x < kWidth; x += 4) {
                // The last strip starts at x = 60, so the shade peaks at 240 and fits a byte.
                const auto shade = static_cast<uint8_t>(x * 4);
                picture.push_back({.area = {{float(x), 0}, {float(x + 4), kHeight}},
                                   .clip = kCanvas,
                                   .color = {shade, static_cast<uint8_t>(255 - shade), 77, 255}});
            }
            picture.push_back({.area = {{3, 1}, {61, 7}}, .clip = kCanvas, .color = fill});
            std::vector<std::vector<uint32_t>> drawn;
            for (const bool by_the_renderer : {true, false}) {
                const Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format));
                const Renderer renderer(SDL_CreateSoftwareRenderer(canvas.get()));
                Painter painter(assets, *renderer, by_the_renderer ? nullptr : canvas.get());
                painter.Paint(picture, {kWidth, kHeight}, Painter::Quality::kExact);
                const auto* pixels = static_cast<const uint32_t*>(canvas->pixels);
                // The pixels are copied because the canvas dies with this pass. Reading them as
                // one run relies on rows without padding: 64 pixels of 4 bytes make a pitch of
                // 256.
                drawn.emplace_back(pixels, pixels + kWidth * kHeight);
            }
            EXPECT_EQ(drawn[0], drawn[1]) << SDL_GetPixelFormatName(format) << " under alpha " << int{fill.a};
        }
    }
}

}  // namespace
}  // namespace ostrevan::platform
