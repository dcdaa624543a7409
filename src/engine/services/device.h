#pragma once

#include <string>

namespace ostrevan {

// The machine and the desktop around the game.
class Device {
public:
    virtual ~Device() = default;

    // 32 hexadecimal digits, made on first use and kept in the data directory.
    virtual std::string UniqueId() = 0;
    // Opens an http or https address in the browser; anything else is refused.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual std::string ClipboardText() = 0;
    // Ends the application after this frame.
    virtual void Quit() = 0;
};

}  // namespace ostrevan
