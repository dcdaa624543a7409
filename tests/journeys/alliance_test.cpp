#include "alliance/guild_bonus.h"
#include "alliance/guild_manager.h"
#include "engine/ui/toggle.h"
#include "foundation/prefab_name.h"
#include "realm/core/deeds.h"
#include "tests/support/alliance_journey.h"

namespace ostrevan::test {
namespace {

using namespace PrefabName;

TEST_F(AllianceJourney, ALordAppliesWritesDonatesOpensAGiftAndIsExpelled) {
    LogInAsVeteran();
    Tap("CityMenu", "alliance_btn");
    TapBeside(GuildCreateWin, "DawnWardens", "detail_btn");
    Tap(GuildCardWin, "operate_btn");
    PassTime(10s);
    CloseWindows();
    server().LordNamed("AldricStone").Announce(realm::DiamondsBought{500});
    Tap("CityMenu", "alliance_btn");
    EXPECT_FALSE(IsShown(GuildInfoWin, "apply_btn"));
    Tap(GuildInfoWin, "gift_btn");
    Tap(GuildGiftWin, "open_btn");
    Tap(GuildGiftWin, "got_item");
    Tap(GuildGiftWin, "close_button");
    EXPECT_FALSE(IsShown(GuildInfoWin, "gift_prompt_icon"));
    Tap(GuildInfoWin, "war_btn");
    Tap(GuildWarSituationWin, "close_button");
    Tap(GuildInfoWin, "comment_btn");
    Tap(GuildCommentWin, "write_btn");
    Type(GuildWriteCommentWin, "content_input", "Hail!");
    Tap(GuildWriteCommentWin, "send_btn");
    EXPECT_EQ(Text(GuildCommentWin, "item00/content"), "Hail!");
    Tap(GuildCommentWin, "close_button");
    Tap(GuildInfoWin, "donate_btn");
    Tap(GuildDonateWin, "help_btn");
    Tap(DonationIntroWin, "close_button");
    Tap(GuildDonateWin, "guild_tech_grid/item01/tech_icon");
    Tap(DonateTechIntroWin, "close_button");
    Tap(GuildDonateWin, "guild_tech_grid/item00/donate_btn");
    Tap(GuildDonateWin, "select_res_grid/item03/donate_btn");
    TapAt({0, 0});
    Picture("Guild/DonateResources");
    Tap(GuildDonateWin, "back_btn");
    EXPECT_EQ(Text(GuildDonateWin, "guild_tech_grid/item00/tech_dev_label"), "10/500");
    Tap(GuildDonateWin, "guild_tech_grid/item01/donate_btn");
    for (int times = 0; times < 8 && ZelCmn::CalcGuildTechAdd(PropertyType::ATK) == 0; ++times) {
        Tap(GuildDonateWin, "select_res_grid/item00/diamond_donate_btn");
        TapAt({0, 0});
    }
    EXPECT_GT(ZelCmn::CalcGuildTechAdd(PropertyType::ATK), 0);
    PassTime(2h);
    server().Act(server().LordNamed("AldricStone"),
                 CTS_GAMECMD_EXPEL_GUILD_MEMBER_T{.nMemberID3 = server().Player().id});
    Settle();
    EXPECT_FALSE(IsOpen(GuildInfoWin));
    EXPECT_TRUE(GuildManager::instance().member_list.empty());
    EXPECT_EQ(ZelCmn::CalcGuildTechAdd(PropertyType::ATK), 0);
}

TEST_F(AllianceJourney, AFounderAcceptsPromotesAndDisbands) {
    LogInAsVeteran();
    Tap("CityMenu", "alliance_btn");
    Tap(GuildCreateWin, "search_tab");
    Type(GuildCreateWin, "search_name_input", "Raven");
    Tap(GuildCreateWin, "search_btn");
    EXPECT_EQ(Text(GuildCreateWin, "search_guild_list_grid/item00/name_label"), "IronRavens");
    Tap(GuildCreateWin, "create_tab");
    Picture("Guild/Found");
    Tap(GuildCreateWin, "create_btn");
    Acknowledge(MB_TEXT::BAD_CHAR);
    Type(GuildCreateWin, "guild_name_input", "Oaks");
    Tap(GuildCreateWin, "create_btn");
    Tap(GuildInfoWin, "modify_intro_btn");
    Type(GuildIntroWin, "content_input", "Deep roots");
    Tap(GuildIntroWin, "save_btn");
    EXPECT_EQ(Text(GuildInfoWin, "intro_label"), "Deep roots");
    Tap(GuildInfoWin, "apply_btn");
    TapBeside(GuildApplyWin, "Pip", "agree_btn");
    Tap(GuildApplyWin, "close_button");
    Tap(GuildInfoWin, "member_tab");
    TapText(GuildInfoWin, "Pip");
    Tap(GuildMemberWin, "deputy_tab");
    Tap(GuildMemberWin, "save_btn");
    TapText(PopConfirmWin, "OK");
    EXPECT_EQ(server().LordNamed("Pip").post, realm::Post::kViceChief);
    Tap(GuildInfoWin, "event_tab");
    Tap(GuildInfoWin, "dismiss_guild_btn");
    TapText(PopConfirmWin, "OK");
    EXPECT_EQ(server().LordNamed("Pip").alliance, nullptr);
}

TEST_F(AllianceJourney, AChiefKeepsOrderAndHandsOver) {
    LogInAsVeteran();
    const auto members = JoinAlliance("DawnWardens", realm::Post::kChief).Members();
    realm::Lord& heir = *members.at(1);
    realm::Lord& troublemaker = *members.at(2);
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
    server().RefuseNext(GAME_MSG::GAMECMD_SET_IS_RECHARGE_GUILD_AWARD, -1);
    Tap(GuildGiftWin, "alliance_gift_check");
    TapText(PopConfirmWin, "OK");
    EXPECT_TRUE(Get<Toggle>(GuildGiftWin, "alliance_gift_check").checked());
    Picture("Guild/GiftRules");
    Tap(GuildGiftWin, "close_button");

    server().Push(GAME_MSG::GAMECMD_GUILD_NEW_COMBAT_NOTIFY);
    Settle();
    EXPECT_TRUE(IsShown(GuildInfoWin, "war_prompt_icon"));
    const GuildCombatList fights{.units = {{GuildCombatStatus::enum_status::status_marching, 1, "Pip", 2, "Wren"}}};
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
    EXPECT_EQ(troublemaker.alliance, nullptr);
    TapText(GuildInfoWin, heir.name);
    Tap(GuildMemberWin, "chief_tab");
    Tap(GuildMemberWin, "save_btn");
    TapText(PopConfirmWin, "OK");
    EXPECT_EQ(heir.post, realm::Post::kChief);

    Tap("CityMenu", "alliance_btn");
    Tap(GuildInfoWin, "event_tab");
    Tap(GuildInfoWin, "quit_guild_btn");
    TapText(PopConfirmWin, "OK");
    Acknowledge(MB_TEXT::GUILD_QUIT_AFTER24HOURS);
}

TEST_F(AllianceJourney, AnInstanceStageIsWonAndItsChestOpened) {
    LogInAsVeteran();
    JoinAlliance();
    Tap("CityMenu", "alliance_btn");
    Tap(GuildInfoWin, "instance_btn");
    Tap(GuildInstanceScene, "item00");
    const uint32_t diamonds = server().Player().wallet.diamonds;
    Tap(GuildInstanceStageWin, "reset_btn");
    TapText(PopConfirmWin, "OK");
    EXPECT_LT(server().Player().wallet.diamonds, diamonds);
    Tap(GuildInstanceStageWin, "attack_btn");
    DeployMaxForceAndStart();
    Tap("Battle/BattleScene", "skip_btn");
    WaitFor(GIBattleLogWin);
    Tap(GIBattleLogWin, "ok_btn");
    const uint32_t medals = server().Player().items.Count(ItemExcelID::MEDAL);
    Tap(GuildInstanceScene, "item00");
    EXPECT_EQ(server().Player().items.Count(ItemExcelID::MEDAL), medals + 10);
}

}  // namespace
}  // namespace ostrevan::test
