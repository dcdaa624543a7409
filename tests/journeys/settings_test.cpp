/*
 * Plays through the settings window and the dialogs around it as a player would, by tapping,
 * sliding and typing, and reads the outcome from toggles and labels, from the server's record and
 * from the client's own state. SettingsJourney adds the way in: OpenSettings goes through the city
 * menu and picks a tab, and IsChecked reads a switch. Each test logs in first, since the windows
 * are reached from inside the game.
 */
#include "foundation/common_data.h"
#include "foundation/sound_manager.h"
#include "foundation/windows/change_head_win.h"
#include "foundation/windows/change_name_win.h"
#include "foundation/windows/setting_bak_win.h"
#include "foundation/windows/setting_win.h"
#include "tests/support/journey.h"
#include "tests/support/test_services.h"

namespace ostrevan::test {
namespace {

constexpr auto kSettings = SettingWin::kPath;

class SettingsJourney : public Journey {
protected:
    void OpenSettings(std::string_view tab) {
        Tap("CityMenu", "setting_btn");
        Tap(kSettings, tab);
    }

    bool IsChecked(const Name& window, std::string_view id) { return Get<Toggle>(window, id).checked(); }
};

// The first visit changes the settings and the second, after LogInAgain, reads them back. A tap
// inverts a switch, so chk_Alert_On, seen on at first, must come back off. The music slider is the
// one slider moved, so ClickVolume shows that a volume nobody chose does not load as zero.
TEST_F(SettingsJourney, ChoicesSurviveARestartAndAnUntouchedVolumeStaysAudible) {
    EarlierVisit([this] {
        LogInAsVeteran();
        OpenSettings("setting_tab");
        EXPECT_TRUE(IsChecked(kSettings, "chk_Alert_On"));
        Slide(kSettings, "bg_music_slider", 0.25f);
        for (const char* id : {"chk_Alert_On", "hide_vip_switcher", "control_scout_switcher"}) Tap(kSettings, id);
    });
    LogInAgain();
    EXPECT_NEAR(SoundManager::MusicVolume(), 0.25, 0.05);
    EXPECT_GT(SoundManager::ClickVolume(), 0);
    OpenSettings("setting_tab");
    EXPECT_FALSE(IsChecked(kSettings, "chk_Alert_On"));
    EXPECT_TRUE(IsChecked(kSettings, "hide_vip_switcher"));
    EXPECT_FALSE(IsChecked(kSettings, "control_scout_switcher"));
    Picture("Setting/SettingWin-options");
}

TEST_F(SettingsJourney, ASwitchThatTheServerRefusesSpringsBack) {
    LogInAsVeteran();
    OpenSettings("setting_tab");
    // Refusals are queued by command, one for each switch, so both can be set up before the first
    // tap.
    server().RefuseNext(GAME_MSG::GAMECMD_SET_VIP_DISPLAY, -1);
    server().RefuseNext(GAME_MSG::GAMECMD_CLOSE_SELF_SCOUT_MAIL, -1);
    Tap(kSettings, "hide_vip_switcher");
    Acknowledge(MB_TEXT::REFUSED_NOW);
    Tap(kSettings, "control_scout_switcher");
    Acknowledge(MB_TEXT::REFUSED_NOW);
    EXPECT_FALSE(IsChecked(kSettings, "hide_vip_switcher"));
    EXPECT_TRUE(IsChecked(kSettings, "control_scout_switcher"));
    Tap(kSettings, "close_button");

    // This client has no button that leads to the older panel.
    SettingBakWin::FindOrLoad()->Call("RevealPanel");
    Tap(SettingBakWin::kPath, "show_vip_On");
    EXPECT_FALSE(server().Player().shows_vip);
    EXPECT_EQ(CommonData::player_online_info.ShowVip, 0);
}

TEST_F(SettingsJourney, HelpTermsAndCreditsCanBeRead) {
    LogInAsVeteran();
    OpenSettings("account_tab");
    EXPECT_FALSE(IsShown(kSettings, "redeem_btn"));
    Tap(kSettings, "term_btn");
    EXPECT_TRUE(Sees("Play fairly"));
    Tap(PrefabName::TermWin, "close_button");
    // The button that binds the account is called as the window it opens.
    const std::string bind = Text(kSettings, "register_btn");
    Tap(kSettings, "register_btn");
    EXPECT_EQ(Text(PrefabName::RegisterAccountWin, "window_title"), bind);
    Tap(PrefabName::RegisterAccountWin, "close_button");

    Tap(kSettings, "help_tab");
    TapText(kSettings, "Battles");
    EXPECT_THAT(Text(kSettings, "help_content"), testing::StartsWith("Each side fights"));
    Picture("Setting/SettingWin-help-page");
    Tap(kSettings, "help_back_btn");
    Tap(kSettings, "about_tab");
    Tap(kSettings, "wiki_btn");
    // ElementsAre takes exactly one entry, so the terms and help pages read before must not have
    // opened an address on the device.
    EXPECT_THAT(services().device.opened_urls, testing::ElementsAre(settings.wiki_page));
    Picture("Setting/SettingWin-about");
    Tap(kSettings, "close_button");

    SettingWin::OpenHelp(HelpTopic::OpenHelpBT);
    Settle();
    EXPECT_EQ(Text(kSettings, "help_title"), "Buried Treasure");
}

TEST_F(SettingsJourney, AGiftCodeIsGoodOnce) {
    constexpr auto kRedeem = PrefabName::RedeemWin;
    const auto redeem = [&](std::string_view code) {
        Type(kRedeem, "code_input", code);
        Tap(kRedeem, "redeem_btn");
    };
    // The redeem button depends on the edition: the help test, which leaves the edition alone,
    // finds it hidden on the same tab.
    settings.edition = APP_VERSION_TYPE::DRASKOL_VERSION;
    LogInAsVeteran();
    const uint32_t diamonds = CommonData::player_online_info.Diamond;
    OpenSettings("account_tab");
    Picture("Setting/SettingWin-account");
    Tap(kSettings, "redeem_btn");
    Tap(kRedeem, "redeem_btn");
    Acknowledge(MB_TEXT::REDEEM_NOT_NULL);
    // Twenty letters are typed and the request carries the first seventeen, A to Q. That it is
    // request 0 also shows that the empty code before it was stopped in the client.
    redeem("ABCDEFGHIJKLMNOPQRST");
    Acknowledge(MB_TEXT::REDEEM_INVALID);
    EXPECT_EQ(server().Requests<CTS_GAMECMD_USE_CARD_T>().at(0).szCard4, "ABCDEFGHIJKLMNOPQ");

    redeem("WELCOME");
    // A good code closes the dialog, which is why the second try has to open it again from the
    // settings. The refused codes before it left it open.
    EXPECT_FALSE(IsOpen(kRedeem));
    EXPECT_GT(CommonData::player_online_info.Diamond, diamonds);
    Tap(PrefabName::PromptWin, "collider");
    Tap(kSettings, "redeem_btn");
    redeem("WELCOME");
    Acknowledge(MB_TEXT::REDEEM_HAS_USED);
}

TEST_F(Journey, ANewNameIsCheckedBeforeItIsSentAndOnePortraitIsFramed) {
    LogInAsVeteran();
    ChangeNameWin::OpenWindow()->InitialCharData();
    Type(ChangeNameWin::kPath, "new_name_input", "Ann Lee");
    Tap(ChangeNameWin::kPath, "use_btn");
    Acknowledge(MB_TEXT::BAD_CHAR);
    // One letter more than the field holds: 33 are typed and 32 stay.
    Type(ChangeNameWin::kPath, "new_name_input", std::string(33, 'a'));
    EXPECT_EQ(Text(ChangeNameWin::kPath, "new_name_input"), std::string(32, 'a'));
    Tap(ChangeNameWin::kPath, "close_button");

    ChangeHeadWin::OpenWindow();
    // Two portraits are tapped in turn, because one tap alone could not show a frame left behind
    // on the earlier choice.
    Tap(ChangeHeadWin::kPath, "head6");
    Tap(ChangeHeadWin::kPath, "head3");
    EXPECT_EQ(Count(ChangeHeadWin::kPath, "SelectBg"), 1u);
    EXPECT_EQ(Get<PortraitPicker>(ChangeHeadWin::kPath, "portraits").selected(), 3u);
}

}  // namespace
}  // namespace ostrevan::test
