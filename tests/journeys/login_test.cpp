/*
 * Plays the way from the title screen to the main scene against a test realm: the table update and
 * version notices, the choice of server and address, registration, login and the creation of a
 * lord. A test sets up what the realm will serve or answer, calls Launch, and then taps through
 * the panels. EarlierVisit runs a whole session beforehand, so that the next launch finds the
 * saved account, tables and preferences it left. AnswerNextLogin replaces the realm's next answer
 * on the login channel, so it has to be called just before the step whose request should meet it.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "connection/loading_manager.h"
#include "connection/login/loading_win.h"
#include "connection/wire/digest.h"
#include "engine/scene.h"
#include "engine/services/assets.h"
#include "engine/services/files.h"
#include "foundation/common_data.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "realm/core/lord.h"
#include "realm/server/table_shelf.h"
#include "records/login_records.h"
#include "tables/table_store.h"
#include "tables/update/table_index.h"
#include "tests/support/journey.h"
#include "tests/support/test_services.h"

namespace ostrevan::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using LoginResult = QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T;
using AccountResult = QRN_LPGAMEPLAY_CLIENT_CREATEACCOUNT_RST_T;
using CharacterResult = QRN_LPGAMEPLAY_CLIENT_CREATECHAR_RST_T;

constexpr auto kTitle = "LoginManager";
constexpr auto kAccount = "Login/AccountPanel";
constexpr auto kRegister = "Login/CreateAccountPanel";
constexpr auto kCharacter = "Login/CreateCharPanel";
constexpr auto kServers = "Login/ServerListWin";
// The rows below must follow these eight columns in this order, an empty field included, since the
// table is split at tabs.
constexpr auto kServerTitles = "Name\tIP\tPort\tStatus\tPriority\tFull\tID\tIPV6\n";

class Login : public Journey {
protected:
    void ServeVersion(const std::string& version) {
        server().Shelf().Put("version", "AppID\tVersion\n1\t" + version + "\n");
    }

    // Every server is the realm. The first two share a priority.
    void ServeThreeServers() {
        // The status is shown right behind the name, and a lower priority number comes first, so
        // Coldharbour with 2 stands ahead of the two with 10. Brackwater is the one marked full.
        server().Shelf().Put("server_list", fmt::format("{1}"
                                                        "Ashmoor\t127.0.0.1\t{0}\t\t10\t0\t1\t::1\n"
                                                        "Brackwater\t127.0.0.1\t{0}\t(full)\t10\t1\t2\t::1\n"
                                                        "Coldharbour\t127.0.0.1\t{0}\t(new)\t2\t0\t3\t::1\n",
                                                        server().AccessPort(), kServerTitles));
    }

    // One server, the realm, at these two addresses.
    void ServeOneServerAt(std::string_view ipv4, std::string_view ipv6) {
        server().Shelf().Put("server_list", fmt::format("{}Ashmoor\t{}\t{}\t\t1\t0\t1\t{}\n", kServerTitles, ipv4,
                                                        server().AccessPort(), ipv6));
    }

    // A new edition of every table, which reads as the old one.
    void ServeNewTables() {
        for (const std::string& table : server().Shelf().Listed()) {
            // The added line break makes the text differ from the packaged one without changing a
            // row. Every call starts from the packaged text, so a second call serves the same
            // bytes as the first and no breaks pile up.
            server().Shelf().Put(table, Packaged()(table).value() + "\n");
        }
    }

    static TableSource Packaged() {
        return PackagedTables(std::filesystem::path(Assets().Locate("settings.conf").value()).parent_path());
    }

    void TypeAccount(std::string_view name, std::string_view password) {
        Type(kAccount, "account_input_name", name);
        Type(kAccount, "account_input_pass", password);
        Tap(kAccount, "account_login_btn");
    }

    void Register(std::string_view mail, std::string_view password, std::string_view repeated) {
        Type(kRegister, "manual_account", mail);
        Type(kRegister, "new_pass", password);
        Type(kRegister, "confirm_pass", repeated);
        Tap(kRegister, "register_btn");
    }
};

TEST_F(Login, ANewPlayerAcceptsTheTermsAndCreatesALord) {
    server().AddLord("Taken");
    Launch();
    EXPECT_EQ(Text(kTitle, "version_label"), "v1.0.0");
    PassTime(1s);
    Picture("Login/Title");
    Tap(kTitle, "inner_startbtn");
    Acknowledge(MB_TEXT::MUST_AGREE_TERM);
    EXPECT_EQ(CommonData::NowOpenUDID, "");

    Tap(kTitle, "term_check_box");
    Tap(kTitle, "inner_startbtn");
    EXPECT_NE(Text(kCharacter, "char_name"), "");
    Tap(kCharacter, "close_button");
    Tap(kTitle, "inner_startbtn");
    // The panel has been opened twice by now; heads added anew at each opening would make 16.
    EXPECT_EQ(Find(kCharacter, "head_obj").children().size(), 8u);

    const std::pair<const char*, MB_TEXT> refused[] = {
        {"", MB_TEXT::NAME_IS_NULL}, {"Two Words", MB_TEXT::BAD_CHAR}, {"Taken", MB_TEXT::CHAR_NAME_DUPLICATE}};
    for (const auto& [name, message] : refused) {
        Type(kCharacter, "char_name", name);
        Tap(kCharacter, "create_btn");
        Acknowledge(message);
    }
    // The field keeps no more than the name can hold: ten of these letters, and 32 of the Latin ones.
    Type(kCharacter, "char_name", "王王王王王王王王王王王");
    // Each of these letters takes 3 bytes in UTF-8. Ten make 30, and an eleventh would make 33 and
    // pass the 32 that a name holds, so the cut falls between whole letters.
    EXPECT_EQ(Text(kCharacter, "char_name"), "王王王王王王王王王王");
    Type(kCharacter, "char_name", std::string(60, 'a'));
    EXPECT_EQ(Text(kCharacter, "char_name"), std::string(32, 'a'));

    Tap(kCharacter, "head6");
    Tap(kCharacter, "change_name_btn");
    const std::string name = Text(kCharacter, "char_name");
    Tap(kCharacter, "create_btn");
    AwaitMainScene();
    EXPECT_EQ(server().Player().name, name);
    EXPECT_EQ(server().Player().portrait, 6u);
}

// Every refusal of a lord, an account or a login says why, one message for each result, and "other" for the rest.
// This edition has no platform plug-in, store or advertising service to speak of at a start: nobody could act on
// such lines.
TEST_F(Login, AStartLogsNothingOfThePlatformLayer) {
    testing::internal::CaptureStderr();
    LogInAsVeteran();
    const std::string logged = testing::internal::GetCapturedStderr();
    for (const char* line :
         {"null func", "init android play", "Tapjoy", "billingSupported", "queryInventorySucceeded"}) {
        EXPECT_THAT(logged, testing::Not(testing::HasSubstr(line)));
    }
}

TEST_F(Login, EachRefusalOfTheLoginChannelSaysWhy) {
    Launch();
    Tap(kTitle, "term_check_box");
    Tap(kTitle, "inner_startbtn");
    Tap(kCharacter, "close_button");
    using enum CharacterResult::enum_rst;
    for (const auto& [result, message] : {std::pair{QRN_CHAR_CREATE_RST_ALREADYEXISTCHAR, MB_TEXT::CHAR_NAME_DUPLICATE},
                                          {QRN_CHAR_CREATE_RST_WORLD_FULL, MB_TEXT::SERVER_IS_FULL},
                                          {QRN_CHAR_CREATE_RST_POSITION_DUP, MB_TEXT::SERVER_IS_FULL},
                                          {QRN_CHAR_CREATE_RST_DB_ERR, MB_TEXT::SERVER_CANNOT_SAVE},
                                          {static_cast<CharacterResult::enum_rst>(77), MB_TEXT::CREATE_CHAR_ERR}}) {
        SCOPED_TRACE(static_cast<int>(result));
        Tap(kTitle, "inner_startbtn");
        // Prepared only after the start button, because the start makes a login-channel request of
        // its own, which would take the answer meant for the new lord.
        server().AnswerNextLogin(CharacterResult{.nRst2 = result});
        Tap(kCharacter, "create_btn");
        Acknowledge(message);
        Tap(kCharacter, "close_button");
    }
    using enum AccountResult::enum_rst;
    for (const auto& [result, message] :
         {std::pair{QRN_ACCOUNT_CREATE_RST_DUP, MB_TEXT::ACCOUNT_NAME_EXISTS},
          {QRN_ACCOUNT_CREATE_RST_DEVICE_ID_EXISTS_IN_OTHER_GROUP, MB_TEXT::HAVE_ACCOUNT_IN_GAME},
          // A success that names no account is the server's fault.
          {QRN_ACCOUNT_CREATE_RST_OK, MB_TEXT::CREATE_ACCOUNT_ERR}}) {
        SCOPED_TRACE(static_cast<int>(result));
        // Without a saved name the start asks for a new account, which is the request that the
        // prepared answer meets.
        services().store.SetString("AccountName", "");
        server().AnswerNextLogin(AccountResult{.nRst2 = result});
        Tap(kTitle, "inner_startbtn");
        Acknowledge(message);
    }

    Tap(kTitle, "inner_startbtn");
    Tap(kCharacter, "create_btn");
    AwaitMainScene();
}

TEST_F(Login, EachRefusedLoginSaysWhy) {
    EarlierVisit([&] { LogInAsVeteran(); });
    Launch();
    using enum LoginResult::enum_rst;
    for (const auto& [result, message] : {std::pair{QRN_LOGIN_RST_ALREADYINTHIS, MB_TEXT::PLAYER_ALREADY_ONLINE},
                                          {QRN_LOGIN_RST_ALREADYINOTHER, MB_TEXT::PLAYER_ALREADY_ONLINE},
                                          {QRN_LOGIN_RST_DBERR, MB_TEXT::SERVER_CANNOT_SAVE},
                                          {static_cast<LoginResult::enum_rst>(77), MB_TEXT::LOGIN_ERR},
                                          {QRN_LOGIN_RST_BADPASS, MB_TEXT::PASS_WRONG}}) {
        SCOPED_TRACE(static_cast<int>(result));
        // The account saved by the earlier visit lets the start button log in at once. Each round
        // needs a fresh login request, so a refusal must leave both the button and the account
        // usable.
        server().AnswerNextLogin(LoginResult{.nRst2 = result});
        Tap(kTitle, "inner_startbtn");
        Acknowledge(message);
    }
}

TEST_F(Login, ASecondLaunchReturnsToTheSameLord) {
    EarlierVisit([&] { LogInAsVeteran(); });
    Launch();
    EXPECT_FALSE(IsShown(kTitle, "inner_account_btn"));
    LogInAgain();
    EXPECT_EQ(server().Player().name, kLordName);
}

TEST_F(Login, ASavedAccountThatIsRefusedBringsTheAccountButtonBack) {
    EarlierVisit([&] { LogInAsVeteran(); });
    server().AnswerNextLogin(LoginResult{.nRst2 = LoginResult::enum_rst::QRN_LOGIN_RST_BADACCOUNT});
    Launch();
    Tap(kTitle, "inner_startbtn");
    Acknowledge(MB_TEXT::NO_ACCOUNT);
    // The button is hidden while an account is saved. Once the server disowns that account, the
    // player needs it to name another.
    EXPECT_TRUE(IsShown(kTitle, "inner_account_btn"));
}

// A server may send a login-channel result at any moment. One that nothing asked for changes nothing.
TEST_F(Login, ResultsThatWereNotAskedForAreDropped) {
    LogInAsVeteran();
    const std::string account = services().store.GetString("AccountName");
    const std::string digest = services().credentials.Get("AccountPass");
    // Empty values would make the comparisons below pass for nothing.
    ASSERT_NE(account, "");
    const size_t requests = server().RawRequests(GAME_MSG::GAMECMD_GET_CHAR_ATB).size();

    // Four results that would change something if believed: a new account name, a refused lord's
    // name, a login under another account and a move to server group 2. No request is waiting for
    // them, so the saved account, the password digest and the count of character requests must
    // stay as they were.
    server().SendRecord(
        AccountResult{.nRst2 = AccountResult::enum_rst::QRN_ACCOUNT_CREATE_RST_OK, .szAccount4 = "intruder@evil"});
    server().SendRecord(CharacterResult{.nRst2 = CharacterResult::enum_rst::QRN_CHAR_CREATE_RST_NAMEDUP});
    server().SendRecord(LoginResult{.nRst2 = LoginResult::enum_rst::QRN_LOGIN_RST_SUCCEED,
                                    .szAccount6 = "intruder@evil",
                                    .szPass8 = MD5::CalcMD5String("evil")});
    server().SendRecord(LoginResult{.nRst2 = LoginResult::enum_rst::QRN_LOGIN_RST_GROUP_ERR, .nRealGroupID9 = 2});
    Settle();
    EXPECT_EQ(services().store.GetString("AccountName"), account);
    EXPECT_EQ(services().credentials.Get("AccountPass"), digest);
    EXPECT_EQ(CommonData::player_online_info.AccountName, account);
    EXPECT_EQ(server().RawRequests(GAME_MSG::GAMECMD_GET_CHAR_ATB).size(), requests) << "nothing was asked again";

    // The broken link puts the saved login to use: the client comes back with its own account and
    // asks for the character exactly once more.
    server().DropLinks();
    Settle();
    EXPECT_TRUE(server().Player().IsOnline()) << "the reconnect logs in as before";
    EXPECT_EQ(server().RawRequests(GAME_MSG::GAMECMD_GET_CHAR_ATB).size(), requests + 1);
}

// What is saved is the account that the login carried, whatever the server's answer names.
TEST_F(Login, ALoginSavesTheAccountThatItAskedFor) {
    EarlierVisit([&] { LogInAsVeteran(); });
    Launch();
    const std::string account = services().store.GetString("AccountName");
    const std::string digest = services().credentials.Get("AccountPass");
    server().AnswerNextLogin(LoginResult{.nRst2 = LoginResult::enum_rst::QRN_LOGIN_RST_SUCCEED,
                                         .szAccount6 = "intruder@evil",
                                         .szPass8 = MD5::CalcMD5String("evil")});
    Tap(kTitle, "inner_startbtn");
    WaitUntil([] { return CurrentScene() == "mainscene"; });
    EXPECT_EQ(services().store.GetString("AccountName"), account);
    EXPECT_EQ(services().credentials.Get("AccountPass"), digest);
    EXPECT_EQ(CommonData::player_online_info.AccountName, account);
}

// The list's IPv6 column holds an IPv4 address here, which serves to tell the two columns apart:
// IPV6NET being true means that the second one led to the realm, after nothing answered at
// 127.0.0.2.
TEST_F(Login, AFailedConnectTriesTheOtherAddressFamily) {
    // The realm listens only on the address that is listed second.
    ServeOneServerAt("127.0.0.2", "127.0.0.1");
    LogInAsNewLord();
    EXPECT_TRUE(CommonData::IPV6NET);
}

TEST_F(Login, AnIPv6NetworkIsTriedThroughTheIPv6AddressFirst) {
    settings.probe_host = "::1";
    // The other address is no address at all: trying it would end the login at once.
    ServeOneServerAt("nowhere", "127.0.0.1");
    LogInAsNewLord();
    EXPECT_TRUE(CommonData::IPV6NET);
}

// The probe for an IPv6 network is a look-up out on the internet, which is not made for a realm on this machine.
TEST_F(Login, ALocalRealmIsJoinedWithoutAnyLookUp) {
    settings.probe_host = "probe.ipv6.test";
    // Its answer would lead to the address that is no address at all.
    ServeOneServerAt("127.0.0.1", "nowhere");
    LogInAsNewLord();
    EXPECT_THAT(services().sockets.looked_up, testing::IsEmpty());
    EXPECT_FALSE(CommonData::IPV6NET);
}

// A look-up that never answers does not hold up the login, which tries the family it already has.
TEST_F(Login, TheLoginNeverWaitsForTheNetworkProbe) {
    settings.probe_host = "probe.silent.test";
    // 2001:db8::1 is from the range reserved for documentation, where no host answers, so the
    // login can only succeed through the IPv4 column.
    ServeOneServerAt("127.0.0.1", "2001:db8::1");
    LogInAsNewLord();
    EXPECT_THAT(services().sockets.looked_up, ElementsAre("probe.silent.test"));
    EXPECT_FALSE(CommonData::IPV6NET);
}

TEST_F(Login, AnInnerBuildSkipsTheVersionCheckAndTheRegistrationForm) {
    settings.store_kind = VERSION_TYPE::VERSION_INNER;
    // In an ordinary build this version brings up the window for an outdated client. Here the
    // account button can be tapped at once, and the register button leads to the character panel
    // without asking for a mail address.
    ServeVersion("2.0");
    Launch();
    Tap(kTitle, "inner_account_btn");
    Tap(kAccount, "account_register_btn");
    EXPECT_TRUE(IsOpen(kCharacter));
}

TEST_F(Login, ABrokenTableStopsTheStartAndIsNamedUntilTheServiceMendsIt) {
    const auto packaged = Assets().Read("MB/Update/cmndef.txt");
    server().Shelf().Put("cmndef", "Id\tValue\tNote\none\t2\tthree\n");
    Launch();
    EXPECT_THAT(Text(kTitle, "trouble_label"), HasSubstr("cmndef"));
    EXPECT_FALSE(IsShown(kTitle, "inner_startbtn"));

    // Nothing has been mended yet, so this retry must fail again with the same table named. Only
    // the retry after the good table is served may bring the start button.
    Tap(kTitle, "retry_btn");
    EXPECT_THAT(Text(kTitle, "trouble_label"), HasSubstr("cmndef"));
    ASSERT_TRUE(packaged);
    server().Shelf().Put("cmndef", *packaged);
    Tap(kTitle, "retry_btn");
    EXPECT_TRUE(IsShown(kTitle, "inner_startbtn"));
}

TEST_F(Login, AMailAccountIsRegisteredAndThenNeedsItsPassword) {
    Launch();
    Tap(kTitle, "inner_account_btn");
    Tap(kAccount, "account_register_btn");
    // Each try mends one fault, which shows the order of the checks: first the address, then the
    // repeated password, then the terms. Only with all three in order is the account made, and the
    // character panel follows.
    Register("nobody", "secret1", "secret1");
    Acknowledge(MB_TEXT::MAIL_ADDRESS_WRONG);
    Register("ann@example.com", "secret1", "secret2");
    Acknowledge(MB_TEXT::PASS_NOT_SAME);
    Register("ann@example.com", "secret1", "secret1");
    Acknowledge(MB_TEXT::MUST_AGREE_TERM);
    Tap(kRegister, "term_check_box");
    Tap(kRegister, "register_btn");
    Tap(kCharacter, "close_button");

    Tap(kTitle, "inner_account_btn");
    TypeAccount("", "secret1");
    Acknowledge(MB_TEXT::ACCOUNT_EMPUTY);
    TypeAccount("bob@example.com", "secret1");
    Acknowledge(MB_TEXT::NO_ACCOUNT);
    TypeAccount("ann@example.com", "secret2");
    Acknowledge(MB_TEXT::PASS_WRONG);
    TypeAccount("ann@example.com", "secret1");
    Tap(kCharacter, "create_btn");
    AwaitMainScene();

    const std::string digest = MD5::CalcMD5String("secret1");
    EXPECT_EQ(services().credentials.Get("AccountPass"), digest);
    EXPECT_THAT(services().files.Read("preferences").value(), Not(HasSubstr(digest)));
}

// Where no keyring answers, the password is not kept, so each login asks for it; the first one says why.
TEST_F(Login, WithoutAKeyringThePasswordIsAskedForAtEachLogin) {
    TestKeyring::answers = false;
    const std::string digest = MD5::CalcMD5String("secret1");
    // Looks through the regular files whose path contains /client, so that what the realm keeps
    // beside them is left out. A file that cannot be read counts as empty.
    const auto nothing_holds_the_digest = [&] {
        for (const auto& file : std::filesystem::recursive_directory_iterator(directory())) {
            if (!file.is_regular_file() || file.path().string().find("/client") == std::string::npos) continue;
            EXPECT_THAT(ReadWholeFile(file.path().string()).value_or(""), Not(HasSubstr(digest))) << file.path();
        }
    };
    // The argument says whether the notice about the keyring is due. It comes at the first start
    // that misses the password and not at the next, so having been told must outlast the launch.
    // The account name is filled in both times; only the password has to be typed.
    const auto start = [&](bool told) {
        Launch();
        Tap(kTitle, "inner_startbtn");
        if (told) {
            EXPECT_THAT(Text(PrefabName::PopWarnWin, "pop_text"), HasSubstr("no keyring"));
            Picture("Login/NoKeyring");
            Tap(PrefabName::PopWarnWin, "Button");
        }
        EXPECT_FALSE(IsOpen(PrefabName::PopWarnWin));
        EXPECT_EQ(Text(kAccount, "account_input_name"), "ann@example.com");
        Type(kAccount, "account_input_pass", "secret1");
        Tap(kAccount, "account_login_btn");
        AwaitMainScene();
        nothing_holds_the_digest();
    };
    EarlierVisit([&] {
        Launch();
        Tap(kTitle, "inner_account_btn");
        Tap(kAccount, "account_register_btn");
        Tap(kRegister, "term_check_box");
        Register("ann@example.com", "secret1", "secret1");
        Tap(kCharacter, "create_btn");
        AwaitMainScene();
        nothing_holds_the_digest();
    });
    EarlierVisit([&] { start(true); });
    start(false);
}

// A device account's password is the empty one, which is no secret: it logs in as before.
TEST_F(Login, WithoutAKeyringADeviceAccountStillLogsInAtOnce) {
    TestKeyring::answers = false;
    EarlierVisit([&] { LogInAsVeteran(); });
    LogInAgain();
    EXPECT_EQ(server().Player().name, kLordName);
}

// Leaves an unknown account in one panel and an unfinished registration in the other. The start
// button must use neither and make a device account, whose name has no @ in it.
TEST_F(Login, AbandonedAttemptsLeaveNothingBehindForTheStartButton) {
    Launch();
    Tap(kTitle, "inner_account_btn");
    TypeAccount("bob@example.com", "secret1");
    Acknowledge(MB_TEXT::NO_ACCOUNT);
    Tap(kAccount, "account_register_btn");
    Register("ann@example.com", "secret1", "secret1");
    Acknowledge(MB_TEXT::MUST_AGREE_TERM);
    CloseWindows();

    LogInAsNewLord();
    EXPECT_THAT(CommonData::player_online_info.AccountName, Not(HasSubstr("@")));
}

TEST_F(Login, ServersAreListedByPriorityAndAFullOneIsRefused) {
    ServeThreeServers();
    Launch();
    EXPECT_EQ(Text(kTitle, "server_name_label"), "Coldharbour(new)");
    Tap(kTitle, "server_btn");
    EXPECT_THAT(Texts(kServers, "server_list_grid"), ElementsAre("Coldharbour(new)", "Ashmoor", "Brackwater(full)"));
    // The tie at priority 10 was settled by the order in the table, which makes Brackwater, the
    // full one, the third row. Its refusal must also leave no loading display behind.
    Tap(kServers, "head3");
    Tap(kTitle, "term_check_box");
    Tap(kTitle, "inner_startbtn");
    Acknowledge(MB_TEXT::SERVER_IS_FULL);
    EXPECT_FALSE(LoadingManager::instance().IsShown());
}

TEST_F(Login, AnAccountOfAnotherServerIsFollowedThere) {
    EarlierVisit([&] { LogInAsVeteran(); });
    ServeThreeServers();
    // Only the first login gets this answer, which points to server ID 1, Ashmoor in the list. All
    // three servers are the same realm, so the login there succeeds, and the saved server name is
    // what tells them apart.
    server().AnswerNextLogin(LoginResult{.nRst2 = LoginResult::enum_rst::QRN_LOGIN_RST_GROUP_ERR, .nRealGroupID9 = 1});
    LogInAgain();
    EXPECT_EQ(services().store.GetString("ServerName"), "Ashmoor");
}

TEST_F(Login, AServerThatIsDownIsReportedOnceAndCanBeTriedAgain) {
    Launch();
    server().Kill();
    Tap(kTitle, "term_check_box");
    Tap(kTitle, "inner_startbtn");
    Tap("NetErrWin", "reconnect_btn");
    // A request still waiting from the failed attempts could run into its time limit here and
    // report the same trouble a second time.
    PassTime(35s);
    EXPECT_FALSE(Sees(ostrevan::Text(MB_TEXT::NET_REQ_TIMEOUT)));

    server().Restart();
    Tap(kTitle, "inner_startbtn");
    EXPECT_TRUE(IsOpen(kCharacter));
}

TEST_F(Login, AFailedUpdateCanBeTriedAgain) {
    server().Kill();
    Launch();
    EXPECT_FALSE(IsShown(kTitle, "inner_startbtn"));
    Picture("Login/TitleOffline");
    server().Restart();
    Tap(kTitle, "retry_btn");
    EXPECT_TRUE(IsShown(kTitle, "inner_startbtn"));
}

// A journey's downloads finish between two frames, so the bar is held up by hand to be looked at.
TEST_F(Login, TheUpdateShowsItsProgress) {
    server().Kill();
    Launch();
    // 30 of 120 is 0.25, which a float holds exactly, so plain equality is enough.
    Get<LoadingWin>(kTitle, "loading_win").ShowProgress(30, 120);
    Settle();
    EXPECT_EQ(Get<ProgressBar>(kTitle, "progress_bar").value(), 0.25f);
    Picture("Login/TitleUpdating");
}

TEST_F(Login, TheUpdateServiceCanTurnPlayersAway) {
    server().Shelf().Override("router", "msg,The realm sleeps until noon.");
    Launch();
    EXPECT_EQ(Text("QuitWin", "pop_text"), "The realm sleeps until noon.");
    Tap("QuitWin", "quit_btn");
    EXPECT_TRUE(services().device.quit_wanted());
}

TEST_F(Login, AnOutdatedClientCannotLogInEvenPastItsNotice) {
    // The client is at 1.0.0, and a higher first number makes it outdated. The player is sent to a
    // page for the new version, and putting the notice off does not bring the start button.
    ServeVersion("2.0");
    Launch();
    Tap("RenewVersionWin", "update_btn");
    EXPECT_EQ(services().device.opened_urls.size(), 1u);
    Tap("RenewVersionWin", "later_btn");
    EXPECT_FALSE(IsShown(kTitle, "inner_startbtn"));
}

TEST_F(Login, AClientAheadOfTheServersCanOnlyQuit) {
    ServeVersion("0.9");
    Launch();
    Tap("MaintainWin", "quit_btn");
    EXPECT_TRUE(services().device.quit_wanted());
}

TEST_F(Login, ANewMinorVersionMayWait) {
    ServeVersion("1.1");
    Launch();
    Tap("RenewLittleVersionWin", "later_btn");
    Tap(kTitle, "term_btn");
    EXPECT_TRUE(IsOpen("Setting/TermWin"));
}

TEST_F(Login, AReplacedApplicationStillPlays) {
    // Also a higher first number, but 100 calls up RenewAppWin and not the window that 2.0 does,
    // and once it is put off the player can log in.
    ServeVersion("100.0");
    Launch();
    Tap("RenewAppWin", "later_btn");
    LogInAsNewLord();
}

// The system kills the game three times while it fetches a new edition of the tables, each time after as many tables
// as the dice say.
TEST_F(Login, AnUpdateCutShortByKillsIsFinishedAtTheNextStart) {
    EarlierVisit([&] { LogInAsVeteran(); });
    Files client(directory() + "/client");
    const auto download_list = [&] { return client.Read("tables/download.txt").value_or(""); };
    // The fixed seed gives the same numbers in every run, so a failure can be tried again, though
    // the moment of each kill still depends on the machine's speed.
    std::mt19937 dice(1);
    for (int kill = 0; kill < 3; ++kill) {
        const std::string before = download_list();
        // Between 1 and 20 tables, then up to 2,999 microseconds more, so that a kill can also
        // fall in the middle of writing a file.
        const auto tables = static_cast<std::ptrdiff_t>(1 + dice() % 20);
        const auto delay = std::chrono::microseconds(dice() % 3000);
        std::optional<std::chrono::steady_clock::time_point> due;
        // Says when the visit is to be cut. A list equal to the one the last visit left does not
        // count, as this visit has not yet changed it. With tables at 3, the title and three
        // entries make four line breaks, the first number above 3. The delay then starts once and
        // is not moved by later calls.
        const auto cut = [&] {
            const std::string now = download_list();
            // Its first line is a title.
            if (!due && now != before && std::ranges::count(now, '\n') > tables) {
                due = std::chrono::steady_clock::now() + delay;
            }
            return due && std::chrono::steady_clock::now() >= *due;
        };
        EarlierVisit(
            [&] {
                ServeNewTables();
                Launch();
            },
            cut);
    }

    // Serves the same bytes as the visits that were cut, so tables that arrived in full before a
    // kill are still current and need no second fetch.
    ServeNewTables();
    LogInAgain();
    const std::vector<std::string> fetched = server().Shelf().TakeFetched();
    const TableIndex index = ParseTableIndex(Packaged()("index_list").value()).value();
    std::ptrdiff_t fetched_tables = 0;
    for (const UpdateEntryData& table : index) {
        const auto times = std::ranges::count(fetched, table.filePath);
        EXPECT_LE(times, 1) << table.fileName;
        fetched_tables += times;
        // Compared for every table in the index, fetched now or earlier, so a file left
        // half-written by a kill and taken as finished would show here.
        EXPECT_EQ(client.Read("tables/" + table.fileName), server().Shelf().Fetch(table.filePath)) << table.fileName;
    }
    EXPECT_LT(fetched_tables, std::ssize(index)) << "what came before the kills was fetched again";
}

}  // namespace
}  // namespace ostrevan::test
