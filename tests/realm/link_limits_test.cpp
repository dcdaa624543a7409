#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "connection/wire/digest.h"
#include "records/mail_records.h"
#include "tests/realm/raw_client.h"
#include "tests/support/realm_test.h"

namespace ostrevan::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using enum RawClient::LoginResult;

// A connection that sends only what the test says, and never answers.
class Caller {
public:
    explicit Caller(uint16_t port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        if (port != 0) Dial(port);
    }
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;
    ~Caller() { close(socket_); }

    void Dial(uint16_t port) {
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    }
    void Send(ByteView bytes) { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // Reads what has come. False once the realm has closed the connection.
    bool IsOpen() {
        uint8_t buffer[4096];
        ssize_t size = 0;
        while ((size = recv(socket_, buffer, sizeof(buffer), MSG_DONTWAIT)) > 0) received_ += static_cast<size_t>(size);
        return size < 0 && errno == EAGAIN;
    }
    size_t Received() const { return received_; }

private:
    int socket_;
    size_t received_ = 0;
};

class RealmLimits : public RealmTest {
protected:
    // Polls the realm for `time` of real time, or until `done`.
    void Spend(
        Clock::duration time, const std::function<bool()>& done = [] { return false; }) {
        for (const auto end = Clock::now() + time; Clock::now() < end && !done();) {
            server.Poll();
            std::this_thread::sleep_for(2ms);
        }
    }
    // Whether the realm closes the connection within `time`.
    bool ClosesWithin(Clock::duration time, Caller& caller) {
        Spend(time, [&] { return !caller.IsOpen(); });
        return !caller.IsOpen();
    }
    bool ClosesWithin(Clock::duration time, RawClient& client) {
        Spend(time, [&] { return client.IsClosed(); });
        return client.IsClosed();
    }
    bool IsGreeted(Caller& caller) {
        Spend(1s, [&] { return caller.IsOpen() && caller.Received() > 0; });
        return caller.Received() > 0;
    }

