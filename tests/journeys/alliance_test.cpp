/*
 * Plays through a lord's life in an alliance: applying, founding, commenting, donating, opening
 * gifts, ruling over members, fighting instance stages and leaving. The journeys tap the client's
 * windows by prefab and widget name, then compare what those windows show with what the realm
 * behind server() holds. Other lords act on that realm directly, through Act, Announce or Admit,
 * and the client learns of it by message, so time has to pass or Settle has to run before such a
 * change is checked. One plain test, of the order of members, needs no client.
 */
#include "alliance/guild_bonus.h"
#include "alliance/guild_manager.h"
#include "alliance/instance/guild_instance_manager.h"
#include "alliance/membership/guild_abdicate_win.h"
#include "engine/ui/toggle.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "items/items_manager.h"
#include "realm/core/deeds.h"
#include "realm/fights.h"
#include "records/guild_instance_records.h"
#include "records/march_records.h"
#include "tables/alliance_tables.h"
#include "tables/item_tables.h"
#include "tables/reward_text.h"
#include "tests/support/alliance_journey.h"

namespace ostrevan::test {
namespace {

using namespace PrefabName;

// The steps lean on one another: the gift needs membership, and the expulsion at the end can only
// show a lost bonus because the donations before it have earned one.
TEST_F(AllianceJourney, ALordAppliesWritesDonatesOpensAGiftAndIsExpelled) {
    LogInAsVeteran();
    Tap("CityMenu", "alliance_btn");
    TapBeside(GuildCreateWin, "DawnWardens", "detail_btn");
    Tap(GuildCardWin, "operate_btn");
    // Applying is not yet joining. The pause gives the alliance time to take the lord in, and the
    // next visit through the city menu opens the members' hall instead of the list of alliances.
    PassTime(10s);
    CloseWindows();
    // The gift opened below comes from a fellow member's purchase of diamonds, so one has to be
    // announced before the gift window has anything to open.
    server().LordNamed("AldricStone").Announce(realm::DiamondsBought{500, true});
    Tap("CityMenu", "alliance_btn");
    // A plain member has no say over applicants, so their button is hidden from him; the founder
    // and the chief in later journeys do tap it.
    EXPECT_FALSE(IsShown(GuildInfoWin, "apply_btn"));
    Tap(GuildInfoWin, "gift_btn");
    Tap(GuildGiftWin, "open_btn");
    Tap(GuildGiftWin, "got_item");
    Tap(GuildGiftWin, "close_button");
    // The one gift has been opened, so nothing is left for the icon to call attention to.
    EXPECT_FALSE(IsShown(GuildInfoWin, "gift_prompt_icon"));
    Tap(GuildInfoWin, "war_btn");
    Tap(GuildWarSituationWin, "close_button");
    Tap(GuildInfoWin, "comment_btn");
    Tap(GuildCommentWin, "write_btn");
    // The board counts as the realm does: 513 emoji are 1026 units, two more than it keeps.
    std::string emoji;
    // In UTF-16 such an emoji takes a surrogate pair. A count of characters would see 513 here,
    // well under the limit of 1024, and let the text through.
    for (int i = 0; i < 513; ++i) emoji += "😀";
    Type(GuildWriteCommentWin, "content_input", emoji);
    Tap(GuildWriteCommentWin, "send_btn");
    Acknowledge(MB_TEXT::CONTENT_TOO_LONG);
    // The client must turn the text down by itself: the notice alone would not show whether a
    // request had gone out as well.
    EXPECT_TRUE(server().Requests<CTS_GAMECMD_ADD_GUILD_COMMENT_T>().empty());
    Type(GuildWriteCommentWin, "content_input", "Hail!");
    Tap(GuildWriteCommentWin, "send_btn");
    // The newest comment stands first, so this one is item00 now and the Hebrew one written next
    // takes that place from it.
    EXPECT_EQ(Text(GuildCommentWin, "item00/content"), "Hail!");
    // A Hebrew comment stands from the right of its row.
    Tap(GuildCommentWin, "write_btn");
    // The number inside the sentence reads left to right while the words around it read right to
    // left, so one comment covers mixed directions too.
    Type(GuildWriteCommentWin, "content_input", "שלום לכולם, 12 חיילים");
    Tap(GuildWriteCommentWin, "send_btn");
    EXPECT_EQ(Text(GuildCommentWin, "item00/content"), "שלום לכולם, 12 חיילים");
    // Compares the drawn text with the label's own box, allowing one unit of slack. Text laid out
    // from the left would end well short of the right edge.
    EXPECT_GT(Get<Label>(GuildCommentWin, "item00/content").TextRect().max.x,
              Find(GuildCommentWin, "item00/content").LocalRect().max.x - 1);
    Picture("Guild/GuildCommentWin-scripts");
    Tap(GuildCommentWin, "close_button");
    // Stays on until KeepOwnBooks(false) below, so that the wallet check between the two covers
    // the donation of resources and those of diamonds alike.
    KeepOwnBooks();
    Tap(GuildInfoWin, "donate_btn");
    Tap(GuildDonateWin, "help_btn");
    Tap(DonationIntroWin, "close_button");
    Tap(GuildDonateWin, "guild_tech_grid/item01/tech_icon");
    Tap(DonateTechIntroWin, "close_button");
    Tap(GuildDonateWin, "guild_tech_grid/item00/donate_btn");
    Tap(GuildDonateWin, "select_res_grid/item03/donate_btn");
    TapAt({0, 0});
    // The expected icon is looked up in the item table, so a new picture for the medal does not
    // break this check, while a wrong item in the row does.
    EXPECT_EQ(Get<Sprite>(GuildDonateWin, "select_res_grid/item00/medal_icon").sprite(),
              ZelCmn::GetItemInfo(ItemExcelID::MEDAL).IconName);
    EXPECT_EQ(Text(GuildDonateWin, "select_res_grid/item00/medal_label"), "+5");
    EXPECT_EQ(Text(GuildDonateWin, "select_res_grid/item03/medal_label"), "+10");
    // The medals stand in one column, whatever the width of their counts.
    EXPECT_NEAR(Find(GuildDonateWin, "select_res_grid/item00/medal_icon").WorldRect().min.x,
                Find(GuildDonateWin, "select_res_grid/item03/medal_icon").WorldRect().min.x, 0.5f);
    Picture("Guild/DonateResources");
    Tap(GuildDonateWin, "back_btn");
    // The donation was made in the resource grid, but its effect is read on item00 of the
    // technology grid, the row from which that grid was opened.
    EXPECT_EQ(Text(GuildDonateWin, "guild_tech_grid/item00/tech_dev_label"), "10/500");
    Tap(GuildDonateWin, "guild_tech_grid/item01/donate_btn");
    // Donates until the attack bonus appears, at most eight times. The bound keeps a bonus that
    // never comes from looping for good; the check after the loop then reports it.
    for (int times = 0; times < 8 && ZelCmn::CalcGuildTechAdd(PropertyType::ATK) == 0; ++times) {
        Tap(GuildDonateWin, "select_res_grid/item00/diamond_donate_btn");
        TapAt({0, 0});
    }
    EXPECT_GT(ZelCmn::CalcGuildTechAdd(PropertyType::ATK), 0);
    ExpectWalletAsInRealm();
    KeepOwnBooks(false);
    PassTime(2h);
    // Another lord expels the player on the realm, without a tap in the client. Settle has to
    // bring the news over before the windows and lists are looked at.
    server().Act(server().LordNamed("AldricStone"),
                 CTS_GAMECMD_EXPEL_GUILD_MEMBER_T{.nMemberID3 = server().Player().id});
    Settle();
    EXPECT_FALSE(IsOpen(GuildInfoWin));
    // The client has to forget the alliance's data together with the membership. A bonus kept here
    // would go on strengthening the troops of a lord who has no alliance.
    EXPECT_TRUE(GuildManager::instance().member_list.empty());
    EXPECT_EQ(ZelCmn::CalcGuildTechAdd(PropertyType::ATK), 0);
}

TEST_F(AllianceJourney, AnAllianceTappedWithoutALinkLeavesNoWindowToOpenLater) {
    LogInAsVeteran();
    // With the link cut, the tap can only end in NET_ERR. What must not stay behind is the wish to
    // open the window: joining later brings alliance data to the client, and a leftover wish would
    // then open GuildInfoWin unasked.
    CutLink();
    Tap("CityMenu", "alliance_btn");
    Acknowledge(MB_TEXT::NET_ERR);
    JoinAlliance();
    EXPECT_FALSE(IsOpen(GuildInfoWin));
    Tap("CityMenu", "alliance_btn");
    EXPECT_TRUE(IsOpen(GuildInfoWin));
    // The same button leads to two windows, and a lord who has meanwhile joined must get the hall
    // and not the page for founding or finding an alliance.
    EXPECT_FALSE(IsOpen(GuildCreateWin));
}

TEST_F(AllianceJourney, AFounderAcceptsPromotesAndDisbands) {
    LogInAsVeteran();
    Tap("CityMenu", "alliance_btn");
    Tap(GuildCreateWin, "search_tab");
    // Part of a name is enough for the search, and it need not be the beginning: Raven finds
    // IronRavens.
    Type(GuildCreateWin, "search_name_input", "Raven");
    Tap(GuildCreateWin, "search_btn");
    EXPECT_EQ(Text(GuildCreateWin, "search_guild_list_grid/item00/name_label"), "IronRavens");
    Picture("Guild/Search");
    Tap(GuildCreateWin, "create_tab");
    Picture("Guild/Found");
    // No name has been typed yet, so this first try must be turned down before the real founding.
    Tap(GuildCreateWin, "create_btn");
    Acknowledge(MB_TEXT::BAD_CHAR);
    Type(GuildCreateWin, "guild_name_input", "Oaks");
    // Switched on after the refused try, so that the wallet check that follows concerns the
    // founding alone.
    KeepOwnBooks();
    Tap(GuildCreateWin, "create_btn");
    ExpectWalletAsInRealm();
    KeepOwnBooks(false);
    Picture("Guild/Hall");
    Tap(GuildInfoWin, "modify_intro_btn");
    std::string emoji;
    // The introduction is held to a limit as a comment is, and the same 513 emoji are too long for
    // it.
    for (int i = 0; i < 513; ++i) emoji += "😀";
    Type(GuildIntroWin, "content_input", emoji);
    Tap(GuildIntroWin, "save_btn");
    Acknowledge(MB_TEXT::CONTENT_TOO_LONG);
    Type(GuildIntroWin, "content_input", "Deep roots");
    Tap(GuildIntroWin, "save_btn");
    EXPECT_EQ(Text(GuildInfoWin, "intro_label"), "Deep roots");
    realm::Lord& stranger = server().AddLord("Stranger");
    // Stranger is put among the applicants by hand in order to be refused. Pip, whom this test
    // does not add, is the one who gets accepted.
    server().Act(stranger, CTS_GAMECMD_JOIN_GUILD_T{.nGuildID3 = server().Player().alliance->id});
    Tap(GuildInfoWin, "apply_btn");
    TapBeside(GuildApplyWin, "Stranger", "refuse_btn");
    EXPECT_FALSE(Sees("Stranger"));
    // The row's disappearance shows only what the client believes; this asks the realm whether the
    // refused lord was let in after all.
    EXPECT_EQ(stranger.alliance, nullptr);
    TapBeside(GuildApplyWin, "Pip", "agree_btn");
    Tap(GuildApplyWin, "close_button");
    Tap(GuildInfoWin, "member_tab");
    TapText(GuildInfoWin, "Pip");
    // Choosing the tab changes nothing yet. The post is sent once save_btn has been tapped and the
    // question confirmed, which is why it is checked on the realm after both.
    Tap(GuildMemberWin, "deputy_tab");
    Tap(GuildMemberWin, "save_btn");
    TapText(PopConfirmWin, "OK");
    EXPECT_EQ(server().LordNamed("Pip").post, realm::Post::kViceChief);
    Tap(GuildInfoWin, "event_tab");
    // The log tells of its founding as such, under the newcomer who joined it since.
    EXPECT_EQ(Text(GuildInfoWin, "event_panel/item00/content_label"), "Pip joined the alliance.");
    EXPECT_EQ(Text(GuildInfoWin, "event_panel/item01/content_label"),
              std::string(kLordName) + " founded the alliance.");
    Picture("Guild/FoundersLog");
    Tap(GuildInfoWin, "dismiss_guild_btn");
    // Notices are gathered from here on. Started after the confirming tap, the gathering would
    // miss the very notice that the tap causes.
    KeepNotices();
    TapText(PopConfirmWin, "OK");
    // Disbanding has to release the other members too, not just the founder who ordered it.
    EXPECT_EQ(server().LordNamed("Pip").alliance, nullptr);
    EXPECT_FALSE(IsOpen(GuildInfoWin));
    // ElementsAre allows exactly one notice, so telling the founder twice would fail. ostrevan::
    // is needed because the plain Text here is the helper that reads a label from a window.
    EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::NO_LONGER_IN_ALLIANCE, "Oaks")));
    Picture("Guild/Disbanded");
}

