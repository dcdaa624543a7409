#include "alliance/guild_bonus.h"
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
    EXPECT_EQ(ZelCmn::CalcGuildTechAdd(PropertyType::ATK), 0);
}

TEST_F(AllianceJourney, AFounderAcceptsPromotesAndDisbands) {
    LogInAsVeteran();
    Tap("CityMenu", "alliance_btn");
    Tap(GuildCreateWin, "create_tab");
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