    static void Tick(RawClient& client) { client.SendBytes(DataConvert::PackageData({}, 0, MSG_HEAD::MSG_KA)); }
};

TEST_F(RealmLimits, TakesConnectionsUpToItsLimitAndClosesTheRestAtOnce) {
    server.SetLimits({.connections = 2});
    auto first = std::make_unique<RawClient>(server);
    first->Enrol("First");
    RawClient second(server);
    second.Enrol("Second");

    Caller third(server.AccessPort());
    EXPECT_TRUE(ClosesWithin(1s, third)) << "every connection has logged in";
    EXPECT_EQ(third.Received(), 0u);

    first.reset();
    Spend(20ms);
    Caller fourth(server.AccessPort());
    EXPECT_TRUE(IsGreeted(fourth));
}

TEST_F(RealmLimits, GivesATicketLittleTimeToLogInAndKeepsRoomForLogins) {
    server.SetLimits({.connections = 4, .login = 400ms});
    RawClient settler(server);
    settler.Enrol("Settler");
    RawClient chooser(server);  // has an account, and chooses the name of his character
    chooser.Send(QRN_CLIENT_LPGAMEPLAY_CREATEACCOUNT_T{
        .szPass5 = MD5::CalcMD5String(""), .szDeviceID7 = RawClient::kDevice, .bUseRandomName9 = 1});
    chooser.Skip();
    RawClient idler(server);
    Spend(2s, [&] {
        for (RawClient* client : {&settler, &chooser, &idler}) Tick(*client);
        return idler.IsClosed();
    });
    EXPECT_TRUE(idler.IsClosed()) << "a ticket that no login follows";
    EXPECT_FALSE(settler.IsClosed());
    EXPECT_FALSE(chooser.IsClosed()) << "a player who chooses a name is not hurried";

    // The rest of the connections are taken by links that will not log in before the newcomer would.
    server.SetLimits({.connections = 4});
    RawClient oldest_idler(server);
    RawClient newer_idler(server);
    RawClient newcomer(server);
    newcomer.Enrol("Newcomer");
    EXPECT_TRUE(server.LordNamed("Newcomer").IsOnline());
    EXPECT_TRUE(oldest_idler.IsClosed()) << "the oldest link that has not logged in gives way";
    EXPECT_FALSE(settler.IsClosed());
    EXPECT_FALSE(chooser.IsClosed());
}

TEST_F(RealmLimits, GivesAnAccountWithoutACharacterMinutesNotForEverAndMakesRoomForPlayers) {
    // Every place is taken by links that made an account and never a character, the way a player at the new-character
    // panel does.
    server.SetLimits({.connections = 3, .login = 100ms, .choosing = 1500ms});
    std::vector<std::unique_ptr<RawClient>> hogs;
    for (int i = 0; i < 3; ++i) {
        auto& hog = hogs.emplace_back(std::make_unique<RawClient>(server));
        hog->Send(QRN_CLIENT_LPGAMEPLAY_CREATEACCOUNT_T{
            .szPass5 = MD5::CalcMD5String(""), .szDeviceID7 = "hog-i", .bUseRandomName9 = 1});
        hog->Skip();
    }
    RawClient newcomer(server);
    newcomer.Enrol("Newcomer");
    EXPECT_TRUE(server.LordNamed("Newcomer").IsOnline());
    EXPECT_TRUE(hogs.front()->IsClosed()) << "the oldest link without a lord gives way";

    Spend(2500ms, [&] {
        Tick(newcomer);
        for (const auto& hog : hogs) Tick(*hog);
        return std::ranges::all_of(hogs, [](const auto& hog) { return hog->IsClosed(); });
    });
    for (const auto& hog : hogs) EXPECT_TRUE(hog->IsClosed()) << "an account that never gets a character";
    EXPECT_FALSE(newcomer.IsClosed());
}

TEST_F(RealmLimits, GivesAHandshakeOnlyWhatItNeeds) {
    // The head of the largest frame, and a good deal of its body.
    const Bytes huge_frame = realm::Encode(CMN_MSG_HEAD_T{1'048'568, 0}, Bytes(64 << 10));
    Caller hoarder(server.AccessPort());
    Caller idler(server.AccessPort());
    hoarder.Send(huge_frame);
    EXPECT_TRUE(ClosesWithin(1s, hoarder)) << "a handshake that sends more than a handshake needs";
    EXPECT_TRUE(idler.IsOpen());

    server.SetLimits({.handshake = 100ms});
    RawClient shaken(server);
    EXPECT_TRUE(ClosesWithin(2s, idler)) << "a handshake that takes too long";
    Spend(150ms);
    EXPECT_FALSE(shaken.IsClosed());
    shaken.SendBytes(huge_frame);
    EXPECT_FALSE(shaken.IsClosed()) << "after the handshake, a frame may be as large as frames are";
}

TEST_F(RealmLimits, BacksOffWhileOutOfFilesAndServesWhenThereAreSome) {
    Caller waiting(0);  // its socket, before there are no more
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    const int lowest_free = dup(0);
    close(lowest_free);
    rlimit exhausted = files;
    exhausted.rlim_cur = static_cast<rlim_t>(lowest_free);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &exhausted), 0);

    waiting.Dial(server.AccessPort());
    auto polled = std::async(std::launch::async, [this] { server.Poll(); });
    const bool returned = polled.wait_for(1s) == std::future_status::ready;
    setrlimit(RLIMIT_NOFILE, &files);
    polled.wait();
    EXPECT_TRUE(returned) << "a failing accept is tried again at once, and again, and the realm does nothing else";
    EXPECT_TRUE(IsGreeted(waiting));
}

TEST_F(RealmLimits, ClosesASilentLinkAndLetsANewLoginTakeOverItsLord) {
    server.SetLimits({.silence = 600ms});
    RawClient sleeper(server);
    const std::string account = sleeper.Enrol("Sleeper");
    // A client gives up on a link sooner than the realm does, so however lately the old link spoke, a login takes over.
    RawClient waker(server);
    EXPECT_EQ(waker.LogIn(account), QRN_LOGIN_RST_SUCCEED) << "the old link has just spoken";
    // The old link hears why it is closed, last, so that its client does not log in again by itself.
    Bytes last;
    for (Bytes record; !(record = sleeper.NextRecord()).empty();) last = record;
    const auto told = DataConvert::ByteToStruct<QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T>(last);
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(told->nRst2, QRN_LOGIN_RST_ALREADYINOTHER);
    EXPECT_EQ(told->szPass8, "") << "an old link learns nothing of the new login";
    EXPECT_TRUE(sleeper.IsClosed());

    Spend(900ms, [&] {
        Tick(waker);
        return false;
    });
    EXPECT_FALSE(waker.IsClosed()) << "a link that ticks is not silent";
    EXPECT_TRUE(server.LordNamed("Sleeper").IsOnline());

    EXPECT_TRUE(ClosesWithin(2s, waker));
    EXPECT_FALSE(server.LordNamed("Sleeper").IsOnline());
    EXPECT_EQ(RawClient(server).LogIn(account), QRN_LOGIN_RST_SUCCEED);
}