TEST_F(AllianceJourney, AChiefKeepsOrderAndHandsOver) {
    LogInAsVeteran();
    // The list is copied, so heir and troublemaker can still be reached after the alliance has let
    // one of them go.
    const auto members = JoinAlliance("DawnWardens", realm::Post::kChief).Members();
    realm::Lord& heir = *members.at(1);
    realm::Lord& troublemaker = *members.at(2);
    // One comment more than a page holds: twenty fill the first page and the last stands alone on
    // the second, where deleting it empties the page.
    for (int line = 0; line < 21; ++line) server().Act(troublemaker, CTS_GAMECMD_ADD_GUILD_COMMENT_T{.szText4 = "Ha"});
    Tap("CityMenu", "alliance_btn");
    EXPECT_TRUE(IsShown(GuildInfoWin, "comment_prompt_icon"));

    // Emptying the last page shows the one before it.
    Tap(GuildInfoWin, "comment_btn");
    Tap(GuildCommentWin, "next_button");
    Tap(GuildCommentWin, "del_icon");
    TapText(PopConfirmWin, "OK");
    EXPECT_EQ(Text(GuildCommentWin, "page_num"), "1/1");
    EXPECT_EQ(Text(GuildCommentWin, "item00/content"), "Ha");
    Tap(GuildCommentWin, "close_button");

    // A refusal leaves the gift switch as it was.
    Tap(GuildInfoWin, "gift_btn");
    // Refuses just the next change of the switch. The first tap therefore meets the refusal, and
    // the same tap repeated below goes through, which shows that the refusal blocks nothing
    // afterwards.
    server().RefuseNext(GAME_MSG::GAMECMD_SET_IS_RECHARGE_GUILD_AWARD, -1);
    Tap(GuildGiftWin, "alliance_gift_check");
    TapText(PopConfirmWin, "OK");
    Acknowledge(MB_TEXT::REFUSED_NOW);
    EXPECT_TRUE(Get<Toggle>(GuildGiftWin, "alliance_gift_check").checked());
    Picture("Guild/GiftRules");
    Tap(GuildGiftWin, "alliance_gift_check");
    TapText(PopConfirmWin, "OK");
    EXPECT_FALSE(Get<Toggle>(GuildGiftWin, "alliance_gift_check").checked());
    Tap(GuildGiftWin, "close_button");

    // The notice alone must light the icon, with no fight listed yet and no window asked for.
    server().Push(GAME_MSG::GAMECMD_GUILD_NEW_COMBAT_NOTIFY);
    Settle();
    EXPECT_TRUE(IsShown(GuildInfoWin, "war_prompt_icon"));
    const GuildCombatList fights{.units = {{GuildCombatStatus::enum_status::status_marching, 1, "Pip", 2, "Wren"}}};
    // The same list arrives twice. The window has to replace its rows and not add to them, so one
    // fight still makes one row. Nothing is tapped to open the window; the reply brings it up.
    for (int reply = 0; reply < 2; ++reply) server().Push(GAME_MSG::GAMECMD_GET_GUILD_COMBAT_STATUS, fights);
    Settle();
    EXPECT_EQ(Count(GuildWarSituationWin, "attacker_label"), 1u);
    Tap(GuildWarSituationWin, "close_button");
    Tap(GuildInfoWin, "mail_btn");
    Tap(WriteSpecialMessageWin, "close_button");
    Tap(GuildInfoWin, "event_tab");
    Picture("Guild/Log");

    Tap(GuildInfoWin, "member_tab");
    Picture("Guild/Members");
    TapText(GuildInfoWin, troublemaker.name);
    Tap(GuildMemberWin, "fire_btn");
    TapText(PopConfirmWin, "OK");
    // Checked on the realm, because the member's row could vanish from the window without the
    // dismissal having been carried out.
    EXPECT_EQ(troublemaker.alliance, nullptr);
    TapText(GuildInfoWin, heir.name);
    Tap(GuildMemberWin, "chief_tab");
    Tap(GuildMemberWin, "save_btn");
    // Has to come before the confirming tap, since the notice about the new chief arrives while
    // that tap is being handled.
    KeepNotices();
    TapText(PopConfirmWin, "OK");
    EXPECT_EQ(heir.post, realm::Post::kChief);
    // The hall closes when the lord stops being chief, so what follows has to open it afresh and
    // finds the button for quitting there.
    EXPECT_FALSE(IsOpen(GuildInfoWin));
    EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::ALLIANCE_NOW_LED_BY, heir.name)));
    Picture("Guild/HandedOver");

    Tap("CityMenu", "alliance_btn");
    Tap(GuildInfoWin, "event_tab");
    Tap(GuildInfoWin, "quit_guild_btn");
    TapText(PopConfirmWin, "OK");
    // The first try to quit falls within the waiting time that the realm sets after joining. Two
    // more hours take the lord past it, and the same button then works.
    Acknowledge(MB_TEXT::GUILD_QUIT_AFTER24HOURS);
    PassTime(2h);
    Tap(GuildInfoWin, "quit_guild_btn");
    // The notice of the handing over is still in the list and would count as a second element in
    // the check below.
    notices.clear();
    KeepNotices();
    TapText(PopConfirmWin, "OK");
    EXPECT_EQ(server().Player().alliance, nullptr);
    EXPECT_FALSE(IsOpen(GuildInfoWin));
    EXPECT_THAT(notices, testing::ElementsAre(ostrevan::Text(MB_TEXT::NO_LONGER_IN_ALLIANCE, "DawnWardens")));
    EXPECT_TRUE(GuildManager::instance().guild_comment_list.empty());

    // No button leads to this window.
    ostrevan::GuildAbdicateWin::OpenWindow();
    Settle();
    Tap(PrefabName::GuildAbdicateWin, "close_button");
}

