/*
 * Checks how the client behaves when its link to the realm falls, is refused, goes unanswered or
 * is lost to another device. The tests cause the trouble on the realm's side, let time pass, and
 * then compare the client's link state, windows and overlay with the realm's record of requests
 * and of the lord. A fallen link is repaired unasked, but after a takeover or with the realm down
 * the player has to tap the reconnect button. The last, parameterised test leaves a march or an
 * offer unanswered across a takeover and checks what the player is told on return.
 */
#include <gmock/gmock.h>

#include "connection/loading_manager.h"
#include "connection/requests.h"
#include "connection/server_link.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/prefab_name.h"
#include "foundation/reward_names.h"
#include "foundation/texts.h"
#include "realm/core/lord.h"
#include "records/march_records.h"
#include "records/market_records.h"
#include "tests/realm/raw_client.h"
#include "tests/support/hex.h"
#include "tests/support/journey.h"
#include "tests/support/test_services.h"
#include "world/march_manager.h"

namespace ostrevan::test {
namespace {

using enum GAME_MSG;

class Connection : public Journey {
protected:
    void SetUp() override { LogInAsVeteran(); }

    static TcpSate State() { return TcpMsger::instance().tcpstate(); }
    static LoadingManager& Overlay() { return LoadingManager::instance(); }
    // Counts what the realm has received since it started recording, the requests of the login
    // included, so tests compare it with an earlier count and not with a fixed number.
    size_t RecordRequests() { return server().RawRequests(GAMECMD_GET_CHAR_ATB).size(); }