TEST_F(RealmLimits, BoundsHowOftenOneAccountLogsIn) {
    // A pause long enough that a slow machine can't let two logins through one wait.
    server.SetLimits({.logins_at_once = 3, .login_pause = 3s});
    RawClient looper(server);
    const std::string account = looper.Enrol("Looper");  // the first login
    int logged_in = 1;
    for (int i = 0; i < 10; ++i) logged_in += looper.LogIn(account) == QRN_LOGIN_RST_SUCCEED;
    EXPECT_EQ(logged_in, 3) << "each login and logout is kept in the journal";
    RawClient(server).Enrol("Neighbour");  // another account logs in as ever

    Spend(3100ms);
    RawClient returning(server);
    EXPECT_EQ(returning.LogIn(account), QRN_LOGIN_RST_SUCCEED) << "the account has waited";
    EXPECT_NE(RawClient(server).LogIn(account), QRN_LOGIN_RST_SUCCEED) << "and may log in once for each wait";
}

TEST_F(RealmLimits, CountsSilenceByWholeFrames) {
    server.SetLimits({.silence = 600ms});
    RawClient trickler(server);
    trickler.Enrol("Trickler");
    // A frame of a few hundred bytes, sent a byte at a time, takes far longer than the link may be silent.
    const Bytes frame = DataConvert::PackageData(Bytes(300), 0, MSG_HEAD::MSG_KA);
    size_t sent = 0;
    Spend(3s, [&] {
        if (sent < frame.size()) trickler.SendBytes(ByteView(frame).subspan(sent++, 1));
        std::this_thread::sleep_for(10ms);
        return trickler.IsClosed();
    });
    EXPECT_LT(sent, frame.size()) << "the frame was never finished";
    EXPECT_TRUE(trickler.IsClosed()) << "bytes that make no frame are silence";
}

TEST_F(RealmLimits, ClosesALinkWhoseRepliesAreLeftUnreadAndStopsAnsweringIt) {
    // The largest reply there is: a page of the longest mails.
    constexpr CTS_GAMECMD_GET_MAIL_SENT_T kPage{.nFrom3 = 0, .nTo4 = 99};
    const auto log_in_with_a_full_sent_box = [this](RawClient& client, const char* name) {
        const std::string account = RawClient(server).Enrol(name);
        PassTime(20min);  // for the allowance of a new lord to fill up
        realm::Lord& lord = server.LordNamed(name);
        server.World().FoundAlliance(name, lord);
        std::string longest;
        for (size_t i = 0; i < kMaxMailCharacters; ++i) longest += "𝔄";
        for (int i = 0; i < 100; ++i)
            server.Act(lord, CTS_GAMECMD_ADD_GUILD_MAIL_T{.szTitle4 = longest, .szText6 = longest});
        ASSERT_EQ(client.LogIn(account), QRN_LOGIN_RST_SUCCEED);
        client.Skip();
    };
    const auto is_online = [this](const char* name) { return server.LordNamed(name).IsOnline(); };
    const auto answered = [this] { return server.Requests<CTS_GAMECMD_GET_MAIL_SENT_T>().size(); };

    RawClient reader(server);
    log_in_with_a_full_sent_box(reader, "Reader");
    reader.Send(kPage);
    const size_t page = reader.NextRecord().size();
    ASSERT_GT(page, 800'000u);
    for (int i = 0; i < 10; ++i) {
        reader.Send(kPage);
        reader.Skip();
    }
    EXPECT_TRUE(is_online("Reader")) << "a client that reads may ask for as much as it likes";

    const struct {
        const char* name;
        int at_once;  // requests between two polls of the realm
    } hoarders[] = {{"Hoarder", 1}, {"Hurrier", 120}};
    for (const auto& [name, at_once] : hoarders) {
        RawClient hoarder(server);
        log_in_with_a_full_sent_box(hoarder, name);
        const size_t before = answered();
        for (int asked = 0; asked < 120 && is_online(name); asked += at_once) {
            for (int i = 0; i < at_once; ++i) hoarder.Send(kPage);
            server.Poll();
        }
        Spend(2s, [&] { return !is_online(name); });
        EXPECT_FALSE(is_online(name));
        // Beyond what is left unread, the kernel holds a few megabytes.
        EXPECT_LT((answered() - before) * page, 16u << 20) << name << " was answered while he did not read";
    }
}

}  // namespace
}  // namespace ostrevan::test