TEST_F(AllianceJourney, ARowOpensTheAllianceThatItNamesAndAnApplicationIsWithdrawn) {
    LogInAsVeteran();
    realm::Lord& rival = server().AddLord("Rival");
    // Names and introductions may hold text that looks like colour codes. It has to be shown as it
    // was written, brackets included, and not be turned into colour.
    const uint64_t id = server().World().FoundAlliance("[FF0000]Reds", rival).id;
    server().Act(rival, CTS_GAMECMD_SET_GUILD_INTRO_T{.szIntroduction4 = "[00FF00]Join[-] us"});
    Tap("CityMenu", "alliance_btn");
    // The second form of the page disagrees with the first.
    server().Push(GAME_MSG::GAMECMD_GET_GUILD_LIST_V2,
                  GuildPageV2{{.nTotalNum2 = 1}, {{.nGuildID1 = id, .szGuildName3 = "[FF0000]Reds"}}});
    Settle();
    // The pushed page holds a single alliance. Its row must open the alliance whose id it carries,
    // and not whatever the first form of the page had at the same place.
    TapBeside(GuildCreateWin, "[FF0000]Reds", "detail_btn");
    EXPECT_EQ(Text(GuildCardWin, "guild_name_label"), "[FF0000]Reds");
    EXPECT_EQ(Text(GuildCardWin, "intro_label"), "[00FF00]Join[-] us");

    // Asks the realm itself, in the name of the rival who founded the alliance, so the count does
    // not depend on what the player's client believes.
    const auto applicants = [&] {
        return server().Ask<GuildApplyList>(rival, CTS_GAMECMD_GET_GUILD_JOIN_EVENT_T{}).units.size();
    };
    Tap(GuildCardWin, "operate_btn");
    EXPECT_EQ(applicants(), 1u);
    PassTime(5s);
    TapBeside(GuildCreateWin, "[FF0000]Reds", "detail_btn");
    // The same button that applied now withdraws, because the application is still open: the count
    // goes from one back to nought.
    Tap(GuildCardWin, "operate_btn");
    EXPECT_EQ(applicants(), 0u);
}

