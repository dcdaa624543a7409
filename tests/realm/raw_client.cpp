/*
 * Plays a game client against a realm over a loopback TCP socket. The constructor makes two
 * connections: the access port answers with a redirect, and the port it names completes the login
 * handshake and yields the link key. From then on each read goes through NextFrame, which takes a
 * finished frame if there is one and otherwise calls poll_ and tries the socket again. A realm in
 * the same process is driven by that poll_, so waiting for an answer is also what lets the realm
 * produce it.
 */
#include "tests/realm/raw_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "connection/wire/digest.h"

namespace ostrevan::test {

using DataConvert::ByteToStruct;

namespace {

// Loopback delivers at once as a rule; the spare rounds are for a busy machine.
constexpr int kQuietRounds = 20;
// The sleep of one silent round: 20 rounds make about 10 ms of silence, and a patience of 2 s
// becomes 4000 rounds.
constexpr auto kRound = std::chrono::microseconds(500);

}  // namespace

RawClient::RawClient(TestRealm& server, int32_t pass_error)
    : RawClient(
          server.AccessPort(), [&server] { server.Poll(); }, kQuietRounds, pass_error) {}

RawClient::RawClient(uint16_t access_port, std::chrono::milliseconds patience)
    : RawClient(
          access_port, [] {}, static_cast<int>(patience / kRound), 0) {}

RawClient::RawClient(uint16_t access_port, std::function<void()> poll, int quiet_rounds, int32_t pass_error)
    : poll_(std::move(poll)), quiet_rounds_(quiet_rounds) {
    // Handshake records go out without send_key_, because no key is agreed until the second
    // greeting has come.
    const auto answer = [this](const auto& record) {
        SendBytes(DataConvert::PackageData(realm::Encode(record), 0, MSG_HEAD::MSG_EXCHANGE_KEY));
    };
    const auto next_plain_unit = [this] { return DataConvert::UnpackData(NextFrame().value().body, nullptr).value(); };

    Connect(access_port);
    answer(CMN_MSG_VARDO_EXCHANGEKEY_T{ByteToStruct<CMN_MSG_EXCHANGEKEY_T>(NextFrame().value().body).value()});
    EXPECT_EQ(SUBCMD{next_plain_unit().front()}, SUBCMD::VARDO4Web_CLIENT_VARDO4WebINFO);
    const auto redirect = ByteToStruct<VARDO4Web_CLIENT_GOTOCLS4Web_T>(next_plain_unit()).value();

    Connect(redirect.nPort2);
    const auto greeting = ByteToStruct<CMN_MSG_EXCHANGEKEY_T>(NextFrame().value().body).value();
    // XOR with 0 leaves the pass as it was, while 1 flips its lowest bit, so any other value than
    // 0 gives a wrong pass.
    answer(CMN_MSG_CLS_EXCHANGEKEY_T{greeting, redirect.nClientID5, redirect.nPassword4 ^ pass_error});
    send_key_ = receive_key_ = DeriveLinkKey(greeting.szKey4);
}

// The poll after the close gives the realm a turn to notice that the link has gone.
RawClient::~RawClient() {
    close(socket_);
    poll_();
}

void RawClient::Connect(uint16_t port) {
    if (socket_ >= 0) close(socket_);
    socket_ = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // ASSERT_EQ only leaves Connect. The constructor goes on, and its next NextFrame().value()
    // throws.
    ASSERT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
}

// With MSG_NOSIGNAL, writing to a link that the realm has closed does not end the test process
// with SIGPIPE.
void RawClient::SendBytes(ByteView bytes) { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

std::optional<Frame> RawClient::NextFrame() { return NextFrame(quiet_rounds_); }

// Only rounds without data count, and data does not set the count back, so it bounds the total
// silence within one call.
std::optional<Frame> RawClient::NextFrame(int most_quiet_rounds) {
    for (int quiet_rounds = 0; quiet_rounds < most_quiet_rounds;) {
        // Frames come before the check of closed_, so what arrived ahead of a close is still
        // handed out.
        if (auto frame = splitter_.Next()) return frame;
        if (closed_) break;
        poll_();
        uint8_t buffer[4096];
        const ssize_t size = recv(socket_, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (size > 0) {
            splitter_.Feed({buffer, static_cast<size_t>(size)});
        } else if (size == 0 || errno != EAGAIN) {
            closed_ = true;
        } else {
            ++quiet_rounds;
            usleep(static_cast<useconds_t>(kRound.count()));
        }
    }
    return std::nullopt;
}

Bytes RawClient::NextRecord() { return NextRecord(quiet_rounds_); }

// Passes over frames that carry no data, such as keep-alives, and drops the unit's first byte,
// which is not part of the record.
Bytes RawClient::NextRecord(int quiet_rounds) {
    while (const auto frame = NextFrame(quiet_rounds)) {
        if (frame->command != MSG_HEAD::MSG_DATA) continue;
        const Bytes unit = DataConvert::UnpackData(frame->body, &receive_key_).value();
        return {unit.begin() + 1, unit.end()};
    }
    return {};
}

Bytes RawClient::NextPayload(GAME_MSG command) {
    const Bytes record = NextRecord();
    WireReader reader(record);
    EXPECT_EQ(reader.Read<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>().value().nGameCmd2, command);
    return {reader.Rest().begin(), reader.Rest().end()};
}

// Two rounds are about 1 ms of silence, far less than the other reads wait.
void RawClient::Skip() {
    while (!NextRecord(2).empty()) {
    }
}

// Throws away the records still waiting, since a close shows only once they are read.
bool RawClient::IsClosed() {
    while (!NextRecord().empty()) {
    }
    return closed_;
}

std::string RawClient::Enrol(const std::string& lord_name) {
    Send(QRN_CLIENT_LPGAMEPLAY_CREATEACCOUNT_T{
        .szPass5 = MD5::CalcMD5String(""), .szDeviceID7 = kDevice, .bUseRandomName9 = 1});
    const std::string account = Next<QRN_LPGAMEPLAY_CLIENT_CREATEACCOUNT_RST_T>().szAccount4;
    Send(QRN_CLIENT_LPGAMEPLAY_CREATECHAR_T{.szName3 = lord_name, .nHeadID4 = 4});
    EXPECT_EQ(NextRecord(), (Bytes{4, 0, 0, 0, 0}));

    // No login was sent: the realm logs the new lord in by itself once the character is made.
    const auto login = Next<QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T>();
    EXPECT_EQ(login.nRst2, LoginResult::QRN_LOGIN_RST_SUCCEED);
    EXPECT_EQ(login.szAccount6, account);
    EXPECT_EQ(login.szPass8, MD5::CalcMD5String(""));
    return account;
}

RawClient::LoginResult RawClient::LogIn(const std::string& account, const std::string& password) {
    Send(QRN_CLIENT_LPGAMEPLAY_LOGIN_T{.szAccount3 = account, .szPass9 = MD5::CalcMD5String(password)});
    return Next<QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T>().nRst2;
}

}  // namespace ostrevan::test
