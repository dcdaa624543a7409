/*
 * Plays the account windows against a scripted server, from typing in the fields to the stored
 * password. The fixture's helpers fill in and send a form, and a test then acknowledges the
 * message that the reply brings up. The same field names serve several windows, so each helper
 * takes the window to type in. Passwords are compared as MD5 digests, the form in which they are
 * sent and kept.
 */
#include "connection/account/account_manage_win.h"
#include "connection/account/modify_pass_win.h"
#include "connection/account/register_account_win.h"
#include "connection/loading_manager.h"
#include "connection/wire/digest.h"
#include "foundation/common_data.h"
#include "tests/support/journey.h"
#include "tests/support/test_services.h"

namespace ostrevan::test {
namespace {

constexpr auto kBind = RegisterAccountWin::kPath;
constexpr auto kChange = ModifyPassWin::kPath;
constexpr auto kManage = AccountManageWin::kPath;

class Account : public Journey {
protected:
    void TypeNewPassword(const char* window, std::string_view password) {
        Type(window, "new_pass", password);
        Type(window, "confirm_pass", password);
    }

    void Bind(const char* window) {
        Type(window, "account_mail", "ann@example.com");
        TypeNewPassword(window, "secret1");
        Tap(window, "register_btn");
    }

    void Change(const char* window, std::string_view from, std::string_view to) {
        Type(window, "old_pass", from);
        TypeNewPassword(window, to);
        Tap(window, "modify_pass_btn");
    }
};

TEST_F(Account, AMailAddressIsBoundAndItsNewPasswordLogsIn) {
    // The visit ends before the second login, so that login has only what was stored to work with.
    EarlierVisit([&] {
        LogInAsVeteran();
        RegisterAccountWin::OpenWindow();
        // Set before the form is sent, because it applies to the next request of this kind.
        server().RefuseNext(GAME_MSG::GAMECMD_REGISTER_ACCOUNT, STC_GAMECMD_REGISTER_ACCOUNT_T::enum_rst::RST_NAME_DUP);
        Bind(kBind);
        Acknowledge(MB_TEXT::THE_MAIL_REGISTERED);
        // Sends again without typing, which works only if the refusal left the fields filled.
        Tap(kBind, "register_btn");
        Acknowledge(MB_TEXT::REGISTER_MAIL_ACCOUNT_OK);
        EXPECT_FALSE(IsOpen(kBind));

        ModifyPassWin::OpenWindow();
        Change(kChange, "wrong11", "secret2");
        Acknowledge(MB_TEXT::OLD_PASS_WRONG);
        Change(kChange, "secret1", "secret2");
        Acknowledge(MB_TEXT::MODIFY_PASS_OK);
    });
    LogInAgain();
    EXPECT_EQ(CommonData::player_online_info.AccountName, "ann@example.com");
    EXPECT_EQ(CommonData::player_online_info.AccountPass, MD5::CalcMD5String("secret2"));
}

TEST_F(Account, OnlyTheWindowThatAskedTakesTheReply) {
    LogInAsVeteran();
    RegisterAccountWin::OpenWindow();
    Type(kBind, "account_mail", "ann@example.com");
    // This password stays in the open window but is never sent. If that window took the other's
    // reply, it could be stored or the window closed.
    TypeNewPassword(kBind, "unsent1");
    ModifyPassWin::OpenWindow();
    // The answer to a password change arrives under the same command as a registration, so the
    // command alone can't tell which window asked.
    server().AnswerNext(GAME_MSG::GAMECMD_REGISTER_ACCOUNT, STC_GAMECMD_REGISTER_ACCOUNT_T{});
    Change(kChange, "secret1", "secret2");
    Acknowledge(MB_TEXT::MODIFY_PASS_OK);
    EXPECT_EQ(services().credentials.Get("AccountPass"), MD5::CalcMD5String("secret2"));
    EXPECT_TRUE(IsOpen(kBind));
}

TEST_F(Account, AFieldLeftWithAnUnusablePasswordIsEmptied) {
    LogInAsVeteran();
    RegisterAccountWin::OpenWindow();
    Type(kBind, "new_pass", "no spaces");
    // Tapping the next field takes the focus from the first, and leaving it is what sets off the
    // check.
    Tap(kBind, "confirm_pass");
    Acknowledge(MB_TEXT::PASS_ISONLY_NUM_LETTER);
    EXPECT_EQ(Get<Input>(kBind, "new_pass").text(), "");
}

TEST_F(Account, TheOlderWindowSpeaksTheOlderRequests) {
    LogInAsVeteran();
    // With no mail bound yet, the window offers registration and hides the old password field.
    AccountManageWin::FindOrLoad()->RevealPanel();
    EXPECT_FALSE(IsShown(kManage, "old_pass"));
    Bind(kManage);
    const auto sent = server().Requests<CTSCMD::CTS_GAMECMD_OPERATE_REGISTER_ACCOUNT_T>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].szPass6, MD5::CalcMD5String("secret1"));
    // The reply must also take down the loading screen.
    EXPECT_FALSE(LoadingManager::instance().IsShown());
    Tap(kManage, "close_button");

    // The account is now bound, but to a different device. The window is revealed again so that it
    // takes up this state and offers the button for binding this one.
    CommonData::player_online_info.BindMail = 1;
    CommonData::AccountBandMac = "another device";
    AccountManageWin::FindOrLoad()->RevealPanel();
    Tap(kManage, "band_btn");
    EXPECT_EQ(server().Requests<CTSCMD::CTS_GAMECMD_OPERATE_BIND_DEVICE_T>().at(0).szMAC4, CommonData::NowOpenUDID);
}

}  // namespace
}  // namespace ostrevan::test
