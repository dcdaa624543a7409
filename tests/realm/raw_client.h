#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "connection/wire/frames.h"
#include "records/login_records.h"
#include "tests/support/test_realm.h"

namespace ostrevan::test {

// The least client that can talk to the realm: a socket, frames and records.
class RawClient {
public:
    using LoginResult = QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T::enum_rst;

    // Passes the access server and exchanges keys with the logic server, to which it shows its pass plus `pass_error`.
    // It polls the realm whenever it waits.
    explicit RawClient(TestRealm& server, int32_t pass_error = 0);
    // For a realm in another process, which has no more to say after `patience` of silence.
    RawClient(uint16_t access_port, std::chrono::milliseconds patience);
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient();

    void SendBytes(ByteView bytes);
    void Send(const auto& record) {
        SendBytes(DataConvert::PackageData(realm::Encode(record), 0, SUBCMD::CLIENT_CLS4Web_DATA, send_key_));
    }

    // Nothing once the realm has no more to say.
    std::optional<Frame> NextFrame();
    // Empty once the realm has no more to say.
    Bytes NextRecord();
    template <class Record>
    Record Next() {
        return DataConvert::ByteToStruct<Record>(NextRecord()).value();
    }
    // The next record, which must travel under `command`.
    template <class Reply>
    Reply Next(GAME_MSG command) {
        return DataConvert::ByteToStruct<Reply>(NextPayload(command)).value();
    }
    template <class Reply>
    Reply Ask(const auto& request) {
        Send(request);
        return Next<Reply>(request.nGameCmd2);
    }
    bool IsClosed();
    // Reads past whatever has arrived, until the realm has been silent for a moment.
    void Skip();

    // Makes a device account with a character, and returns the account's name.
    std::string Enrol(const std::string& lord_name);
    LoginResult LogIn(const std::string& account, const std::string& password = "");

    static constexpr const char* kDevice = "device-4711";

private:
    RawClient(uint16_t access_port, std::function<void()> poll, int quiet_rounds, int32_t pass_error);

    void Connect(uint16_t port);
    Bytes NextPayload(GAME_MSG command);
    std::optional<Frame> NextFrame(int quiet_rounds);
    Bytes NextRecord(int quiet_rounds);

    std::function<void()> poll_;
    int quiet_rounds_;
    int socket_ = -1;
    bool closed_ = false;
    FrameSplitter splitter_;
    LinkKey send_key_{};
    LinkKey receive_key_{};
};

}  // namespace ostrevan::test
