#pragma once

#include <string>

#include "engine/services/services.h"
#include "engine/stage.h"
#include "platform/asio_sockets.h"
#include "platform/curl_http.h"
#include "platform/desktop_credentials.h"
#include "platform/desktop_device.h"
#include "platform/desktop_notifications.h"
#include "platform/mixer_audio.h"
#include "platform/screens.h"

namespace ostrevan {

// The Linux services behind Services(), and the loop that runs a stage in a window.
class Desktop {
public:
    // Throws std::runtime_error when the data directory cannot be used.
    Desktop(const Assets& assets, const std::string& data_directory);

    // Returns when the game quits.
    void Run(Stage& stage, platform::WindowScreen& window);

private:
    Files files_;
    KeyValueStore store_;
    platform::DesktopCredentials credentials_;
    platform::CurlHttp http_;
    platform::AsioSockets sockets_;
    platform::MixerAudio audio_;
    platform::DesktopNotifications notifications_;
    platform::DesktopDevice device_;
    ServicesScope scope_;
};

}  // namespace ostrevan