TEST_F(AllianceJourney, PostsGateTheMemberWindow) {
    LogInAsVeteran();
    realm::Alliance& alliance = JoinAlliance("DawnWardens", realm::Post::kViceChief);
    realm::Lord& elder = server().AddLord("[FF0000]Elder");
    // The elder's post is taken from the client's enum and cast to the realm's, so the two have to
    // number their posts alike.
    alliance.Admit(elder, static_cast<realm::Post>(GuildPost::guild_position_elder));
    server().Act(elder, CTS_GAMECMD_ADD_GUILD_COMMENT_T{.szText4 = "[00FF00]Hail[-]"});

    // A refused visit says so, and does not make a later reply open the window. (Refused as not in an alliance, the
    // client would forget the alliance: another refusal keeps him in it.)
    server().RefuseNext(GAME_MSG::GAMECMD_GET_GUILD_INFO, -9);
    Tap("CityMenu", "alliance_btn");
    Acknowledge(MB_TEXT::REFUSED_NOW);
    // This request is made without a tap and is answered properly. If the refused visit had left
    // its wish to open the window behind, this reply would fulfil it.
    GuildManager::instance().ReqMyGuildData();
    Settle();
    EXPECT_FALSE(IsOpen(GuildInfoWin));

    Tap("CityMenu", "alliance_btn");
    Tap(GuildInfoWin, "comment_btn");
    EXPECT_EQ(Text(GuildCommentWin, "item00/charname"), elder.name);
    EXPECT_EQ(Text(GuildCommentWin, "item00/content"), "[00FF00]Hail[-]");
    Tap(GuildCommentWin, "close_button");
    // Reading the comments settles the prompt that the elder's comment had raised.
    EXPECT_FALSE(IsShown(GuildInfoWin, "comment_prompt_icon"));
    Tap(GuildInfoWin, "member_tab");
    // The chief sorts before everyone else whatever his points, so the first row is his.
    Tap(GuildInfoWin, "member_page/item00");
    EXPECT_EQ(Text(GuildMemberWin, "member_name_label"), alliance.Chief()->name);
    // A deputy may look at his chief but neither dismiss him nor hand on the chief's post.
    EXPECT_FALSE(IsEnabled(GuildMemberWin, "fire_btn"));
    EXPECT_FALSE(IsEnabled(GuildMemberWin, "chief_tab"));
    Tap(GuildMemberWin, "close_button");

    // Saving an elder's window untouched does not demote him.
    server().Act(*alliance.Chief(), CTS_GAMECMD_ABDICATE_GUILD_T{.szMemberName4 = server().Player().name});
    Settle();
    TapText(GuildInfoWin, elder.name);
    EXPECT_TRUE(IsEnabled(GuildMemberWin, "fire_btn"));
    Tap(GuildMemberWin, "save_btn");
    TapText(PopConfirmWin, "OK");
    // Looks at what was sent and not at the elder's post: with nothing changed in the window, no
    // request for a post may leave at all.
    EXPECT_TRUE(server().Requests<CTS_GAMECMD_SET_GUILD_POSITION_T>().empty());
}

