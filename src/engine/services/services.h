#pragma once

#include "engine/services/assets.h"
#include "engine/services/audio.h"
#include "engine/services/credentials.h"
#include "engine/services/device.h"
#include "engine/services/files.h"
#include "engine/services/http.h"
#include "engine/services/key_value_store.h"
#include "engine/services/notifications.h"
#include "engine/services/sockets.h"

namespace ostrevan {

// Everything the game asks of the machine it runs on. Main thread only.
struct PlatformServices {
    const Assets& assets;
    Files& files;
    KeyValueStore& store;
    Credentials& credentials;
    Http& http;
    Audio& audio;
    Notifications& notifications;
    Device& device;
    Sockets& sockets;
};

PlatformServices& Services();

// Makes `services` what Services() returns, for as long as this object lives.
class ServicesScope {
public:
    explicit ServicesScope(const PlatformServices& services);
    ~ServicesScope();
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

private:
    PlatformServices services_;
    PlatformServices* outer_;
};

}  // namespace ostrevan
