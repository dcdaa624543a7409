/*
 * Opens the game's window, picks a renderer for it, shows pictures and turns SDL events into the
 * game's input. Create starts video before it makes the window, and the renderer is then chosen
 * between graphics card and software. Measure fits the picture into the window, and its viewport
 * is what Present draws in and what mouse and touch positions are translated by. Read drains SDL's
 * events into a queue that TakeInput hands over; some events yield no input but change the
 * window's state, such as the flag behind PictureLost.
 */
#include <SDL_opengl.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/display_wait.h"
#include "platform/drawing/painted_screen.h"
#include "platform/screens.h"

namespace ostrevan::platform {
namespace {

using Kind = InputEvent::Kind;
using Window = Owned<SDL_Window, SDL_DestroyWindow>;

// Mouse events carry this finger number, where touches carry SDL's own finger id, so both can
// travel as the same kinds of event.
constexpr int64_t kMouseFinger = -1;

void StartVideo() {
    // With this hint off, a touch comes only as finger events; otherwise SDL would also send it as
    // a mouse click and the game would get it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself, SDL would fall back on a driver that shows nothing, and the game would seem to hang.
    const bool offered = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    // At default priority the hint gives way to the SDL_VIDEODRIVER environment variable, so a
    // driver chosen there still wins.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    if (!offered || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("there is no display to open a window on; start the game from a desktop session");
    }
}

// OpenGL emulated on the processor is several times slower than drawing in software directly.
bool IsEmulated(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if (!std::string_view(info.name).starts_with("opengl")) return false;
    // Creating the renderer has made its OpenGL context current, which glGetString needs. The
    // function is looked up at run time, so the program need not link against OpenGL.
    const auto get_string = reinterpret_cast<const char* (*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = get_string ? get_string(GL_RENDERER) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

// Without one, OpenGL can only be emulated, and merely loading the emulator is slow and takes much memory.
bool HasGraphicsDevice() {
    constexpr const char* kDevices[] = {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
    return std::ranges::any_of(kDevices, [](const char* device) { return access(device, F_OK) == 0; });
}

// On X11 the accelerated renderer is tried only where there is a graphics device, and kept only if
// it is not emulated. A rejected one is destroyed at the end of its block, before the software
// renderer is created, because a window can have only one renderer at a time.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    const bool on_x11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    if (!on_x11 || HasGraphicsDevice()) {
        Renderer accelerated(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (accelerated && !(on_x11 && IsEmulated(*accelerated))) return accelerated.release();
    }
    // Otherwise SDL may itself put the window surface on the screen through an accelerated
    // renderer, bringing back the OpenGL that was just avoided.
    if (on_x11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// V, A and Insert count only with their modifier held. Without it they give nothing here, and the
// letters reach the game as text input instead.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: return Key::kBackspace;
        case SDLK_DELETE: return Key::kDelete;
        case SDLK_LEFT: return Key::kLeft;
        case SDLK_RIGHT: return Key::kRight;
        case SDLK_UP: return Key::kUp;
        case SDLK_DOWN: return Key::kDown;
        case SDLK_HOME: return Key::kHome;
        case SDLK_END: return Key::kEnd;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::kEnter;
        case SDLK_ESCAPE: return Key::kEscape;
        case SDLK_TAB: return Key::kTab;
        case SDLK_v: return key.mod & KMOD_CTRL ? std::optional(Key::kPaste) : std::nullopt;
        case SDLK_a: return key.mod & KMOD_CTRL ? std::optional(Key::kSelectAll) : std::nullopt;
        case SDLK_INSERT: return key.mod & KMOD_SHIFT ? std::optional(Key::kPaste) : std::nullopt;
        default: return std::nullopt;
    }
}

Vec2 ToVec(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

class SdlWindowScreen final : public PaintedScreen<WindowScreen, Window> {
public:
    SdlWindowScreen(const Assets& assets, Window window, Vec2 shape)
        : PaintedScreen(assets, std::move(window), CreateRenderer), shape_(shape), display_(target_.get()) {
        SetIcon();
        Measure();
    }

    Vec2 PixelSize() const override { return ToVec(viewport_.w, viewport_.h); }

    // A minimised window returns before the lost flag is cleared, so a picture that was needed is
    // still needed once the window is back.
    void Present(const DrawList& picture) override {
        if (minimised_) return;
        picture_lost_ = false;
        SDL_RenderSetViewport(renderer_.get(), &viewport_);
        // SDL makes a new window surface after a resize and the old pointer is then invalid, so
        // the canvas is fetched anew for each picture.
        if (painter_.software()) painter_.SetCanvas(SDL_GetWindowSurface(target_.get()));
        const std::vector<Rect>& drawn = painter_.Paint(picture, PixelSize(), Painter::Quality::kQuick);
        if (drawn.empty()) return;
        // In software, a first area that is not the whole picture means a partial repaint, and
        // only those areas are sent. When the whole picture was drawn, as after Measure, the
        // margins may hold old pixels too, so they are painted and everything is presented.
        if (painter_.software() && drawn.front() != Rect{{}, PixelSize()}) return ShowOnly(drawn);
        DrawMargins();
        SDL_RenderPresent(renderer_.get());
    }

    void KeepOnDisk(std::string_view sprite, const std::string& directory) override {
        painter_.sprites().KeepOnDisk(sprite, directory);
    }

    std::vector<InputEvent> TakeInput() override {
        if (display_.MayHaveCome()) Read();
        return std::exchange(input_, {});
    }

    // What the game is not told of, such as the pointer moving with no button held, does not end the wait.
    void AwaitInput(std::chrono::steady_clock::time_point until) override {
        while (input_.empty() && display_.Await(until)) Read();
    }

    bool PictureLost() const override { return picture_lost_; }

private:
    // Takes every waiting event. Those that translate to nothing are dropped, though Translate may
    // already have acted on them, by measuring the window again for instance. The display wait is
    // told whether a key or text was among them.
    void Read() {
        bool typed = false;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            auto translated = Translate(event);
            if (!translated) continue;
            typed = typed || translated->kind == Kind::kKey || translated->kind == Kind::kText;
            input_.push_back(std::move(*translated));
        }
        display_.Read(typed);
    }

    void SetIcon() {
        constexpr int kIconPixels = 128;
        if (const SpriteInfo* sprite = FindSprite("app_icon")) {
            // SDL keeps its own copy of the icon, so the temporary surface may go at the end of
            // the statement.
            SDL_SetWindowIcon(target_.get(), painter_.sprites().Rasterise(*sprite, kIconPixels, kIconPixels, 1).get());
        }
    }

    // Finds the largest viewport of the picture's shape that fits the output, and centres it. With
    // a shape of 400 by 800 and an output of 1000 by 1000, the smaller ratio is 1.25, so the
    // viewport is 500 by 1000 and starts at x 250, y 0. The whole picture must be drawn again
    // afterwards.
    void Measure() {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(target_.get(), &width, &height);
        SDL_GetRendererOutputSize(renderer_.get(), &output_.w, &output_.h);
        // Mouse positions come in window points, which are larger than pixels on a high-density
        // display. An output of 1600 by 1200 for a window of 800 by 600 gives 2.
        pixels_per_point_ = ToVec(output_.w, output_.h).Length() / ToVec(width, height).Length();
        const Vec2 room = ToVec(output_.w, output_.h);
        const Vec2 size = shape_ * std::min(room.x / shape_.x, room.y / shape_.y);
        viewport_.w = std::max(1, static_cast<int>(std::lround(size.x)));
        viewport_.h = std::max(1, static_cast<int>(std::lround(size.y)));
        viewport_.x = (output_.w - viewport_.w) / 2;
        viewport_.y = (output_.h - viewport_.h) / 2;
        painter_.Invalidate();
        picture_lost_ = true;
    }

    // The window is sent only the areas that were drawn again, already drawn into its surface.
    void ShowOnly(const std::vector<Rect>& areas) {
        std::vector<SDL_Rect> shown;
        for (const Rect& area : areas) {
            const auto pixels = [](float value) { return static_cast<int>(value); };
            // The areas count from the picture's corner, while SDL wants them from the window's.
            shown.push_back({viewport_.x + pixels(area.min.x), viewport_.y + pixels(area.min.y), pixels(area.size().x),
                             pixels(area.size().y)});
        }
        SDL_UpdateWindowSurfaceRects(target_.get(), shown.data(), static_cast<int>(shown.size()));
    }

    void DrawMargins() {
        // The right and lower margins are given the full output size and run past its edge, where
        // they are clipped. With the viewport at x 250 and 500 wide, the right one starts at 750.
        const SDL_Rect margins[] = {{0, 0, viewport_.x, output_.h},
                                    {0, 0, output_.w, viewport_.y},
                                    {viewport_.x + viewport_.w, 0, output_.w, output_.h},
                                    {0, viewport_.y + viewport_.h, output_.w, output_.h}};
        // Margins lie outside the picture's viewport, so it is lifted here; Present sets it again
        // for the next picture.
        SDL_RenderSetViewport(renderer_.get(), nullptr);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        for (const SDL_Rect& margin : margins) {
            if (!SDL_RectEmpty(&margin)) SDL_RenderFillRect(renderer_.get(), &margin);
        }
    }

    // Goes from points to pixels, then to the picture's corner. At 2 pixels per point with the
    // viewport at 250, 0, a click at 200, 100 lands at 150, 200. Positions in the left or upper
    // margin come out negative.
    InputEvent Mouse(Kind kind, int x, int y) const {
        return {kind, ToVec(x, y) * pixels_per_point_ - ToVec(viewport_.x, viewport_.y), kMouseFinger};
    }

    InputEvent Touch(Kind kind, const SDL_TouchFingerEvent& touch) const {
        // SDL gives touches as fractions of the window from 0 to 1, so they scale by the output
        // size and not by pixels per point.
        const Vec2 pixel = Vec2{touch.x, touch.y} * ToVec(output_.w, output_.h);
        return {kind, pixel - ToVec(viewport_.x, viewport_.y), touch.fingerId};
    }

    std::optional<InputEvent> Translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                return Mouse(event.button.state ? Kind::kDown : Kind::kUp, event.button.x, event.button.y);
            case SDL_MOUSEMOTION:
                if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
                return Mouse(Kind::kMove, event.motion.x, event.motion.y);
            case SDL_MOUSEWHEEL: {
                InputEvent wheel = Mouse(Kind::kWheel, event.wheel.mouseX, event.wheel.mouseY);
                wheel.wheel = event.wheel.preciseY;
                return wheel;
            }
            case SDL_FINGERDOWN: return Touch(Kind::kDown, event.tfinger);
            case SDL_FINGERMOTION: return Touch(Kind::kMove, event.tfinger);
            case SDL_FINGERUP: return Touch(Kind::kUp, event.tfinger);
            case SDL_TEXTINPUT: return InputEvent{.kind = Kind::kText, .text = event.text.text};
            case SDL_KEYDOWN:
                if (const auto key = KeyOf(event.key.keysym)) return InputEvent{.kind = Kind::kKey, .key = *key};
                break;
            case SDL_WINDOWEVENT: return OnWindowEvent(event.window.event);
            // The graphics device has lost its textures, so the painter must drop them before it
            // can draw the whole picture again.
            case SDL_RENDER_DEVICE_RESET:
                painter_.DropTextures();
                painter_.Invalidate();
                picture_lost_ = true;
                break;
            case SDL_QUIT: return InputEvent{Kind::kQuit};
        }
        return std::nullopt;
    }

    std::optional<InputEvent> OnWindowEvent(uint8_t event) {
        if (event == SDL_WINDOWEVENT_SIZE_CHANGED || event == SDL_WINDOWEVENT_EXPOSED) Measure();
        // The state is read from the window's flags at each window event, whichever it is. Only a
        // change is passed on: two events in a row with the window minimised give one pause.
        const bool minimised = SDL_GetWindowFlags(target_.get()) & SDL_WINDOW_MINIMIZED;
        if (minimised == std::exchange(minimised_, minimised)) return std::nullopt;
        return InputEvent{minimised ? Kind::kPause : Kind::kResume};
    }

    Vec2 shape_;
    SDL_Rect output_{};
    SDL_Rect viewport_{};
    float pixels_per_point_ = 1;
    bool minimised_ = false;
    bool picture_lost_ = true;
    DisplayWait display_;
    std::vector<InputEvent> input_;
};

}  // namespace

std::unique_ptr<WindowScreen> WindowScreen::Create(const Assets& assets, const std::string& title, int width,
                                                   int height) {
    StartVideo();
    Window window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // The size asked for also sets the picture's shape, which stays the same however the window is
    // resized.
    return std::make_unique<SdlWindowScreen>(assets, std::move(window), ToVec(width, height));
}

}  // namespace ostrevan::platform