TEST_F(AllianceJourney, GiftsRunOutAndAnAttackOnAMemberIsListed) {
    LogInAsVeteran();
    realm::Lord& chief = *JoinAlliance().Chief();
    // Two purchases make two gifts: one to be opened, the other to be left until its time runs
    // out.
    for (int purchase = 0; purchase < 2; ++purchase) chief.Announce(realm::DiamondsBought{500, true});
    Tap("CityMenu", "alliance_btn");
    Tap(GuildInfoWin, "gift_btn");
    // Opening one gift redraws the other, whose time goes on running.
    PassTime(23h + 30min);
    Tap(GuildGiftWin, "item00/open_btn");
    Tap(GuildGiftWin, "got_item");
    // Gifts last 24 hours. After 23 hours and 30 minutes a little under 30 minutes are left, hence
    // 29m; the 31 minutes that follow take the gift past its end and it leaves the list.
    EXPECT_THAT(Text(GuildGiftWin, "item00/time_label"), testing::StartsWith("29m"));
    Picture("Guild/Gifts");
    PassTime(31min);
    EXPECT_TRUE(GuildManager::instance().gift_list.empty());
    Tap(GuildGiftWin, "close_button");

    realm::Lord& ally = server().AddLord("Ally");
    chief.alliance->Admit(ally);
    realm::Lord& rival = server().AddLord("Rival");
    // Makes sure that the icon is dark beforehand, so that the check after the march proves the
    // march lit it.
    EXPECT_FALSE(IsShown(GuildInfoWin, "war_prompt_icon"));
    // A real march against a fellow member, where the chief's journey merely pushes the notice.
    // The client has to be warned although the player himself is not the target.
    server().Act(rival, CTS_GAMECMD_START_COMBAT_PVP_T{.nPosX3 = ally.position.x,
                                                       .nPosY4 = ally.position.y,
                                                       .nMode5 = PVP_TYPE::combat_pvp_mode_occupy,
                                                       .ArmyData7 = DataConvert::StructArrayToByte(BestStacks(rival))});
    Settle();
    EXPECT_TRUE(IsShown(GuildInfoWin, "war_prompt_icon"));
    Tap(GuildInfoWin, "war_btn");
    EXPECT_EQ(Text(GuildWarSituationWin, "attacker_label"), "Rival");
    EXPECT_EQ(Text(GuildWarSituationWin, "defender_label"), "Ally");
}

