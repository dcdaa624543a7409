/*
 * Plays one veteran lord through the character window in a single journey: he raises his command
 * skill, then a troop skill, then resets. The steps build on one another, so their order matters:
 * the values noted before a change are what the later checks compare against. Refusals are queued
 * on the test server just before the tap that should meet them.
 */
#include "engine/ui/widgets.h"
#include "foundation/common_data.h"
#include "foundation/player_lookups.h"
#include "foundation/prefab_name.h"
#include "tables/skill_tables.h"
#include "tests/support/journey.h"
#include "troops/skill_manager.h"
#include "troops/soldier_manager.h"

namespace ostrevan::test {

TEST_F(Journey, TheLordLearnsAndForgetsSkills) {
    constexpr auto kLord = PrefabName::CharInfoWin;
    LogInAsVeteran();
    const SoldierManager& army = SoldierManager::instance();
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    // Copied before anything is learned, while army and player are references that show live
    // values. Both later checks of total_force compare against this number.
    const uint32_t force = army.total_force;
    Tap("TopBar", "char_icon");
    EXPECT_EQ(Text(kLord, "char_name"), "Lord Aldric");
    Tap(kLord, "com_help_btn");
    EXPECT_EQ(Text(PrefabName::CharComIntroWin, "next_level_label"), "Level 1: command +200");
    Tap(PrefabName::CharComIntroWin, "close_button");
    Tap(kLord, "add_com_btn");
    EXPECT_FALSE(IsShown(PrefabName::UseItemWin, "buy_use_btn"));
    // A refusal says why and leaves the window, to try again from or to close.
    server().RefuseNext(GAME_MSG::GAMECMD_UPGRADE_SKILL, STC_GAMECMD_UPGRADE_SKILL_T::enum_rst::RST_SKILL_TOP);
    Tap(PrefabName::UseItemWin, "use_btn");
    Acknowledge(MB_TEXT::SKILL_LEVEL_TOP);
    EXPECT_TRUE(IsOpen(PrefabName::UseItemWin));
    // The queued refusal was spent on the first tap, so the same button now succeeds and the
    // window closes.
    Tap(PrefabName::UseItemWin, "use_btn");
    EXPECT_FALSE(IsOpen(PrefabName::UseItemWin));
    EXPECT_EQ(Text(kLord, "com_label"), "2400+200");
    PassTime(5s);
    Picture("CharInfo/CharInfoWin-equipment");
    Tap(kLord, "equip_weapon");
    EXPECT_FALSE(IsShown(kLord, "property_panel"));
    Picture("CharInfo/CharInfoWin-slot");

    Tap(kLord, "tech_tab");
    server().RefuseNext(GAME_MSG::GAMECMD_UPGRADE_SKILL, STC_GAMECMD_UPGRADE_SKILL_T::enum_rst::RST_LACK_ITEM);
    Tap(kLord, "Tech01/add_btn");
    Acknowledge(MB_TEXT::LACK_ITEM);
    for (int i = 0; i < 3; ++i) Tap(kLord, "Tech00/add_btn");
    EXPECT_EQ(Text(kLord, "Tech00/effect_label"), "Swordsmen attack +6%");
    EXPECT_FALSE(IsEnabled(kLord, "Tech00/add_btn"));
    EXPECT_GT(army.total_force, force);
    Tap(kLord, "Tech00");
    // The label opens with a red colour code, matching the add button that three upgrades have
    // just left disabled.
    EXPECT_TRUE(Get<Label>(PrefabName::CharSkillInfoWin, "medal_need_label").text().starts_with("[FF0000]"));
    Tap(PrefabName::CharSkillInfoWin, "close_button");
    EXPECT_FALSE(IsOpen(PrefabName::CharSkillInfoWin));

    KeepOwnBooks();
    const uint32_t diamonds = player.Diamond;
    Tap(kLord, "reset_btn");
    TapText(PrefabName::PopConfirmWin, "OK");
    EXPECT_EQ(Text(kLord, "Tech00/tech_level_label"), "Lv.0");
    EXPECT_EQ(Text(kLord, "medal_label"), "10");
    EXPECT_EQ(player.Diamond, diamonds - CommonMB::ResetSkillDiamond);
    // The reset spares the command skill: its 200 stays, though Tech00 is back at level 0.
    EXPECT_EQ(ZelCmn::GetAddCom(), 200u);
    EXPECT_EQ(army.total_force, force);

    // With nothing left to forget, the reset says so and asks for no price.
    const size_t resets = server().Requests<CTS_GAMECMD_RESET_SKILL_T>().size();
    Tap(kLord, "reset_btn");
    Acknowledge(MB_TEXT::NO_SKILL_TO_FORGET);
    // Compared with the earlier count, not with zero, because the paid reset above already sent a
    // request.
    EXPECT_EQ(server().Requests<CTS_GAMECMD_RESET_SKILL_T>().size(), resets);
    EXPECT_EQ(player.Diamond, diamonds - CommonMB::ResetSkillDiamond);
}

}  // namespace ostrevan::test
