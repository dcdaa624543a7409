#include <fmt/format.h>

#include "alliance/guild_manager.h"
#include "alliance/guild_texts.h"
#include "alliance_events/crystal/alliance_crystal_manager.h"
#include "connection/loading_manager.h"
#include "connection/requests.h"
#include "connection/tcp_msger.h"
#include "engine/clock.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "quests/platform/recharge_win_apple.h"
#include "realm/features/arena.h"
#include "realm/fights.h"
#include "records/arena_records.h"
#include "records/friend_records.h"
#include "records/login_records.h"
#include "records/player_records.h"
#include "records/reward_records.h"
#include "social/chat_manager.h"
#include "tables/alliance_tables.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"
#include "tests/support/test_services.h"
#include "world/deploy/soldier_deploy_win.h"
#include "world/march_manager.h"

namespace ostrevan::test {
namespace {

using namespace PrefabName;
using enum GAME_MSG;

// What one player meets in ordinary play when the realm, or another lord, has moved on since his screen was drawn.
class OthersMovedOn : public RefusalRows<AllianceJourney> {
public:
    using Row = RefusalRow<OthersMovedOn>;

    // A chief takes him in while the founding window is open; and founding once he is in, unknown to the client.
    void FoundingAfterAnAcceptance() {
        LogInAsVeteran();
        Tap("CityMenu", "alliance_btn");
        TapBeside(GuildCreateWin, "DawnWardens", "detail_btn");
        Tap(GuildCardWin, "operate_btn");
        realm::Alliance& wardens = *server().World().FindAlliance(std::string_view("DawnWardens"));
        server().Act(*wardens.Chief(), CTS_GAMECMD_ACCEPT_GUILD_MEMBER_T{.nMemberID3 = server().Player().id});
        Settle();
        EXPECT_FALSE(IsOpen(GuildCreateWin));
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ACCEPTED_INTO_ALLIANCE, "DawnWardens")));
        PassTime(6s);

        // The realm admits him to another without a word to the client.
        server().Act(server().Player(), CTS_GAMECMD_EXIT_GUILD_T{});
        GuildManager::instance().Leave();
        Tap("CityMenu", "alliance_btn");
        server().World().FindAlliance(std::string_view("IronRavens"))->Admit(server().Player());
        Tap(GuildCreateWin, "create_tab");
        Type(GuildCreateWin, "guild_name_input", "Oaks");
        Tap(GuildCreateWin, "create_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALREADY_IN_ALLIANCE)));
        PassTime(6s);
        EXPECT_FALSE(IsOpen(GuildCreateWin));
        EXPECT_TRUE(IsOpen(GuildInfoWin));
    }

    // A chief takes him in while no list of alliances is open: he applied before starting the game again, or from the
    // card of the list, which he has closed since. The alliance's record, asked for then, comes, or is refused, or
    // comes only after he has been told. He is told once which alliance took him, by its record or else by the list,
    // and that one did where neither names it; and nothing more when the record comes late, nor as he opens the
    // alliance. Whichever it was, the cards on the map know his fellows.
    enum class AppliedFrom { kBeforeStartingAgain, kTheListsCard };
    enum class Record { kComes, kRefused, kComesLate };
    void AcceptedWithNoListOpen(AppliedFrom from, Record record, MB_TEXT told, std::string_view named = {}) {
        const auto apply = [&] {
            LogInAsVeteran();
            Tap("CityMenu", "alliance_btn");
            TapBeside(GuildCreateWin, "DawnWardens", "detail_btn");
            Tap(GuildCardWin, "operate_btn");
        };
        if (from == AppliedFrom::kBeforeStartingAgain) {
            EarlierVisit(apply);
            LogInAgain();
        } else {
            apply();
            CloseWindows();
        }
        realm::Alliance& wardens = *server().World().FindAlliance(std::string_view("DawnWardens"));
        ASSERT_EQ(server().Player().alliance, nullptr);
        KeepNotices();
        constexpr int32_t kBusy = -5;
        if (record == Record::kRefused) server().RefuseNext(GAMECMD_GET_GUILD_INFO, kBusy);
        if (record == Record::kComesLate) server().IgnoreNext(GAMECMD_GET_GUILD_INFO);
        server().Act(*wardens.Chief(), CTS_GAMECMD_ACCEPT_GUILD_MEMBER_T{.nMemberID3 = server().Player().id});
        Settle();
        // A record that comes, or is refused, is told at once; one that does not come, soon after.
        PassTime(record == Record::kComesLate ? 10s : 2s);
        if (record == Record::kComesLate) {
            server().Push(GAMECMD_GET_GUILD_INFO, server().AnswerNewest(GAMECMD_GET_GUILD_INFO));
            Settle();
            PassTime(6s);
        }
        std::erase(notices, ostrevan::Text(MB_TEXT::APPLY_SUCCESS));
        EXPECT_THAT(notices, testing::ElementsAre(named.empty() ? ostrevan::Text(told) : ostrevan::Text(told, named)));
        PassTime(8s);
        // The chief's card on the map knows him for a fellow.
        TapTile(wardens.Chief()->position);
        EXPECT_TRUE(IsShown(WorldPlayerInfoWin, "assist_btn"));
        EXPECT_FALSE(IsShown(WorldPlayerInfoWin, "attack_btn"));
        Tap(WorldPlayerInfoWin, "close_button");
        notices.clear();
        Tap("CityMenu", "alliance_btn");
        PassTime(8s);
        EXPECT_TRUE(IsOpen(GuildInfoWin));
        EXPECT_THAT(notices, testing::IsEmpty()) << "opening the alliance";
    }
    void AcceptedAfterStartingAgain() {
        AcceptedWithNoListOpen(AppliedFrom::kBeforeStartingAgain, Record::kComes, MB_TEXT::ACCEPTED_INTO_ALLIANCE,
                               "DawnWardens");
    }
    void AcceptedAndTheRecordRefused() {
        AcceptedWithNoListOpen(AppliedFrom::kTheListsCard, Record::kRefused, MB_TEXT::ACCEPTED_INTO_ALLIANCE,
                               "DawnWardens");
    }
    void AcceptedAfterStartingAgainAndTheRecordRefused() {
        AcceptedWithNoListOpen(AppliedFrom::kBeforeStartingAgain, Record::kRefused, MB_TEXT::ACCEPTED_INTO_AN_ALLIANCE);
    }
    void AcceptedAfterStartingAgainAndTheRecordLate() {
        AcceptedWithNoListOpen(AppliedFrom::kBeforeStartingAgain, Record::kComesLate,
                               MB_TEXT::ACCEPTED_INTO_AN_ALLIANCE);
    }

    // The alliance's record does not come, and its chief disbands it within the wait: what is told is that it has
    // ended, and never, later, that it took him in.
    void AcceptedAndDisbandedBeforeTheRecord() {
        LogInAsVeteran();
        Tap("CityMenu", "alliance_btn");
        TapBeside(GuildCreateWin, "DawnWardens", "detail_btn");
        Tap(GuildCardWin, "operate_btn");
        CloseWindows();
        realm::Lord& chief = *server().World().FindAlliance(std::string_view("DawnWardens"))->Chief();
        KeepNotices();
        server().IgnoreNext(GAMECMD_GET_GUILD_INFO);
        server().Act(chief, CTS_GAMECMD_ACCEPT_GUILD_MEMBER_T{.nMemberID3 = server().Player().id});
        Settle();
        PassTime(2s);
        server().Act(chief, CTS_GAMECMD_DISMISS_GUILD_T{});
        Settle();
        PassTime(12s);
        EXPECT_THAT(notices,
                    testing::Not(testing::Contains(ostrevan::Text(MB_TEXT::ACCEPTED_INTO_ALLIANCE, "DawnWardens"))));
        EXPECT_EQ(server().Player().alliance, nullptr);
    }