TEST_F(AllianceJourney, AnApplicantsCardLeadsToHisAlliance) {
    LogInAsVeteran();
    JoinAlliance("DawnWardens", realm::Post::kChief);
    realm::Lord& wanderer = server().AddLord("Wanderer");
    server().Act(wanderer, CTS_GAMECMD_JOIN_GUILD_T{.nGuildID3 = server().Player().alliance->id});
    Tap("CityMenu", "alliance_btn");
    EXPECT_TRUE(IsShown(GuildInfoWin, "apply_prompt_icon"));
    Tap(GuildInfoWin, "apply_btn");
    // The applicant joins another alliance while the list with his application is already on
    // screen. His card has to lead to the alliance he is in now, not to the one he applied to.
    server().World().FindAlliance("IronRavens")->Admit(wanderer);
    Tap(GuildApplyWin, "item00/icon");
    Tap(PlayerSmpInfoWin, "guild_info_btn");
    EXPECT_EQ(Text(GuildCardWin, "guild_name_label"), "IronRavens");
    // The player has an alliance of his own, so this card offers him no way to apply.
    EXPECT_FALSE(IsShown(GuildCardWin, "operate_btn"));
}

TEST_F(AllianceJourney, TechnologyAndAWornDownStageOutlastTheVisit) {
    // Reads the bonus from the troop's own window: the label has the bonus after a plus sign, so
    // "120+6" would give 6, as stof accepts the sign. A label without one makes substr throw,
    // which fails the test.
    const auto attack_bonus = [this] {
        Tap("CityMenu", "army_btn");
        Tap(ArmyInfoWin, "army_tab");
        Tap(ArmyInfoWin, "item00");
        const std::string attack = Text(ArmyDetailInfoWin, "atk_label");
        CloseWindows();
        return std::stof(attack.substr(attack.find('+')));
    };
    EarlierVisit([&] {
        LogInAsVeteran();
        const float before = attack_bonus();
        GuildManager::instance().CreateGuild("Oaks");
        Tap(GuildInfoWin, "donate_btn");
        Tap(GuildDonateWin, "guild_tech_grid/item01/donate_btn");
        for (int times = 0; times < 5; ++times) {
            Tap(GuildDonateWin, "select_res_grid/item00/diamond_donate_btn");
            TapAt({0, 0});
        }
        CloseWindows();
        EXPECT_GT(attack_bonus(), before);

        ArmyDeploy few = BestStacks(server().Player()).front();
        // Forty soldiers are too few to win, yet enough to kill some of the stage's troops, and it
        // is that damage which must still be there on the next visit.
        few.nNum5 = 40;
        GuildInstanceManager::instance().StartCombat(1, std::vector{few});
        Tap(BattleScene, "skip_btn");
        Tap(BattleResultLose, "close_button");
    });
    LogInAgain();
    // The bonus that five donations gave in the earlier visit. It has to come back with the new
    // login, before any alliance window has been opened.
    EXPECT_FLOAT_EQ(ZelCmn::CalcGuildTechAdd(PropertyType::ATK), 0.02f);
    Tap("CityMenu", "alliance_btn");
    Tap(GuildInfoWin, "instance_btn");
    // A drag that starts on a marker does not open it.
    Drag(GuildInstanceScene, "item00", {-30, 0});
    EXPECT_FALSE(IsOpen(GuildInstanceStageWin));
    Tap(GuildInstanceScene, "item00");
    EXPECT_EQ(Text(GuildInstanceStageWin, "try_num_label"), "Attempts left: 2");
    const auto texts = Texts(GuildInstanceStageWin);
    // The troop labels are picked out of all the window's texts by their ending. Six stacks, five
    // of them whole, leave exactly one that has lost soldiers.
    const auto stacks = std::ranges::count_if(texts, [](const std::string& text) { return text.ends_with("/667"); });
    EXPECT_EQ(stacks, 6) << "every stack of the stage shows what it has left";
    EXPECT_EQ(std::ranges::count(texts, "667/667"), 5) << "and the one worn down shows its loss";
}

