/*
 * Keeps a picture in memory and paints it only when its pixels are asked for. Present copies the
 * draw list; PixelAt, Pixels and SavePng each call Draw first, so they see the list last
 * presented. Draw has the painter bring the target surface up to date through a software renderer,
 * and Row then reads that surface directly.
 */
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/drawing/painted_screen.h"
#include "platform/screens.h"

namespace ostrevan::platform {
namespace {

class SurfaceScreen final : public PaintedScreen<OffscreenScreen, Surface> {
public:
    SurfaceScreen(const Assets& assets, int width, int height)
        : PaintedScreen(assets, NewSurface(width, height), SDL_CreateSoftwareRenderer) {}

    Vec2 PixelSize() const override { return {static_cast<float>(target_->w), static_cast<float>(target_->h)}; }
    void Present(const DrawList& picture) override { picture_ = picture; }
    const DrawList& Picture() const override { return picture_; }
    std::vector<Rect> Draw() override { return painter_.Paint(picture_, PixelSize(), Painter::Quality::kExact); }
    void Invalidate() override { painter_.Invalidate(); }
    uint64_t BackdropPixels() const override { return painter_.backdrop_pixels(); }

    Color PixelAt(int x, int y) override {
        Draw();
        return Color::Rgb(Row(y)[x]);
    }

    std::vector<Color> Pixels() override {
        Draw();
        std::vector<Color> pixels(static_cast<size_t>(target_->w * target_->h));
        for (int y = 0; y < target_->h; ++y) {
            std::transform(Row(y), Row(y) + target_->w, pixels.begin() + y * target_->w, Color::Rgb);
        }
        return pixels;
    }

    bool SavePng(const std::string& path) override {
        Draw();
        // The error goes unread: a bare file name has no folder to create, and a folder that could
        // not be created makes the save below fail, which returns false.
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        // Tests run side by side and may save the same picture.
        const std::string draft = path + "." + std::to_string(getpid());
        // RGB24 has no alpha channel, so the saved picture is opaque.
        const Surface opaque(SDL_ConvertSurfaceFormat(target_.get(), SDL_PIXELFORMAT_RGB24, 0));
        return IMG_SavePNG(opaque.get(), draft.c_str()) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
    }

private:
    // The pitch counts bytes and may exceed the width, so rows are stepped by pitch / 4 pixels of
    // four bytes each.
    const uint32_t* Row(int y) const {
        return static_cast<const uint32_t*>(target_->pixels) + static_cast<ptrdiff_t>(y) * target_->pitch / 4;
    }

    DrawList picture_;
};

}  // namespace

std::unique_ptr<OffscreenScreen> OffscreenScreen::Create(const Assets& assets, int width, int height) {
    return std::make_unique<SurfaceScreen>(assets, width, height);
}

}  // namespace ostrevan::platform
