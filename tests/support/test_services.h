#pragma once

#include <string>
#include <vector>

#include "engine/services/key_value_store.h"
#include "engine/services/services.h"
#include "platform/asio_sockets.h"
#include "platform/curl_http.h"
#include "platform/desktop_device.h"
#include "platform/desktop_notifications.h"

namespace ostrevan::test {

// Notes what would have been heard.
class RecordingAudio final : public Audio {
public:
    std::unique_ptr<Voice> Load(std::string_view name) override;

    // Each sound by name, every time it was started from its beginning.
    std::vector<std::string> started;
};

// Notes what would have reached the desktop.
class RecordingDevice final : public platform::DesktopDevice {
public:
    using DesktopDevice::DesktopDevice;
    std::string ClipboardText() override { return clipboard; }

    std::string clipboard;
    std::vector<std::string> opened_urls;

private:
    void Browse(const std::string& url) override { opened_urls.push_back(url); }
};

// Real connections, and look-ups that never leave the machine. A name in the test domain answers as it says
// ("probe.ipv6.test", "probe.ipv4.test"); any other name is never answered.
class LocalSockets final : public Sockets {
public:
    Attempt Connect(const std::string& address, uint16_t port, std::chrono::milliseconds timeout) override;
    std::shared_ptr<const FamilyLookUp> LookUpFamily(const std::string& host) override;
    bool Poll() { return real.Poll(); }
    // The network between the client and its peers fails where neither side can see it: nothing more passes either
    // way on the sockets open now, and the client's closing of them never reaches the peer, as when a phone moves to
    // another network. They stay open on the peer's side until this object ends.
    void CutUnseen();

    platform::AsioSockets real{platform::AsioSockets::Delivery::kPolled};
    std::vector<std::string> looked_up;  // every name, in order

    struct Wire;

private:
    std::vector<std::shared_ptr<Wire>> wires_;
};

// The desktop's keyring, kept beside the data directory so that it outlives the process as a keyring would.
// With `answers` false, set before the launch, the desktop has none.
class TestKeyring final : public Credentials {
public:
    explicit TestKeyring(const std::string& data_directory);

    std::string Get(std::string_view name) override;
    bool Set(std::string_view name, std::string_view secret) override;

    static inline bool answers = true;

private:
    Files files_;
    KeyValueStore store_;
};

// Services() for as long as it lives: the real ones, short of anything that would leave the test. Nothing happens on
// the network until `http` or `sockets` is polled.
struct TestServices {
    explicit TestServices(const std::string& data_directory);

    Assets assets;
    Files files;
    KeyValueStore store{files, "preferences"};
    TestKeyring credentials;
    platform::CurlHttp http;
    LocalSockets sockets;
    RecordingAudio audio;
    platform::DesktopNotifications notifications;
    RecordingDevice device{files};
    ServicesScope scope{{assets, files, store, credentials, http, audio, notifications, device, sockets}};
};

}  // namespace ostrevan::test