TEST(GuildMembers, GoByPostThenByPointsUnlessAwayForOverADay) {
    using enum GuildPost;
    const auto member = [](uint64_t id, GuildPost post, uint32_t points, uint32_t away) {
        return GuildMemberUnit{.nAccountID1 = id, .nPosition4 = post, .nDev5 = points, .nLastLoginTime7 = away};
    };
    // The ids give the expected order and the list starts out reversed. The chief leads despite no
    // points and a long absence; 50 points beat 5, as 86400 seconds away is exactly a day and
    // still counts as present; 900 points come last because 86401 is one second over.
    std::vector members{member(4, guild_position_member, 900, 86401), member(3, guild_position_member, 5, 10),
                        member(2, guild_position_member, 50, 86400), member(1, guild_position_chief, 0, 999999)};
    std::ranges::sort(members, GuildManager::SortMemberList);
    EXPECT_TRUE(std::ranges::is_sorted(members, {}, &GuildMemberUnit::nAccountID1));
}

TEST_F(AllianceJourney, AnInstanceTryBoughtAfterLeavingTheAllianceIsRefusedWithNothingPaid) {
    LogInAsVeteran();
    JoinAlliance();
    Tap("CityMenu", "alliance_btn");
    Tap(GuildInfoWin, "instance_btn");
    Tap(GuildInstanceScene, "item00");
    // Sent away while the stage is open, before the client hears of it.
    realm::Lord& me = server().Player();
    // Changed on the realm with no Settle after it, so the client still shows the stage and offers
    // the purchase. The refusal has to come from the realm.
    me.alliance->Release(me);
    const uint32_t diamonds = me.wallet.diamonds;
    KeepOwnBooks();
    Tap(GuildInstanceStageWin, "reset_btn");
    TapText(PopConfirmWin, "OK");
    Acknowledge(MB_TEXT::YOU_NOT_IN_GUILD);
    // Both sides are checked: the realm must not have charged for the try, and the client must not
    // have taken the price off its own count.
    EXPECT_EQ(me.wallet.diamonds, diamonds);
    ExpectWalletAsInRealm();
    EXPECT_FALSE(IsOpen(GuildInstanceStageWin));
    KeepOwnBooks(false);
}