    // He applied from another device, and no list here names the alliance: it takes him in and is disbanded at once,
    // before its record can name it. He is told what is known, once: that an alliance took him and he is out of it.
    void AcceptedAndDisbandedAtOnce() {
        LogInAsVeteran();
        realm::Alliance& wardens = *server().World().FindAlliance(std::string_view("DawnWardens"));
        server().Act(server().Player(), CTS_GAMECMD_JOIN_GUILD_T{.nGuildID3 = wardens.id});
        realm::Lord& chief = *wardens.Chief();
        KeepNotices();
        server().Act(chief, CTS_GAMECMD_ACCEPT_GUILD_MEMBER_T{.nMemberID3 = server().Player().id});
        server().Act(chief, CTS_GAMECMD_DISMISS_GUILD_T{});
        Settle();
        PassTime(12s);
        EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::ACCEPTED_AND_NO_LONGER_IN_ALLIANCE)));
    }

    // His free fights came back at midnight, while the arena still showed none.
    void BuyingAFightAfterMidnight() {
        LogInAsVeteran();
        Tap("CityMap", "arena");
        Tap(ArenaWin, "deploy_btn");
        Tap(ArenaWin, "max_force_btn");
        Tap(ArenaWin, "save_btn");
        PassTime(3s);
        server().Player().State<realm::Gladiator>().tries.Renew(server().World(), 0).left = 0;
        Tap(ArenaWin, "challenge_tab");
        PassTime(16h);
        Tap(ArenaWin, "buy_challenge_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::FREE_FIGHTS_RENEWED)));
        EXPECT_EQ(Text(ArenaWin, "cd_label"), "Challenges left: 5");
    }

    // His donations of the day before count no more at midnight, while the donations' window stays open: it shows the
    // new day's first donation, with its price and medals, and that is what the realm takes and gives. One who had
    // used every donation of the day may donate again. Midnight is the realm's, however far his own clock stands from
    // it.
    void DonatingAcrossMidnight(bool every, std::chrono::seconds clock_apart = {}) {
        Clock::SetCalendar([this, clock_apart] { return Now() + clock_apart.count(); });
        LogInAsVeteran();
        JoinAlliance();
        realm::Lord& me = server().Player();
        me.wallet.food = 2'000'000;
        me.PushRecord();
        Settle();
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "donate_btn");
        Tap(GuildDonateWin, "guild_tech_grid/item00/donate_btn");
        for (size_t i = 0; i < (every ? CommonMB::GuildDonationInfo_Map.size() : 4); ++i) {
            Tap(GuildDonateWin, "select_res_grid/item00/donate_btn");
            TapAt({0, 0});
        }
        if (every) {
            EXPECT_EQ(Text(GuildDonateWin, "select_res_grid/item00/need_label"),
                      ostrevan::Text(MB_TEXT::GUILD_DONATE_FULL));
        }
        constexpr int64_t kDay = 86400;
        PassTime(std::chrono::seconds(kDay - Now() % kDay + 30));
        const GuildDonationInfo& first = ZelCmn::GetGuildDonationInfo(1);
        EXPECT_EQ(Text(GuildDonateWin, "select_res_grid/item00/need_label"),
                  HeldOfNeeded(me.wallet.food, first.ResCost));
        EXPECT_EQ(Text(GuildDonateWin, "select_res_grid/item00/medal_label"), fmt::format("+{}", MedalsOf(first)));
        const uint32_t food = me.wallet.food;
        const uint32_t medals = me.items.Count(ItemExcelID::MEDAL);
        Tap(GuildDonateWin, "select_res_grid/item00/donate_btn");
        EXPECT_EQ(food - me.wallet.food, first.ResCost);
        EXPECT_EQ(me.items.Count(ItemExcelID::MEDAL) - medals, MedalsOf(first));
        TapAt({0, 0});
        EXPECT_EQ(Text(GuildDonateWin, "select_res_grid/item00/need_label"),
                  HeldOfNeeded(me.wallet.food, ZelCmn::GetGuildDonationInfo(2).ResCost));
    }
    void DonatingAfterMidnight() { DonatingAcrossMidnight(false); }
    void DonatingAfterMidnightWithEveryDonationUsed() { DonatingAcrossMidnight(true); }
    void DonatingAfterMidnightOnAClockAhead() { DonatingAcrossMidnight(false, 13h); }
    void DonatingAfterMidnightOnAClockBehind() { DonatingAcrossMidnight(false, -7h); }

    // Other lords' water made his own tree ripen before his cup reached it.
    void WateringATreeThatOthersMadeRipen() {
        LogInAsVeteran();
        Tap("CityMenu", "friend_btn");
        Tap(FriendWin, "tree_tab");
        ASSERT_TRUE(IsEnabled(FriendWin, "cup"));
        const std::vector<realm::Lord*> lords = server().World().Lords();
        for (size_t i = 20; i < 20 + kWishTreeWaterings; ++i) {
            server().Act(*lords[i], CTS_GAMECMD_WATER_WISH_TREE_T{.nObjID3 = server().Player().id});
        }
        Tap(FriendWin, "cup");
        PassTime(1s);
        Settle();
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::TREE_HAS_ITS_WATER)));
        EXPECT_FALSE(IsShown(FriendWin, "cup"));
    }

    // A device account that the realm refuses says why.
    void RefusingADeviceAccount() {
        using Result = QRN_LPGAMEPLAY_CLIENT_CREATEACCOUNT_RST_T;
        Launch();
        Tap("LoginManager", "term_check_box");
        for (const auto& [result, message] :
             {std::pair{Result::enum_rst::QRN_ACCOUNT_CREATE_RST_DUP, MB_TEXT::ACCOUNT_NAME_EXISTS},
              {Result::enum_rst::QRN_ACCOUNT_CREATE_RST_DEVICE_ID_EXISTS_IN_OTHER_GROUP,
               MB_TEXT::HAVE_ACCOUNT_IN_GAME}}) {
            server().AnswerNextLogin(Result{.nRst2 = result});
            Tap("LoginManager", "inner_startbtn");
            Acknowledge(message);
        }
    }

    // His network failed where the realm could not see it: the client gives up on the old link and logs in again.
    void ReconnectingAfterACutTheRealmDidNotSee() {
        LogInAsVeteran();
        services().sockets.CutUnseen();
        WaitUntil([] { return TcpMsger::instance().tcpstate() != TcpSate::INCLS; }, 30s);
        WaitUntil([] { return TcpMsger::instance().tcpstate() == TcpSate::INCLS; }, 30s);
        PassTime(2s);
        EXPECT_FALSE(Sees(ostrevan::Text(MB_TEXT::PLAYER_ALREADY_ONLINE)));
        const size_t asked = server().RawRequests(GAMECMD_GET_CHAR_ATB).size();
        SendAndAwait(CTS_GAMECMD_GET_CHAR_ATB_T{});
        Settle();
        EXPECT_EQ(server().RawRequests(GAMECMD_GET_CHAR_ATB).size(), asked + 1);
        EXPECT_FALSE(LoadingManager::instance().IsShown()) << "the realm answers the new link";
    }

    // The store's own sheet waits for him longer than a purchase may take.
    void PausingOverTheStoresSheet() {
        LogInAsVeteran();
        ostrevan::RechargeWinApple::OpenWindow();
        Settle();
        Tap(PrefabName::RechargeWinApple, "package3/buy_btn");
        PassTime(55s);
        EXPECT_FALSE(Sees(ostrevan::Text(MB_TEXT::RECHARGE_TIMEOUT)));
        Tap("RechargeWin/StoreSheet", "buy_btn");
        EXPECT_TRUE(Sees("You receive 220 diamonds"));
    }

    // He started the game again and has not opened his alliance's window when its chief hands him the lead.
    void HandedTheLeadAfterStartingAgain() {
        EarlierVisit([&] {
            LogInAsVeteran();
            Tap("CityMenu", "alliance_btn");
            TapBeside(GuildCreateWin, "DawnWardens", "detail_btn");
            Tap(GuildCardWin, "operate_btn");
            PassTime(10s);
        });
        LogInAgain();
        const realm::Alliance* wardens = server().Player().alliance;
        ASSERT_NE(wardens, nullptr);
        KeepNotices();
        server().Act(*wardens->Chief(), CTS_GAMECMD_ABDICATE_GUILD_T{.szMemberName4 = server().Player().name});
        Settle();
        EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::YOU_NOW_LEAD, "DawnWardens")));
    }

    // His link fell with the alliance's window open, and before it came back he handed the lead to AldricStone on
    // another device: once it is back, the window shows him as the member that he is now, and he is told who leads.
    void HandedTheLeadElsewhereWhileAway() {
        LogInAsVeteran();
        JoinAlliance("DawnWardens", realm::Post::kChief);
        Tap("CityMenu", "alliance_btn");
        ASSERT_TRUE(IsShown(GuildInfoWin, "apply_btn"));
        KeepNotices();
        CutLink();
        server().Act(server().Player(), CTS_GAMECMD_ABDICATE_GUILD_T{.szMemberName4 = "AldricStone"});
        WaitUntil([] { return TcpMsger::instance().tcpstate() == TcpSate::INCLS; }, 30s);
        PassTime(2s);
        EXPECT_FALSE(IsShown(GuildInfoWin, "apply_btn"));
        Tap(GuildInfoWin, "member_tab");
        TapText(GuildInfoWin, "AldricStone");
        EXPECT_TRUE(Get<Toggle>(GuildMemberWin, "chief_tab").checked());
        EXPECT_FALSE(IsEnabled(GuildMemberWin, "fire_btn"));
        EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::ALLIANCE_NOW_LED_BY, "AldricStone")));
    }

    // BramOakheart's window is open as he leaves, unseen by the client: once the members come without him, after the
    // link comes back or with the lead handed to the player, his window closes and says why, once.
    void MembersWindowOfOneWhoLeft(bool link_falls) {
        LogInAsVeteran();
        realm::Alliance& wardens =
            JoinAlliance("DawnWardens", link_falls ? realm::Post::kChief : realm::Post::kViceChief);
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "member_tab");
        TapText(GuildInfoWin, "BramOakheart");
        KeepNotices();
        if (link_falls) CutLink();
        wardens.Release(server().LordNamed("BramOakheart"));
        if (link_falls) {
            WaitUntil([] { return TcpMsger::instance().tcpstate() == TcpSate::INCLS; }, 30s);
        } else {
            server().Act(*wardens.Chief(), CTS_GAMECMD_ABDICATE_GUILD_T{.szMemberName4 = server().Player().name});
        }
        Settle();
        PassTime(6s);
        EXPECT_FALSE(IsOpen(GuildMemberWin));
        const std::string gone = ostrevan::Text(MB_TEXT::GUILD_HAVE_NO_THIS_MEMBER);
        if (link_falls) {
            EXPECT_THAT(notices, testing::ElementsAre(gone));
        } else {
            EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::YOU_NOW_LEAD, "DawnWardens"), gone));
        }
    }
    void MembersWindowOfOneWhoLeftWhileAway() { MembersWindowOfOneWhoLeft(true); }
    void MembersWindowOfOneWhoLeftAsTheLeadCame() { MembersWindowOfOneWhoLeft(false); }

    // The old chief hands him the lead while his link is down: once it is back, he is told, as on a live link, once.
    void HandedTheLeadWhileAway() {
        LogInAsVeteran();
        realm::Alliance& wardens = JoinAlliance("DawnWardens", realm::Post::kViceChief);
        Tap("CityMenu", "alliance_btn");
        KeepNotices();
        CutLink();
        server().Act(*wardens.Chief(), CTS_GAMECMD_ABDICATE_GUILD_T{.szMemberName4 = server().Player().name});
        WaitUntil([] { return TcpMsger::instance().tcpstate() == TcpSate::INCLS; }, 30s);
        PassTime(6s);
        EXPECT_TRUE(IsShown(GuildInfoWin, "apply_btn"));
        Tap(GuildInfoWin, "close_button");
        Tap("CityMenu", "alliance_btn");
        PassTime(6s);
        EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::YOU_NOW_LEAD, "DawnWardens")))
            << "told once, and not again as the alliance opens";
    }

    // The chief of DawnWardens is taken into IronRavens while his link is down: the lead of the one he left is not
    // told to him as the lead of the one he is in.
    void MovedToAnotherAllianceWhileAway() {
        LogInAsVeteran();
        JoinAlliance("DawnWardens", realm::Post::kChief);
        Tap("CityMenu", "alliance_btn");
        KeepNotices();
        CutLink();
        server().World().FindAlliance(std::string_view("IronRavens"))->Admit(server().Player());
        WaitUntil([] { return TcpMsger::instance().tcpstate() == TcpSate::INCLS; }, 30s);
        PassTime(8s);
        EXPECT_EQ(CommonData::player_online_info.AllianceName, "IronRavens");
        const std::string& chief = server().World().FindAlliance(std::string_view("IronRavens"))->Chief()->name;
        EXPECT_THAT(notices, testing::Not(testing::Contains(ostrevan::Text(MB_TEXT::ALLIANCE_NOW_LED_BY, chief))));
    }

    // His chief expels him while his link is down, with the donation window open or from his city: once it is back he
    // is told as on a live link, by the alliance's name, once, and the windows of the alliance close.
    void ExpelledWhileAway(bool windows_open) {
        LogInAsVeteran();
        realm::Alliance& wardens = JoinAlliance("DawnWardens");
        PassTime(25h);
        if (windows_open) {
            Tap("CityMenu", "alliance_btn");
            Tap(GuildInfoWin, "donate_btn");
        }
        KeepNotices();
        CutLink();
        server().Act(*wardens.Chief(), CTS_GAMECMD_EXPEL_GUILD_MEMBER_T{.nMemberID3 = server().Player().id});
        WaitUntil([] { return TcpMsger::instance().tcpstate() == TcpSate::INCLS; }, 30s);
        PassTime(8s);
        EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::LEFT_ALLIANCE, "DawnWardens")));
        for (const char* window : {GuildInfoWin, GuildDonateWin}) EXPECT_FALSE(IsOpen(window)) << window;
    }
    void ExpelledWhileAwayWithItsWindowsOpen() { ExpelledWhileAway(true); }
    void ExpelledWhileAwayInHisCity() { ExpelledWhileAway(false); }

    // Expelled, and then in another alliance that is disbanded, with its windows open each time.
    void LeavingByExpulsionOrDisbanding() {
        LogInAsVeteran();
        realm::Alliance& wardens = JoinAlliance("DawnWardens");
        server().Act(*wardens.Chief(), CTS_GAMECMD_CHAT_GUILD_T{.szText4 = "Welcome"});
        Settle();
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "comment_btn");
        Tap(GuildCommentWin, "write_btn");
        PassTime(25h);
        server().Act(*wardens.Chief(), CTS_GAMECMD_EXPEL_GUILD_MEMBER_T{.nMemberID3 = server().Player().id});
        Settle();
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::LEFT_ALLIANCE, "DawnWardens")));
        Tap(PopWarnWin, "Button");
        for (const char* window : {GuildInfoWin, GuildCommentWin, GuildWriteCommentWin}) {
            EXPECT_FALSE(IsOpen(window)) << window;
        }
        // What was said in the alliance's channel stays readable.
        EXPECT_FALSE(ChatManager::AllianceChatDataList.empty());

        realm::Alliance& millers = JoinAlliance("MerryMillers");
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "donate_btn");
        Tap(GuildDonateWin, "help_btn");
        EXPECT_EQ(server().Ask<STC_GAMECMD_DISMISS_GUILD_T>(*millers.Chief(), CTS_GAMECMD_DISMISS_GUILD_T{}).nRst1,
                  STC_GAMECMD_DISMISS_GUILD_T::enum_rst::RST_OK);
        Settle();
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::LEFT_ALLIANCE, "MerryMillers")));
        Tap(PopWarnWin, "Button");
        for (const char* window : {GuildInfoWin, GuildDonateWin, DonationIntroWin}) {
            EXPECT_FALSE(IsOpen(window)) << window;
        }
    }

    // The alliance: applying to one that has gone, or twice; accepting an application that was withdrawn, or after a
    // demotion; naming a post after one.
    void ApplyingWhereTheRealmHasMovedOn() {
        LogInAsVeteran();
        Tap("CityMenu", "alliance_btn");
        TapBeside(GuildCreateWin, "MerryMillers", "detail_btn");
        realm::Alliance& millers = *server().World().FindAlliance(std::string_view("MerryMillers"));
        server().Act(*millers.Chief(), CTS_GAMECMD_DISMISS_GUILD_T{});
        Tap(GuildCardWin, "operate_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALLIANCE_NO_LONGER_EXISTS)));
        EXPECT_FALSE(IsOpen(GuildCardWin));
        PassTime(6s);
        EXPECT_FALSE(Sees("MerryMillers"));

        TapBeside(GuildCreateWin, "DawnWardens", "detail_btn");
        const uint64_t wardens = server().World().FindAlliance(std::string_view("DawnWardens"))->id;
        server().Act(server().Player(), CTS_GAMECMD_JOIN_GUILD_T{.nGuildID3 = wardens});
        Tap(GuildCardWin, "operate_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALREADY_APPLIED_TO_ALLIANCE)));
        EXPECT_FALSE(IsOpen(GuildCardWin));
    }

    void AcceptingWhereTheRealmHasMovedOn() {
        LogInAsVeteran();
        JoinAlliance("DawnWardens", realm::Post::kChief);
        realm::Lord& stranger = server().AddLord("Stranger");
        realm::Lord& wanderer = server().AddLord("Wanderer");
        const uint64_t wardens = server().Player().alliance->id;
        for (realm::Lord* lord : {&stranger, &wanderer}) {
            server().Act(*lord, CTS_GAMECMD_JOIN_GUILD_T{.nGuildID3 = wardens});
        }
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "apply_btn");
        server().Act(stranger, CTS_GAMECMD_CANCEL_JOIN_GUILD_T{.nGuildID3 = wardens});
        TapBeside(GuildApplyWin, "Stranger", "agree_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::APPLICATION_WITHDRAWN)));
        PassTime(6s);
        EXPECT_FALSE(Sees("Stranger"));

        // Demoted, with the notice still on its way.
        server().Player().post = realm::Post::kMember;
        TapBeside(GuildApplyWin, "Wanderer", "agree_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::POST_NO_LONGER_ALLOWS)));
        EXPECT_FALSE(IsOpen(GuildApplyWin));
        PassTime(6s);
        EXPECT_FALSE(IsShown(GuildInfoWin, "apply_btn"));
        EXPECT_EQ(wanderer.alliance, nullptr);
    }

    void NamingAPostAfterADemotion() { GivingAPostAfterADemotion("deputy_tab"); }

    // Handing the chief's post on, after a demotion.
    void AbdicatingAfterADemotion() { GivingAPostAfterADemotion("chief_tab"); }

    // A chief, demoted with the notice still on its way, gives AldricStone the post of that tab.
    void GivingAPostAfterADemotion(const char* post_tab) {
        LogInAsVeteran();
        JoinAlliance("DawnWardens", realm::Post::kChief);
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "member_tab");
        TapText(GuildInfoWin, "AldricStone");
        Tap(GuildMemberWin, post_tab);
        server().Player().post = realm::Post::kMember;
        Tap(GuildMemberWin, "save_btn");
        TapText(PopConfirmWin, "OK");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::POST_NO_LONGER_ALLOWS)));
        EXPECT_FALSE(IsOpen(GuildMemberWin));
        PassTime(6s);
        EXPECT_EQ(GuildManager::instance().my_guild_info.nSelfPosition13, GuildPost::guild_position_member);
    }

    // The chief, or a lord of post `as`, agrees to what `taps` ask of a member (AldricStone) in the member window after
    // `meanwhile` has changed the realm: the screen says `why`, and nothing else, the member window closes, and the
    // alliance's members are asked again.
    void ActingOnAMemberAfter(std::initializer_list<const char*> taps,
                              const std::function<void(realm::Lord& member)>& meanwhile, MB_TEXT why,
                              realm::Post as = realm::Post::kChief, const std::string& member = "AldricStone") {
        LogInAsVeteran();
        JoinAlliance("DawnWardens", as);
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "member_tab");
        TapText(GuildInfoWin, member);
        for (const char* control : taps) Tap(GuildMemberWin, control);
        meanwhile(server().LordNamed(member));
        const size_t asked = server().Requests<CTS_GAMECMD_GET_GUILD_MEMBER_T>().size();
        KeepNotices();
        TapText(PopConfirmWin, "OK");
        EXPECT_TRUE(Sees(ostrevan::Text(why)));
        EXPECT_FALSE(IsOpen(GuildMemberWin));
        EXPECT_GT(server().Requests<CTS_GAMECMD_GET_GUILD_MEMBER_T>().size(), asked) << "the members are asked again";
        PassTime(6s);
        EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(why)));
    }
    void LeavesAsHeIsExpelled(realm::Lord& member) { server().Player().alliance->Release(member); }
    void ExpellingAMemberWhoLeft() {
        ActingOnAMemberAfter(
            {"fire_btn"}, [this](realm::Lord& member) { LeavesAsHeIsExpelled(member); },
            MB_TEXT::GUILD_HAVE_NO_THIS_MEMBER);
        EXPECT_FALSE(Sees("AldricStone"));
    }
    void HandingTheLeadToAMemberWhoLeft() {
        ActingOnAMemberAfter(
            {"chief_tab", "save_btn"}, [this](realm::Lord& member) { LeavesAsHeIsExpelled(member); },
            MB_TEXT::GUILD_HAVE_NO_THIS_MEMBER);
        EXPECT_FALSE(Sees("AldricStone"));
    }
    // The realm gives one answer for both: that he has left, and that the chief's post no longer allows it.
    void NamingADeputyWhoLeft() {
        ActingOnAMemberAfter(
            {"deputy_tab", "save_btn"}, [this](realm::Lord& member) { LeavesAsHeIsExpelled(member); },
            MB_TEXT::GUILD_HAVE_NO_THIS_MEMBER);
        EXPECT_FALSE(Sees("AldricStone"));
    }
    void ExpellingAfterADemotion() {
        ActingOnAMemberAfter(
            {"fire_btn"}, [this](realm::Lord&) { server().Player().post = realm::Post::kMember; },
            MB_TEXT::EXPEL_NO_LONGER_ALLOWED);
        EXPECT_EQ(GuildManager::instance().my_guild_info.nSelfPosition13, GuildPost::guild_position_member);
    }
    // A deputy expels a member whom the chief has made a deputy too: only a lower post can be expelled.
    void ExpellingAMemberJustMadeDeputy() {
        ActingOnAMemberAfter(
            {"fire_btn"}, [](realm::Lord& member) { member.post = realm::Post::kViceChief; },
            MB_TEXT::EXPEL_NO_LONGER_ALLOWED, realm::Post::kViceChief, "BramOakheart");
        TapText(GuildInfoWin, "BramOakheart");
        EXPECT_FALSE(IsEnabled(GuildMemberWin, "fire_btn")) << "his new post has come with the members";
    }

    // The chief names AldricStone deputy as he leaves, which the realm refuses with the answer it gives for a post
    // that no longer allows it too. The members that would tell which are refused, or never come, or the link falls
    // before they do: the refusal is told at once by what it says itself, or, once the link has fallen, not at all,
    // and never later, out of the blue.
    enum class MembersLost { kRefused, kNeverCome, kWithTheLink };
    void PostRefusedAndTheMembersLost(MembersLost lost) {
        LogInAsVeteran();
        JoinAlliance("DawnWardens", realm::Post::kChief);
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "member_tab");
        TapText(GuildInfoWin, "AldricStone");
        Tap(GuildMemberWin, "deputy_tab");
        Tap(GuildMemberWin, "save_btn");
        server().Player().alliance->Release(server().LordNamed("AldricStone"));
        KeepNotices();
        constexpr int32_t kBusy = -5;
        if (lost == MembersLost::kRefused) {
            server().RefuseNext(GAMECMD_GET_GUILD_MEMBER, kBusy);
        } else {
            server().IgnoreNext(GAMECMD_GET_GUILD_MEMBER);
        }
        TapText(PopConfirmWin, "OK");
        Settle();
        if (lost == MembersLost::kWithTheLink) {
            CutLink();
            WaitUntil([] { return TcpMsger::instance().tcpstate() == TcpSate::INCLS; }, 30s);
        }
        PassTime(10s);
        if (lost == MembersLost::kWithTheLink) {
            EXPECT_THAT(notices, testing::IsEmpty());
        } else {
            EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::LEFT_OR_POST_NO_LONGER_ALLOWS)));
        }
        if (lost == MembersLost::kRefused) Tap(PopWarnWin, "Button");
        CloseWindows();
        PassTime(60s);
        notices.clear();
        Tap("CityMenu", "alliance_btn");
        PassTime(8s);
        EXPECT_THAT(notices, testing::IsEmpty()) << "opening the alliance later";
    }
    void PostRefusedAndTheMembersRefused() { PostRefusedAndTheMembersLost(MembersLost::kRefused); }
    void PostRefusedAndTheMembersNeverCome() { PostRefusedAndTheMembersLost(MembersLost::kNeverCome); }
    void PostRefusedAndTheMembersLostWithTheLink() { PostRefusedAndTheMembersLost(MembersLost::kWithTheLink); }

    // The chief names AldricStone deputy as he leaves, and the members that would tell why it was refused are slow.
    // Meanwhile he names BramOakheart deputy, which is done, or refused as the chief has lost his post: each refusal
    // says its own reason, once, in one notice, when the members come.
    void AnotherPostBeforeTheMembers(bool demoted) {
        LogInAsVeteran();
        JoinAlliance("DawnWardens", realm::Post::kChief);
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "member_tab");
        const auto name_deputy = [this](const char* member) {
            TapText(GuildInfoWin, member);
            Tap(GuildMemberWin, "deputy_tab");
            Tap(GuildMemberWin, "save_btn");
            TapText(PopConfirmWin, "OK");
            Settle();
        };
        server().Player().alliance->Release(server().LordNamed("AldricStone"));
        KeepNotices();
        server().IgnoreNext(GAMECMD_GET_GUILD_MEMBER);
        name_deputy("AldricStone");
        if (demoted) server().Player().post = realm::Post::kMember;
        name_deputy("BramOakheart");
        server().Push(GAMECMD_GET_GUILD_MEMBER, server().AnswerNewest(GAMECMD_GET_GUILD_MEMBER));
        Settle();
        PassTime(10s);
        if (demoted) {
            EXPECT_THAT(notices,
                        testing::ElementsAre(fmt::format("{}\n{}", ostrevan::Text(MB_TEXT::GUILD_HAVE_NO_THIS_MEMBER),
                                                         ostrevan::Text(MB_TEXT::POST_NO_LONGER_ALLOWS))));
        } else {
            EXPECT_EQ(server().LordNamed("BramOakheart").post, realm::Post::kViceChief);
            EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::GUILD_HAVE_NO_THIS_MEMBER)));
        }
    }
    void AnotherPostSavedBeforeTheMembers() { AnotherPostBeforeTheMembers(false); }
    void AnotherPostRefusedBeforeTheMembers() { AnotherPostBeforeTheMembers(true); }

    // The chief changes his post while a member's window, or his own, is open: it offers what his new post allows, and
    // a question of what it no longer allows goes.
    void PostChangedWithAMembersWindowOpen() {
        LogInAsVeteran();
        realm::Alliance& wardens = JoinAlliance("DawnWardens", realm::Post::kViceChief);
        const auto appoint = [&](GuildPost post) {
            ASSERT_EQ(server()
                          .Ask<STC_GAMECMD_SET_GUILD_POSITION_T>(
                              *wardens.Chief(),
                              CTS_GAMECMD_SET_GUILD_POSITION_T{.nMemberID3 = server().Player().id, .nPosition4 = post})
                          .nRst1,
                      STC_GAMECMD_SET_GUILD_POSITION_T::enum_rst::RST_OK);
            Settle();
        };
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "member_tab");
        TapText(GuildInfoWin, "BramOakheart");
        Tap(GuildMemberWin, "fire_btn");
        ASSERT_TRUE(IsOpen(PopConfirmWin));
        appoint(GuildPost::guild_position_member);
        EXPECT_FALSE(IsOpen(PopConfirmWin)) << "asked to expel, after losing the right to";
        EXPECT_FALSE(IsEnabled(GuildMemberWin, "fire_btn"));
        Tap(GuildMemberWin, "close_button");

        TapText(GuildInfoWin, std::string(kLordName));
        EXPECT_TRUE(Get<Toggle>(GuildMemberWin, "member_tab").checked());
        appoint(GuildPost::guild_position_vice_chief);
        EXPECT_TRUE(Get<Toggle>(GuildMemberWin, "deputy_tab").checked()) << "his own window shows his new post";
    }

    // The chief hands him the lead while the members tab, or the old chief's own window, is open: the list shows one
    // chief, him, and the old chief's window, open already or opened then, offers what the lead allows over a member.
    void HandedTheLeadWithTheMembersOpen() { HandedTheLeadWith(false); }
    void HandedTheLeadWithTheOldChiefsWindowOpen() { HandedTheLeadWith(true); }
    void HandedTheLeadWith(bool old_chiefs_window) {
        LogInAsVeteran();
        realm::Alliance& wardens = JoinAlliance("DawnWardens", realm::Post::kViceChief);
        realm::Lord& old_chief = *wardens.Chief();
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "member_tab");
        if (old_chiefs_window) TapText(GuildInfoWin, old_chief.name);
        KeepNotices();
        server().Act(old_chief, CTS_GAMECMD_ABDICATE_GUILD_T{.szMemberName4 = server().Player().name});
        Settle();
        EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::YOU_NOW_LEAD, "DawnWardens")));
        std::vector<std::string> chiefs;
        for (const GuildMemberUnit& member : GuildManager::instance().member_list) {
            if (member.nPosition4 == GuildPost::guild_position_chief) chiefs.emplace_back(member.szName3);
        }
        EXPECT_THAT(chiefs, testing::ElementsAre(server().Player().name));
        PassTime(6s);
        if (!old_chiefs_window) TapText(GuildInfoWin, old_chief.name);
        EXPECT_FALSE(Get<Toggle>(GuildMemberWin, "chief_tab").checked());
        EXPECT_TRUE(Get<Toggle>(GuildMemberWin, "member_tab").checked());
        EXPECT_TRUE(IsEnabled(GuildMemberWin, "fire_btn"));
    }

    // Declining an application, after a demotion.
    void DecliningAfterADemotion() {
        LogInAsVeteran();
        JoinAlliance("DawnWardens", realm::Post::kChief);
        realm::Lord& stranger = server().AddLord("Stranger");
        server().Act(stranger, CTS_GAMECMD_JOIN_GUILD_T{.nGuildID3 = server().Player().alliance->id});
        Tap("CityMenu", "alliance_btn");
        Tap(GuildInfoWin, "apply_btn");
        server().Player().post = realm::Post::kMember;
        TapBeside(GuildApplyWin, "Stranger", "refuse_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::POST_NO_LONGER_ALLOWS)));
        EXPECT_FALSE(IsOpen(GuildApplyWin));
        PassTime(6s);
        EXPECT_FALSE(IsShown(GuildInfoWin, "apply_btn"));
    }

    // A deputy, or a lord of post `as`, does what `act` taps in his alliance's windows, and the chief expels him
    // before the realm has handled it: the expulsion alone is told, and its answer, a refusal, says nothing more. A
    // chief has handed the lead to BramOakheart on another device first.
    void ActingAsHeIsExpelled(GAME_MSG command, const std::function<void()>& act,
                              realm::Post as = realm::Post::kViceChief) {
        LogInAsVeteran();
        realm::Alliance& wardens = JoinAlliance("DawnWardens", as);
        PassTime(25h);
        realm::Lord& stranger = server().AddLord("Stranger");
        server().Act(stranger, CTS_GAMECMD_JOIN_GUILD_T{.nGuildID3 = wardens.id});
        Tap("CityMenu", "alliance_btn");
        KeepNotices();
        server().IgnoreNext(command);
        act();
        if (as == realm::Post::kChief) {
            server().Player().post = realm::Post::kMember;
            server().LordNamed("BramOakheart").post = realm::Post::kChief;
        }
        server().Act(*wardens.Chief(), CTS_GAMECMD_EXPEL_GUILD_MEMBER_T{.nMemberID3 = server().Player().id});
        server().Push(command, server().AnswerNewest(command));
        Settle();
        PassTime(8s);
        EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::LEFT_ALLIANCE, "DawnWardens")));
    }
    // The chief, in the member window of AldricStone, gives him the post of that tab.
    void GivingAPostAsHeIsExpelled(GAME_MSG command, const char* post_tab) {
        ActingAsHeIsExpelled(
            command,
            [this, post_tab] {
                Tap(GuildInfoWin, "member_tab");
                TapText(GuildInfoWin, "AldricStone");
                Tap(GuildMemberWin, post_tab);
                Tap(GuildMemberWin, "save_btn");
                TapText(PopConfirmWin, "OK");
            },
            realm::Post::kChief);
    }
    void NamingAPostAsHeIsExpelled() { GivingAPostAsHeIsExpelled(GAMECMD_SET_GUILD_POSITION, "deputy_tab"); }
    void HandingTheLeadOnAsHeIsExpelled() { GivingAPostAsHeIsExpelled(GAMECMD_ABDICATE_GUILD, "chief_tab"); }
    void RewritingTheIntroductionAsHeIsExpelled() {
        ActingAsHeIsExpelled(
            GAMECMD_SET_GUILD_INTRO,
            [this] {
                Tap(GuildInfoWin, "modify_intro_btn");
                Type(GuildIntroWin, "content_input", "Deep roots");
                Tap(GuildIntroWin, "save_btn");
            },
            realm::Post::kChief);
    }
    void DeletingABoardLineAsHeIsExpelled() {
        ActingAsHeIsExpelled(
            GAMECMD_DEL_GUILD_COMMENT,
            [this] {
                server().Act(server().LordNamed("AldricStone"), CTS_GAMECMD_ADD_GUILD_COMMENT_T{.szText4 = "Ha"});
                Tap(GuildInfoWin, "comment_btn");
                Tap(GuildCommentWin, "del_icon");
                TapText(PopConfirmWin, "OK");
            },
            realm::Post::kChief);
    }
    // To the alliance's level (the first row), or to a technology.
    void DonatingAsHeIsExpelled(GAME_MSG command, const char* row) {
        ActingAsHeIsExpelled(command, [this, row] {
            Tap(GuildInfoWin, "donate_btn");
            Tap(GuildDonateWin, fmt::format("guild_tech_grid/{}/donate_btn", row));
            Tap(GuildDonateWin, "select_res_grid/item00/donate_btn");
        });
    }
    void DonatingToTheAllianceAsHeIsExpelled() { DonatingAsHeIsExpelled(GAMECMD_GUILD_DONATE, "item00"); }
    void DonatingToATechnologyAsHeIsExpelled() { DonatingAsHeIsExpelled(GAMECMD_GUILD_DONATE_TECH, "item01"); }
    void AskingAlliesForGoodsAsHeIsExpelled() {
        ActingAsHeIsExpelled(GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL, [this] {
            Tap(GuildInfoWin, "close_button");
            Tap("CityMap", "market");
            Tap(MarketWin, "alliance_tab");
            Tap(MarketWin, "check_my_demond");
            Tap(MarketWin, "request_btn");
            Type(MarketAllianceRequestWin, "num_input", "8000");
            Tap(MarketAllianceRequestWin, "request_btn");
        });
    }
    // In the alliance's instance, from its map.
    void InTheInstanceAsHeIsExpelled(GAME_MSG command, const std::function<void()>& act) {
        ActingAsHeIsExpelled(command, [this, &act] {
            Tap(GuildInfoWin, "instance_btn");
            act();
        });
    }
    void ViewingAStageAsHeIsExpelled() {
        InTheInstanceAsHeIsExpelled(GAMECMD_GET_ELITE_CHALLENGE_STAGE_INFO,
                                    [this] { Tap(GuildInstanceScene, "item00"); });
    }
    // The troops chosen for the stage go with its map.
    void AttackingAStageAsHeIsExpelled() {
        InTheInstanceAsHeIsExpelled(GAMECMD_START_COMBAT_ELITECHALLENGE, [this] {
            Tap(GuildInstanceScene, "item00");
            Tap(GuildInstanceStageWin, "attack_btn");
            DeployMaxForceAndStart();
        });
        EXPECT_FALSE(IsOpen(PrefabName::SoldierDeployWin));
        EXPECT_FALSE(LoadingManager::instance().IsShown());
    }
    void BuyingATryAsHeIsExpelled() {
        InTheInstanceAsHeIsExpelled(GAMECMD_RESET_ELITE_CHALLENGE, [this] {
            Tap(GuildInstanceScene, "item00");
            Tap(GuildInstanceStageWin, "reset_btn");
            TapText(PopConfirmWin, "OK");
        });
    }
    void OpeningAStagesChestAsHeIsExpelled() {
        InTheInstanceAsHeIsExpelled(GAMECMD_FETCH_ELITE_CHALLENGE_AWARD, [this] {
            Tap(GuildInstanceScene, "item00");
            Tap(GuildInstanceStageWin, "attack_btn");
            DeployMaxForceAndStart();
            Tap(BattleScene, "skip_btn");
            WaitFor(GIBattleLogWin);
            Tap(GIBattleLogWin, "ok_btn");
            notices.clear();
            Tap(GuildInstanceScene, "item00");
        });
    }
    // The alliance's dragon, from its event's window: what its egg holds, who has given to it, and a donation.
    void AtTheDragonAsHeIsExpelled(GAME_MSG command, const std::function<void()>& act) {
        ActingAsHeIsExpelled(command, [this, &act] {
            Tap(GuildInfoWin, "close_button");
            OpenEvent("Dragon Summon");
            act();
        });
    }
    void AskingForTheEggAsHeIsExpelled() {
        AtTheDragonAsHeIsExpelled(GAMECMD_CALL_BOSS_GET_GUILD_STATUS, [] {});
    }
    void AskingForTheDonorsAsHeIsExpelled() {
        AtTheDragonAsHeIsExpelled(GAMECMD_CALL_BOSS_GET_DONATION_RANK, [this] { Tap(DragonSummonWin, "record_btn"); });
    }
    // The donors' window, open as he is expelled, goes with the alliance.
    void LookingAtTheDonorsAsHeIsExpelled() {
        AtTheDragonAsHeIsExpelled(GAMECMD_CALL_BOSS_GET_DONATION_RANK, [this] {
            Tap(DragonSummonWin, "record_btn");
            server().Push(GAMECMD_CALL_BOSS_GET_DONATION_RANK,
                          server().AnswerNewest(GAMECMD_CALL_BOSS_GET_DONATION_RANK));
            Settle();
            ASSERT_TRUE(IsOpen(DragonDonationRecordWin));
        });
        EXPECT_FALSE(IsOpen(DragonDonationRecordWin));
    }
    // The donation's window goes with the alliance.
    void DonatingToTheEggAsHeIsExpelled() {
        AtTheDragonAsHeIsExpelled(GAMECMD_CALL_BOSS_DONATE, [this] {
            Tap(DragonSummonWin, "donate_btn");
            Tap(DragonSummonDonateWin, "gold_check");
            Type(DragonSummonDonateWin, "num_input", "25000");
            Tap(DragonSummonDonateWin, "donate_btn");
        });
        EXPECT_FALSE(IsOpen(DragonSummonDonateWin));
    }
    // Troops sent where only an alliance's may go: at the crystal caves, to attack one or to hold a place in one that
    // his alliance holds, and against the dragon that its egg hatched.
    void SendingTroopsAsHeIsExpelled(GAME_MSG command,
                                     const std::function<void(const std::vector<ArmyDeploy>&)>& send) {
        ActingAsHeIsExpelled(command, [this, &send] {
            ArmyDeploy few = realm::BestStacks(server().Player()).front();
            few.nNum5 = 10;
            send({few});
            Settle();
        });
        EXPECT_FALSE(LoadingManager::instance().IsShown());
    }
    // From the cave's own windows: they close with the alliance, and the caves' scene with them. A place is held in a
    // cave that BramOakheart has taken for the alliance.
    void AtACaveAsHeIsExpelled(GAME_MSG command, const char* cave, const char* window, const char* send) {
        ActingAsHeIsExpelled(command, [&] {
            if (command == GAMECMD_DEFEND_GLOBAL_MINE) {
                realm::Lord& bram = server().LordNamed("BramOakheart");
                const realm::Stacks army = realm::BestStacks(bram);
                server().Act(
                    bram,
                    CTS_GAMECMD_START_COMBAT_GLOBAL_MINE_T{
                        .nID3 = 3, .nArmyData5 = DataConvert::StructArrayToByte(std::span<const ArmyDeploy>(army))});
            }
            Tap(GuildInfoWin, "close_button");
            OpenEvent("Crystal Caves");
            Tap(AllianceCrystalScene, cave);
            Tap(window, send);
            DeployMaxForceAndStart();
        });
        for (const char* left : {PrefabName::SoldierDeployWin, window, AllianceCrystalScene})
            EXPECT_FALSE(IsOpen(left)) << left;
        EXPECT_FALSE(LoadingManager::instance().IsShown());
    }
    void AttackingACaveAsHeIsExpelled() {
        AtACaveAsHeIsExpelled(GAMECMD_START_COMBAT_GLOBAL_MINE, "item01", AllianceCaveNPCWin, "attack_btn");
    }
    void DefendingACaveAsHeIsExpelled() {
        AtACaveAsHeIsExpelled(GAMECMD_DEFEND_GLOBAL_MINE, "item02", AllianceCaveDefenderWin, "item02/defend_btn");
    }
    void AttackingTheDragonAsHeIsExpelled() {
        SendingTroopsAsHeIsExpelled(GAMECMD_START_COMBAT_CALL_BOSS, [](const std::vector<ArmyDeploy>& army) {
            MarchManager::instance().StartDragonSummonMarch(1, 1, army);
        });
    }
    // Sent from the deployment window, which waits for the realm's answer: the refusal that follows the expulsion
    // closes it.
    void AttackingTheDragonFromItsDeploymentAsHeIsExpelled() {
        ActingAsHeIsExpelled(GAMECMD_START_COMBAT_CALL_BOSS, [this] {
            Tap(GuildInfoWin, "close_button");
            ostrevan::SoldierDeployWin::OpenWindow()->InitialDragonData(1, 1, COMBAT_TYPE::combat_type_call_boss);
            Settle();
            DeployMaxForceAndStart();
            ASSERT_TRUE(IsOpen(PrefabName::SoldierDeployWin));
        });
        EXPECT_FALSE(IsOpen(PrefabName::SoldierDeployWin));
        EXPECT_FALSE(LoadingManager::instance().IsShown());
    }
    void ExpellingAsHeIsExpelled() {
        ActingAsHeIsExpelled(GAMECMD_EXPEL_GUILD_MEMBER, [this] {
            Tap(GuildInfoWin, "member_tab");
            TapText(GuildInfoWin, "BramOakheart");
            Tap(GuildMemberWin, "fire_btn");
            TapText(PopConfirmWin, "OK");
        });
    }
    void AcceptingAsHeIsExpelled() {
        ActingAsHeIsExpelled(GAMECMD_ACCEPT_GUILD_MEMBER, [this] {
            Tap(GuildInfoWin, "apply_btn");
            TapBeside(GuildApplyWin, "Stranger", "agree_btn");
        });
    }
    void DecliningAsHeIsExpelled() {
        ActingAsHeIsExpelled(GAMECMD_REFUSE_JOIN_GUILD, [this] {
            Tap(GuildInfoWin, "apply_btn");
            TapBeside(GuildApplyWin, "Stranger", "refuse_btn");
        });
    }
    void WritingOnTheBoardAsHeIsExpelled() {
        ActingAsHeIsExpelled(GAMECMD_ADD_GUILD_COMMENT, [this] {
            Tap(GuildInfoWin, "comment_btn");
            Tap(GuildCommentWin, "write_btn");
            Type(GuildWriteCommentWin, "content_input", "Hold the ford");
            Tap(GuildWriteCommentWin, "send_btn");
        });
    }

    // Friends: a request answered elsewhere, a friend who has already parted.
    void AnsweringFriendsWhoMovedOn() {
        LogInAsVeteran();
        realm::Lord& player = server().Player();
        const std::vector<realm::Lord*> lords = server().World().Lords();
        realm::Lord &first = *lords[20], &second = *lords[21], &parted = *lords[22];
        for (realm::Lord* lord : {&first, &second, &parted}) {
            server().Act(*lord, CTS_GAMECMD_APPLY_FRIEND_T{.nObjID3 = player.id});
        }
        server().Act(player, CTS_GAMECMD_APPROVE_FRIEND_T{.nObjID3 = parted.id});
        Tap("CityMenu", "friend_btn");
        Tap(FriendWin, "apply_btn");
        // Answered from another device.
        server().Act(player, CTS_GAMECMD_REFUSE_FRIEND_APPLY_T{.nObjID3 = first.id});
        TapBeside(FriendApplyWin, first.name, "agree_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::FRIEND_REQUEST_GONE)));
        PassTime(6s);
        EXPECT_FALSE(Sees(first.name));
        server().Act(player, CTS_GAMECMD_APPROVE_FRIEND_T{.nObjID3 = second.id});
        TapBeside(FriendApplyWin, second.name, "refuse_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::FRIEND_REQUEST_GONE)));
        PassTime(6s);
        EXPECT_FALSE(Sees(second.name));
        Tap(FriendApplyWin, "close_button");

        TapText(FriendWin, parted.name);
        server().Act(parted, CTS_GAMECMD_DELETE_FRIEND_T{.nFriendID3 = player.id});
        Tap(FriendMemberWin, "delete_btn");
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::ALREADY_ENDED)));
        EXPECT_FALSE(IsOpen(FriendMemberWin));
        PassTime(6s);
        EXPECT_FALSE(Sees(parted.name));
    }
};

