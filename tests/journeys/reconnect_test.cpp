#include <gmock/gmock.h>

#include "connection/loading_manager.h"
#include "connection/requests.h"
#include "connection/server_link.h"
#include "foundation/common_data.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "realm/core/lord.h"
#include "tests/realm/raw_client.h"
#include "tests/support/hex.h"
#include "tests/support/journey.h"
#include "tests/support/test_services.h"

namespace ostrevan::test {
namespace {

using enum GAME_MSG;

class Connection : public Journey {
protected:
    void SetUp() override { LogInAsVeteran(); }

    static TcpSate State() { return TcpMsger::instance().tcpstate(); }
    static LoadingManager& Overlay() { return LoadingManager::instance(); }
    size_t RecordRequests() { return server().RawRequests(GAMECMD_GET_CHAR_ATB).size(); }

    // Logs in to the lord from another device.
    void TakeOver(RawClient& other_device) {
        const auto& account = CommonData::player_online_info;
        other_device.Send(
            QRN_CLIENT_LPGAMEPLAY_LOGIN_T{.szAccount3 = account.AccountName, .szPass9 = account.AccountPass});
        ASSERT_EQ(other_device.Next<QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T>().nRst2,
                  RawClient::LoginResult::QRN_LOGIN_RST_SUCCEED);
        Settle();
    }
};

TEST_F(Connection, HeartTicksKeepAnIdleLinkAlive) {
    PassTime(45s);
    EXPECT_EQ(State(), TcpSate::INCLS);
    EXPECT_EQ(TcpMsger::instance().link().LastError(), "");
}

TEST_F(Connection, ALostLinkIsRepairedUnasked) {
    const std::function<void()> mishaps[] = {
        [&] { server().DropLinks(); },
        [&] { server().SendRawBytes(Hex("01000000 00000000 03")); },
        [&] { server().SendRawBytes(Hex("02000000 00000000 04 00")); },
        [&] { server().SendRawBytes(Hex("ffffffff 00000000")); },
    };
    for (const auto& mishap : mishaps) {
        const size_t before = RecordRequests();
        mishap();
        Settle();
        EXPECT_EQ(State(), TcpSate::INCLS);
        EXPECT_EQ(RecordRequests(), before + 1) << "the start requests go out again";
        EXPECT_FALSE(Overlay().IsShown());
    }
}

TEST_F(Connection, ARealmThatComesBackCanBeRejoined) {
    const uint64_t lord = CommonData::player_online_info.AccountID;
    server().Kill();
    WaitFor("NetErrWin");
    Tap("NetErrWin", "reconnect_btn");
    ASSERT_TRUE(IsOpen("NetErrWin"));

    server().Restart();
    Tap("NetErrWin", "reconnect_btn");
    EXPECT_FALSE(IsOpen("NetErrWin"));
    EXPECT_EQ(server().Player().id, lord);
    EXPECT_TRUE(server().Player().IsOnline());
}

TEST_F(Connection, ALordTakenOverOnAnotherDeviceIsNotTakenBackUnasked) {
    RawClient other_device(server());
    TakeOver(other_device);
    // Told once, by the notice that offers to play here again or to quit, without blaming the network.
    EXPECT_FALSE(IsOpen(PrefabName::PopWarnWin));
    EXPECT_TRUE(IsOpen("NetErrWin"));
    EXPECT_THAT(Text("NetErrWin", "pop_text"),
                testing::AllOf(testing::HasSubstr(ostrevan::Text(MB_TEXT::PLAYER_ALREADY_ONLINE)),
                               testing::HasSubstr(ostrevan::Text(MB_TEXT::PLAY_HERE_INSTEAD))));
    Picture("PlayedElsewhere");
    PassTime(30s);
    EXPECT_NE(State(), TcpSate::INCLS);
    other_device.Skip();
    EXPECT_FALSE(other_device.IsClosed()) << "the other device keeps the lord";
    EXPECT_TRUE(server().Player().IsOnline());

    // Asked to, the client takes the lord back.
    Tap("NetErrWin", "reconnect_btn");
    Settle();
    EXPECT_EQ(State(), TcpSate::INCLS);
    EXPECT_TRUE(other_device.IsClosed());

    // A link that falls after that is an ordinary fall, repaired unasked.
    PassTime(4s);
    server().DropLinks();
    Settle();
    EXPECT_EQ(State(), TcpSate::INCLS);
    EXPECT_FALSE(IsOpen("NetErrWin"));
}

TEST_F(Connection, AfterATakeoverARealmThatIsDownIsSaidToBe) {
    RawClient other_device(server());
    TakeOver(other_device);
    server().Kill();
    Tap("NetErrWin", "reconnect_btn");
    WaitFor("NetErrWin");
    EXPECT_THAT(Text("NetErrWin", "pop_text"), testing::HasSubstr("cannot be reached"));
}

TEST_F(Connection, AReconnectLearnsThatThisVersionWasRetired) {
    server().AnswerNext(GAMECMD_GET_KICK_CLIENT_ALL, STC_GAMECMD_GET_KICK_CLIENT_ALL_T{.Buff3 = "1*0.9.0,1*1.0.0"});
    server().DropLinks();
    Settle();
    Tap("NewVersionWin", "quit_btn");
    EXPECT_TRUE(services().device.quit_wanted());
}

TEST_F(Connection, ARequestWithoutALinkIsRefusedAndNotAwaited) {
    server().Kill();
    WaitFor("NetErrWin");
    EXPECT_FALSE(SendAndAwait(CTS_GAMECMD_GET_CHAR_ATB_T{}));
    EXPECT_FALSE(Overlay().IsShown());
    Settle();
    Acknowledge(MB_TEXT::NET_ERR);
}

TEST_F(Connection, TheOverlayWaitsForTheLastRequestAloneAndThenGivesUp) {
    SendAndAwait(CTS_GAMECMD_GET_SIMPLE_CHAR_ATB_T{});
    server().IgnoreNext(GAMECMD_GET_CHAR_ATB);
    SendAndAwait(CTS_GAMECMD_GET_CHAR_ATB_T{});
    PassTime(28s);
    EXPECT_TRUE(Overlay().IsShown());
    Picture("LoadingBg");
    PassTime(3s);
    Acknowledge(MB_TEXT::NET_REQ_TIMEOUT);
    EXPECT_FALSE(Overlay().IsShown());
    EXPECT_THAT(Overlay().Awaited(), testing::IsEmpty());
}

}  // namespace
}  // namespace ostrevan::test