    // Logs in to the lord from another device.
    void TakeOver(RawClient& other_device) {
        const auto& account = CommonData::player_online_info;
        other_device.Send(
            QRN_CLIENT_LPGAMEPLAY_LOGIN_T{.szAccount3 = account.AccountName, .szPass9 = account.AccountPass});
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // run on without a takeover.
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
    // One plain drop and three raw byte strings that the client cannot go on from. Each has to end
    // in the same repair.
    const std::function<void()> mishaps[] = {
        [&] { server().DropLinks(); },
        [&] { server().SendRawBytes(Hex("01000000 00000000 03")); },
        [&] { server().SendRawBytes(Hex("02000000 00000000 04 00")); },
        [&] { server().SendRawBytes(Hex("ffffffff 00000000")); },
    };
    for (const auto& mishap : mishaps) {
        // Counted afresh in each round, since every repair adds a request of its own. All rounds
        // share one session, so each mishap strikes the link that the round before it repaired.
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
    // With the realm still down the attempt fails, and the window has to stay: its button is the
    // way back once the realm is up.
    ASSERT_TRUE(IsOpen("NetErrWin"));

    server().Restart();
    Tap("NetErrWin", "reconnect_btn");
    EXPECT_FALSE(IsOpen("NetErrWin"));
    // The id was read from the client before the fall and is compared with the realm's lord after
    // the restart, so a fresh lord in his place would be noticed.
    EXPECT_EQ(server().Player().id, lord);
    EXPECT_TRUE(server().Player().IsOnline());
}

TEST_F(Connection, ALordTakenOverOnAnotherDeviceIsNotTakenBackUnasked) {
    // Held by the test and not by TakeOver, because the checks further down still ask whether this
    // device is connected.
    RawClient other_device(server());
    TakeOver(other_device);
    // Told once, by the notice that offers to play here again or to quit, without blaming the network.
    EXPECT_FALSE(IsOpen(PrefabName::PopWarnWin));
    EXPECT_TRUE(IsOpen("NetErrWin"));
    // The qualified Text looks up a message by its id, whereas the plain Text reads a label from a
    // window.
    EXPECT_THAT(Text("NetErrWin", "pop_text"),
                testing::AllOf(testing::HasSubstr(ostrevan::Text(MB_TEXT::PLAYER_ALREADY_ONLINE)),
                               testing::HasSubstr(ostrevan::Text(MB_TEXT::PLAY_HERE_INSTEAD))));
    Picture("PlayedElsewhere");
    PassTime(30s);
    // Half a minute without a tap must not bring the link back. If the client repaired this as it
    // does a drop, the two devices would keep throwing each other out.
    EXPECT_NE(State(), TcpSate::INCLS);
    other_device.Skip();
    EXPECT_FALSE(other_device.IsClosed()) << "the other device keeps the lord";
    EXPECT_TRUE(server().Player().IsOnline());

    // Asked to, the client takes the lord back.
    Tap("NetErrWin", "reconnect_btn");
    Settle();
    EXPECT_EQ(State(), TcpSate::INCLS);
    // A lord is held by one link at a time, so taking him back has to close the other device's.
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
    // The same window showed the takeover notice a moment ago. Its text has to change with the new
    // cause.
    EXPECT_THAT(Text("NetErrWin", "pop_text"), testing::HasSubstr("cannot be reached"));
}

TEST_F(Connection, AReconnectLearnsThatThisVersionWasRetired) {
    // Lined up before the drop, because the question is asked again as part of the reconnect.
    server().AnswerNext(GAMECMD_GET_KICK_CLIENT_ALL, STC_GAMECMD_GET_KICK_CLIENT_ALL_T{.Buff3 = "1*0.9.0,1*1.0.0"});
    server().DropLinks();
    Settle();
    Tap("NewVersionWin", "quit_btn");
    EXPECT_TRUE(services().device.quit_wanted());
}

TEST_F(Connection, ARequestWithoutALinkIsRefusedAndNotAwaited) {
    server().Kill();
    WaitFor("NetErrWin");
    // Refused at once with false. Nothing was sent, so an overlay would wait for an answer that
    // cannot come.
    EXPECT_FALSE(SendAndAwait(CTS_GAMECMD_GET_CHAR_ATB_T{}));
    EXPECT_FALSE(Overlay().IsShown());
    Settle();
    Acknowledge(MB_TEXT::NET_ERR);
}

TEST_F(Connection, TheOverlayWaitsForTheLastRequestAloneAndThenGivesUp) {
    SendAndAwait(CTS_GAMECMD_GET_SIMPLE_CHAR_ATB_T{});
    // Set before the request goes out, or the realm could answer it. The earlier request is left
    // to be answered, which must not take the overlay down.
    server().IgnoreNext(GAMECMD_GET_CHAR_ATB);
    SendAndAwait(CTS_GAMECMD_GET_CHAR_ATB_T{});
    PassTime(28s);
    EXPECT_TRUE(Overlay().IsShown());
    Picture("LoadingBg");
    // The overlay is still up after 28 seconds and gone after 31, so the time limit lies between
    // the two.
    PassTime(3s);
    Acknowledge(MB_TEXT::NET_REQ_TIMEOUT);
    EXPECT_FALSE(Overlay().IsShown());
    EXPECT_THAT(Overlay().Awaited(), testing::IsEmpty());
}

// A march or an offer is sent, and another device takes the lord over before its answer is read. Back on a new link,
// the realm's record tells what came of it: what went closes its window and says so, and what did not stays, and says
// that. A march that is not among his marches may still have gone, and fought and come home meanwhile: that is said
// too. Nothing is sent again by itself.
struct UnansweredRow {
    const char* what;
    bool march;  // or an offer
    // Says how far the realm got: it never handled the request, handled it without sending the
    // answer, sent an answer the client had not read, or handled it only after the takeover, with
    // hours for the march to come home.
    enum class Answer { kNeverTaken, kTakenUnread, kSentUnread, kTakenAndHomeAgain } answer;
};

// GoogleTest finds this by the type's namespace and prints the row's name in place of its raw
// bytes.
void PrintTo(const UnansweredRow& row, std::ostream* out) { *out << row.what; }

// Hides the difference between a march and an offer behind a few methods, so that one test body
// serves both.
class WhatTheLinkFellUnder : public Connection, public testing::WithParamInterface<UnansweredRow> {
protected:
    static constexpr uint32_t kGives = 40000;
    GAME_MSG Command() const { return GetParam().march ? GAMECMD_START_COMBAT_PVP : GAMECMD_MARKET_RESOURCE_ADD_DEAL; }
    size_t Sent() { return server().RawRequests(Command()).size(); }
    std::string_view Window() const {
        return GetParam().march ? PrefabName::SoldierDeployWin : PrefabName::MarketOfferWin;
    }
    void Send() {
        if (GetParam().march) {
            TapTile(server().LordNamed("Pip").position);
            Tap(PrefabName::WorldPlayerInfoWin, "attack_btn");
            // Holds the request back at the realm, so that the test can choose later whether and
            // when it is handled. It has to be set just before the step that sends.
            server().IgnoreNext(Command());
            return DeployMaxForceAndStart();
        }
        Tap("CityMap", "market");
        Tap(PrefabName::MarketWin, "trade_tab");
        Tap(PrefabName::MarketWin, "offer_btn");
        Type(PrefabName::MarketOfferWin, "offering/num_input", std::to_string(kGives));
        Type(PrefabName::MarketOfferWin, "lookingfor/num_input", "50000");
        server().IgnoreNext(Command());
        Tap(PrefabName::MarketOfferWin, "offer_btn");
    }
    std::string Told() {
        if (GetParam().march) {
            const realm::Tile pip = server().LordNamed("Pip").position;
            return ostrevan::Text(MB_TEXT::MARCH_OK_AFTER_ALL, pip.x, pip.y);
        }
        // The amounts and their order must match what Send typed: 40000 food offered for 50000
        // wood.
        return ostrevan::Text(MB_TEXT::OFFER_POSTED_AS_LINK_FELL, ZelCmn::GetNumStr(kGives),
                              ZelCmn::GetResName(RESOURCE_TYPE::FOOD), ZelCmn::GetNumStr(uint32_t{50000}),
                              ZelCmn::GetResName(RESOURCE_TYPE::WOOD));
    }
};

TEST_P(WhatTheLinkFellUnder, IsToldOnceBack) {
    using enum UnansweredRow::Answer;
    const UnansweredRow& row = GetParam();
    // Both are noted before sending, as the checks at the end are on the difference.
    const size_t marches = MarchManager::instance().MarchMap.size();
    const uint64_t food = server().Player().wallet.food;
    Send();
    ASSERT_TRUE(IsOpen(Window())) << "the window waits for the realm";
    if (row.answer == kTakenUnread) server().AnswerNewest(Command());
    // AnswerNewest makes the realm act and hands back its answer. Here that is pushed to the
    // client too, and the takeover follows with no pause in which it could be read.
    if (row.answer == kSentUnread) server().Push(Command(), server().AnswerNewest(Command()));
    RawClient other_device(server());
    TakeOver(other_device);
    if (row.answer == kTakenAndHomeAgain) server().AnswerNewest(Command());
    // Started before the reconnect, so that a notice that shows only briefly is still on record
    // when the checks run.
    KeepNotices();
    if (row.answer == kTakenAndHomeAgain) PassTime(3h);
    Tap("NetErrWin", "reconnect_btn");
    Settle();
    PassTime(3s);

    // This is what the client can tell from the record, not what happened: a march that went and
    // came home counts as not gone, since it is no longer among his marches. The window then stays
    // open, with the warning that it may have gone.
    const bool went = row.answer == kTakenUnread || row.answer == kSentUnread;
    EXPECT_EQ(IsOpen(Window()), !went);
    if (went) {
        EXPECT_THAT(notices, testing::Contains(Told()));
        EXPECT_FALSE(IsOpen(PrefabName::PopWarnWin));
    } else {
        Acknowledge(row.march ? MB_TEXT::MARCH_MAY_HAVE_GONE : MB_TEXT::LINK_FELL_NOT_DONE);
    }
    EXPECT_EQ(Sent(), 1U) << "nothing is sent twice for one tap";
    if (row.march) {
        EXPECT_EQ(MarchManager::instance().MarchMap.size(), marches + (went ? 1 : 0));
    } else {
        // For OfferTaken the food must be down by exactly 40000, and for OfferNeverTaken
        // unchanged. A second sending would show here as 80000.
        EXPECT_EQ(server().Player().wallet.food, food - (went ? kGives : 0));
    }
}

// The last argument makes each row's name part of the test's name, so names have to be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Connection, WhatTheLinkFellUnder,
                         testing::Values(UnansweredRow{"MarchTaken", true, UnansweredRow::Answer::kTakenUnread},
                                         UnansweredRow{"MarchAnswered", true, UnansweredRow::Answer::kSentUnread},
                                         UnansweredRow{"MarchNeverTaken", true, UnansweredRow::Answer::kNeverTaken},
                                         UnansweredRow{"MarchTakenAndHomeAgain", true,
                                                       UnansweredRow::Answer::kTakenAndHomeAgain},
                                         UnansweredRow{"OfferTaken", false, UnansweredRow::Answer::kTakenUnread},
                                         UnansweredRow{"OfferNeverTaken", false, UnansweredRow::Answer::kNeverTaken}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace ostrevan::test
