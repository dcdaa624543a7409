/*
 * Declares the desktop's device services; Quit ends nothing itself but raises a flag, read through
 * `quit_wanted`.
 */
#pragma once

#include "engine/services/device.h"
#include "engine/services/files.h"

namespace ostrevan::platform {

// The Linux desktop as a device.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(Files& files) : files_(files) {}

    std::string UniqueId() override;
    void OpenUrl(const std::string& url) final;
    std::string ClipboardText() override;
    void Quit() override { quit_wanted_ = true; }

    bool quit_wanted() const { return quit_wanted_; }

private:
    // Reached only through OpenUrl, which is final: a subclass can change how an address is
    // opened, not which ones pass.
    virtual void Browse(const std::string& url);

    Files& files_;
    std::string id_;
    bool quit_wanted_ = false;
};

}  // namespace ostrevan::platform