TEST_F(AllianceJourney, AnInstanceStageIsWonAndItsChestOpened) {
    LogInAsVeteran();
    JoinAlliance();
    Tap("CityMenu", "alliance_btn");
    Tap(GuildInfoWin, "instance_btn");
    Tap(GuildInstanceScene, "item00");
    const uint32_t diamonds = server().Player().wallet.diamonds;
    KeepOwnBooks();
    Tap(GuildInstanceStageWin, "reset_btn");
    TapText(PopConfirmWin, "OK");
    // Buying a try costs diamonds, and the client's wallet has to follow the realm's before the
    // battle begins.
    EXPECT_LT(server().Player().wallet.diamonds, diamonds);
    ExpectWalletAsInRealm();
    KeepOwnBooks(false);
    Tap(GuildInstanceStageWin, "attack_btn");
    DeployMaxForceAndStart();
    Tap("Battle/BattleScene", "skip_btn");
    WaitFor(GIBattleLogWin);
    Tap(GIBattleLogWin, "ok_btn");
    // Counted before the marker is tapped again: the tap that opened the stage earlier now opens
    // the chest of the stage just won, and its ten medals are measured against this number.
    const uint32_t medals = server().Player().items.Count(ItemExcelID::MEDAL);
    Tap(GuildInstanceScene, "item00");
    EXPECT_EQ(server().Player().items.Count(ItemExcelID::MEDAL), medals + 10);

    // Stages, positions and troop levels that the tables lack are left out.
    PassTime(5s);
    server().Push(GAME_MSG::GAMECMD_GET_ELITE_CHALLENGE_STATUS, InstanceStatus{.units = {{0}, {999}}});
    server().Push(GAME_MSG::GAMECMD_GET_ELITE_CHALLENGE_STAGE_INFO,
                  InstanceStageArmy{{.nStage2 = 999}, {{0, 0, 1, 1}, {7, 7, 1, 1}, {0, 1, 1, 999}}});
    Settle();
    EXPECT_EQ(Count(GuildInstanceScene, "star_label"), 2u);
    // One of the three stacks remains: 7, 7 is not a position and 999 not a troop level that the
    // tables know.
    EXPECT_EQ(Count(GuildInstanceStageWin, "soldier_icon"), 1u);
    EXPECT_FALSE(IsEnabled(GuildInstanceStageWin, "attack_btn"));
}

// A donation whose medals the bag cannot count is refused before the food is taken, and nobody is thanked; once there
// is room, the thanks names the medals that the reply gave.
TEST_F(AllianceJourney, ADonationWhoseMedalsCannotBeCountedIsRefusedWithNothingTaken) {
    LogInAsVeteran();
    JoinAlliance();
    realm::Lord& lord = server().Player();
    lord.items.Set(ItemExcelID::MEDAL, kMostHeld);
    lord.wallet.food = 10'000'000;
    // Food and medals were set on the realm behind the client's back. The record and the bag have
    // to reach the client before its books are opened, or the wallet check would start from old
    // numbers.
    lord.PushRecord();
    ItemsManager::instance().ReqItemData();
    Settle();
    KeepOwnBooks();
    const auto& row = ZelCmn::GetGuildDonationInfo(1);
    Tap("CityMenu", "alliance_btn");
    Tap(GuildInfoWin, "donate_btn");
    Tap(GuildDonateWin, "guild_tech_grid/item00/donate_btn");
    Tap(GuildDonateWin, "select_res_grid/item00/donate_btn");
    Acknowledge(MB_TEXT::DONATION_REWARD_HELD_TOO_MANY);
    EXPECT_FALSE(Sees(ostrevan::Text(MB_TEXT::GUILD_DONATE_OK, row.DevAdd, 5)));
    // The realm's food is compared with the amount set above, so a donation charged first and
    // refused afterwards would show here.
    EXPECT_EQ(lord.wallet.food, 10'000'000u);
    ExpectWalletAsInRealm();

    lord.items.Set(ItemExcelID::MEDAL, 1);
    Tap(GuildDonateWin, "select_res_grid/item00/donate_btn");
    // The table keeps rewards as groups of two numbers, and the second number of the first group
    // is the count of medals. Taking it from the table ties the thanks to the real reward.
    const auto medals = ParseNumberGroups(row.RewardItem, 2).at(0).at(1);
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::GUILD_DONATE_OK, row.DevAdd, medals)));
    Picture("Guild/DonationOnceThereIsRoom");
    // One medal was left in the bag to make room, hence the one added to the reward.
    EXPECT_EQ(lord.items.Count(ItemExcelID::MEDAL), 1 + medals);
}

}  // namespace
}  // namespace ostrevan::test
