/*
 * Gives the game an id that lasts between runs, opens web links and reads the clipboard. UniqueId
 * takes the id from memory, then from the file, and otherwise draws a new one; OpenUrl checks an
 * address before Browse passes it to the desktop.
 */
#include "platform/desktop_device.h"

#include <random>

#include "engine/log.h"
#include "platform/sdl.h"

namespace ostrevan::platform {
namespace {

constexpr std::string_view kIdFile = "device_id";
constexpr size_t kIdLength = 32;

}  // namespace

std::string DesktopDevice::UniqueId() {
    if (id_.empty()) id_ = files_.Read(kIdFile).value_or("");
    // A missing or malformed file fails this test, and a new id then replaces it.
    if (id_.size() == kIdLength && id_.find_first_not_of("0123456789abcdef") == std::string::npos) return id_;
    std::random_device random;
    // Four draws of 32 bits, each padded to eight digits, make the 32 that the test above expects.
    id_ = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    if (!files_.Write(kIdFile, id_)) LogError("cannot write {}{}", files_.Directory(), kIdFile);
    return id_;
}

void DesktopDevice::OpenUrl(const std::string& url) {
    // Addresses also come from downloaded tables, and the desktop would run a file: address as readily.
    if (url.starts_with("http://") || url.starts_with("https://")) return Browse(url);
    Log("not a web address: {}", url);
}

std::string DesktopDevice::ClipboardText() {
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void DesktopDevice::Browse(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log("cannot open {}: {}", url, SDL_GetError());
}

}  // namespace ostrevan::platform
