#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/screen.h"

namespace ostrevan {
class Assets;
}

// Both screens draw with the same painter. Their constructors throw std::runtime_error with a line for the player.
namespace ostrevan::platform {

// A picture in memory. Present only keeps the list; nothing is drawn until somebody looks.
class OffscreenScreen : public Screen {
public:
    static std::unique_ptr<OffscreenScreen> Create(const Assets& assets, int width, int height);

    virtual const DrawList& Picture() const = 0;
    // Draws the list last presented, as a window without a graphics card would, and gives the areas it drew.
    virtual std::vector<Rect> Draw() = 0;
    // The next Draw draws the whole picture.
    virtual void Invalidate() = 0;
    // How many pixels it has drawn into the picture of what lies beneath the changes, which it keeps.
    virtual uint64_t BackdropPixels() const = 0;
    virtual Color PixelAt(int x, int y) = 0;
    // Every pixel, row by row from the top.
    virtual std::vector<Color> Pixels() = 0;
    // Creates the file's folder when it is missing.
    virtual bool SavePng(const std::string& path) = 0;
};

// The game's window. Resizing it scales the picture, which keeps its shape.
class WindowScreen : public Screen {
public:
    static std::unique_ptr<WindowScreen> Create(const Assets& assets, const std::string& title, int width, int height);

    // Saves drawing that sprite again at the next start.
    virtual void KeepOnDisk(std::string_view sprite, const std::string& directory) = 0;
    virtual std::vector<InputEvent> TakeInput() = 0;
    // Waits until then, or less where the player does something, which the next TakeInput gives.
    virtual void AwaitInput(std::chrono::steady_clock::time_point until) = 0;
    // Since the last picture, the window was uncovered, resized or lost what it showed, and needs another.
    virtual bool PictureLost() const = 0;
};

}  // namespace ostrevan::platform