// A table of these journeys: each row is played by the method that names it, and says why and shows what is now.
#define OTHERS_MOVED_ON_TABLE(Table, ...)                                                          \
    class Table : public OthersMovedOn, public testing::WithParamInterface<OthersMovedOn::Row> {}; \
    TEST_P(Table, TheScreenSaysWhyAndShowsWhatIsNow) { PlayRow(GetParam()); }                      \
    INSTANTIATE_TEST_SUITE_P(Refusals, Table, testing::Values(__VA_ARGS__), RowName{})

OTHERS_MOVED_ON_TABLE(
    OthersMovedOnInPlay, JOURNEY_ROW(OthersMovedOn, FoundingAfterAnAcceptance),
    JOURNEY_ROW(OthersMovedOn, AcceptedAfterStartingAgain), JOURNEY_ROW(OthersMovedOn, AcceptedAndTheRecordRefused),
    JOURNEY_ROW(OthersMovedOn, AcceptedAfterStartingAgainAndTheRecordRefused),
    JOURNEY_ROW(OthersMovedOn, AcceptedAfterStartingAgainAndTheRecordLate),
    JOURNEY_ROW(OthersMovedOn, AcceptedAndDisbandedBeforeTheRecord),
    JOURNEY_ROW(OthersMovedOn, AcceptedAndDisbandedAtOnce), JOURNEY_ROW(OthersMovedOn, BuyingAFightAfterMidnight),
    JOURNEY_ROW(OthersMovedOn, DonatingAfterMidnight),
    JOURNEY_ROW(OthersMovedOn, DonatingAfterMidnightWithEveryDonationUsed),
    JOURNEY_ROW(OthersMovedOn, DonatingAfterMidnightOnAClockAhead),
    JOURNEY_ROW(OthersMovedOn, DonatingAfterMidnightOnAClockBehind),
    JOURNEY_ROW(OthersMovedOn, WateringATreeThatOthersMadeRipen), JOURNEY_ROW(OthersMovedOn, RefusingADeviceAccount),
    JOURNEY_ROW(OthersMovedOn, ReconnectingAfterACutTheRealmDidNotSee),
    JOURNEY_ROW(OthersMovedOn, PausingOverTheStoresSheet), JOURNEY_ROW(OthersMovedOn, HandedTheLeadAfterStartingAgain),
    JOURNEY_ROW(OthersMovedOn, HandedTheLeadElsewhereWhileAway), JOURNEY_ROW(OthersMovedOn, HandedTheLeadWhileAway),
    JOURNEY_ROW(OthersMovedOn, MovedToAnotherAllianceWhileAway),
    JOURNEY_ROW(OthersMovedOn, ExpelledWhileAwayWithItsWindowsOpen),
    JOURNEY_ROW(OthersMovedOn, ExpelledWhileAwayInHisCity),
    JOURNEY_ROW(OthersMovedOn, MembersWindowOfOneWhoLeftWhileAway),
    JOURNEY_ROW(OthersMovedOn, MembersWindowOfOneWhoLeftAsTheLeadCame),
    JOURNEY_ROW(OthersMovedOn, LeavingByExpulsionOrDisbanding));

OTHERS_MOVED_ON_TABLE(
    OthersMovedOnInAlliancesAndFriends, JOURNEY_ROW(OthersMovedOn, ApplyingWhereTheRealmHasMovedOn),
    JOURNEY_ROW(OthersMovedOn, AcceptingWhereTheRealmHasMovedOn), JOURNEY_ROW(OthersMovedOn, NamingAPostAfterADemotion),
    JOURNEY_ROW(OthersMovedOn, AbdicatingAfterADemotion), JOURNEY_ROW(OthersMovedOn, DecliningAfterADemotion),
    JOURNEY_ROW(OthersMovedOn, ExpellingAMemberWhoLeft), JOURNEY_ROW(OthersMovedOn, HandingTheLeadToAMemberWhoLeft),
    JOURNEY_ROW(OthersMovedOn, NamingADeputyWhoLeft), JOURNEY_ROW(OthersMovedOn, ExpellingAfterADemotion),
    JOURNEY_ROW(OthersMovedOn, ExpellingAMemberJustMadeDeputy),
    JOURNEY_ROW(OthersMovedOn, PostChangedWithAMembersWindowOpen),
    JOURNEY_ROW(OthersMovedOn, HandedTheLeadWithTheMembersOpen),
    JOURNEY_ROW(OthersMovedOn, HandedTheLeadWithTheOldChiefsWindowOpen),
    JOURNEY_ROW(OthersMovedOn, PostRefusedAndTheMembersRefused),
    JOURNEY_ROW(OthersMovedOn, PostRefusedAndTheMembersNeverCome),
    JOURNEY_ROW(OthersMovedOn, PostRefusedAndTheMembersLostWithTheLink),
    JOURNEY_ROW(OthersMovedOn, AnotherPostSavedBeforeTheMembers),
    JOURNEY_ROW(OthersMovedOn, AnotherPostRefusedBeforeTheMembers), JOURNEY_ROW(OthersMovedOn, ExpellingAsHeIsExpelled),
    JOURNEY_ROW(OthersMovedOn, AcceptingAsHeIsExpelled), JOURNEY_ROW(OthersMovedOn, DecliningAsHeIsExpelled),
    JOURNEY_ROW(OthersMovedOn, WritingOnTheBoardAsHeIsExpelled),
    JOURNEY_ROW(OthersMovedOn, AnsweringFriendsWhoMovedOn));

// Whatever he did in his alliance, an expulsion that overtakes it is the only word.
OTHERS_MOVED_ON_TABLE(OthersMovedOnAsHeIsExpelled, JOURNEY_ROW(OthersMovedOn, NamingAPostAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, HandingTheLeadOnAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, RewritingTheIntroductionAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, DeletingABoardLineAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, DonatingToTheAllianceAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, DonatingToATechnologyAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, AskingAlliesForGoodsAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, ViewingAStageAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, AttackingAStageAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, BuyingATryAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, OpeningAStagesChestAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, AskingForTheEggAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, AskingForTheDonorsAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, LookingAtTheDonorsAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, DonatingToTheEggAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, AttackingTheDragonAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, AttackingTheDragonFromItsDeploymentAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, AttackingACaveAsHeIsExpelled),
                      JOURNEY_ROW(OthersMovedOn, DefendingACaveAsHeIsExpelled));

}  // namespace
}  // namespace ostrevan::test
