/*
 * Plays a lord's equipment through the client's windows against the test realm: one journey
 * dresses him from the bag, feeds his sword and then replaces it, the other shows pieces at and
 * below their last level. Taps drive the client, while grants and pushes change what the realm
 * holds or what it sends. The steps build on one another, since each feeding uses up spare weapons
 * and the later figures count on that.
 */
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "items/items_manager.h"
#include "realm/core/realm.h"
#include "tests/support/journey.h"

namespace ostrevan::test {
namespace {

constexpr auto kItems = PrefabName::ItemsWin;
constexpr auto kPiece = PrefabName::EquipWin;
constexpr auto kLord = PrefabName::CharInfoWin;

TEST_F(Journey, TheLordIsDressedFromTheBagAndHisSwordIsFed) {
    LogInAsVeteran();
    EXPECT_TRUE(IsShown("TopBar", "equip_prompt"));
    Tap("CityMenu", "items_btn");
    Tap(kItems, "equip_tab");
    EXPECT_EQ(Count(kItems, "equip_grid/item_icon"), ItemsManager::EquipMap.size());
    Picture("Items/ItemsWin-equipment");
    Tap(kItems, "weapon_tab");
    EXPECT_EQ(Text(kItems, "equip_grid/title_label[1]"), "Iron Longsword");
    EXPECT_EQ(Text(kItems, "equip_grid/property_obj[1]"), "+8 +2 +2");
    Tap(kItems, "equip_grid/item00");
    EXPECT_EQ(Text(kPiece, "name_label"), "Knight's Broadsword(Lv1)");
    EXPECT_EQ(Text(kPiece, "exp_label"), "0/70");
    Tap(kPiece, "synth_btn");

    Tap(kLord, "equip_weapon");
    EXPECT_EQ(Text(kLord, "operate_btn"), "Equip");
    Picture("Equip/SlotPanel-empty");
    TapAt({18, -123});  // where the guide points
    EXPECT_EQ(Text(kLord, "atk_label"), "+12%");

    Tap(kLord, "equip_weapon");
    // With nothing ticked the button only brings a notice. The checkbox and the piece's name work
    // the same tick: the box sets piece 1, its name clears it, and a second tap on the name sets
    // it again, so pieces 0 and 1 together make the 30.
    Tap(kLord, "operate_btn");
    Acknowledge(MB_TEXT::SYNTH_EQUIP_MUST_SELECT);
    Tap(kLord, "select_checkbox[1]");
    Tap(kLord, "synth_equip_panel/equip_name[1]");
    EXPECT_FALSE(Sees("Experience gained"));
    Tap(kLord, "synth_equip_panel/equip_name[1]");
    Tap(kLord, "synth_equip_panel/equip_name[0]");
    EXPECT_EQ(Text(kLord, "total_synth_exp_label"), "Experience gained: 30");
    Picture("Equip/SlotPanel-synthesis");
    Tap(kLord, "operate_btn");
    EXPECT_EQ(Text(kLord, "self_exp_label"), "30/70");

    // The sword stands at 30 of 70. The two pieces fed next, the granted one among them, lift it
    // to level 2 with 5 over, as the look at the spare sword below shows, and leave no weapon to
    // feed.
    server().Player().GrantEquipment(304, 1);
    Tap(kLord, "back_btn");
    Tap(kLord, "equip_weapon");
    Tap(kLord, "synth_equip_panel/equip_name[0]");
    Tap(kLord, "synth_equip_panel/equip_name[1]");
    Tap(kLord, "operate_btn");
    EXPECT_EQ(Text(kLord, "self_equip_upgrade_title"), "Lv.2->Lv.3");
    EXPECT_EQ(Text(kLord, "no_equip_label"), ostrevan::Text(MB_TEXT::NO_EQUIP_TITLE));
    EXPECT_FALSE(IsShown(kLord, "equip_weapon/prompt_icon"));
    Tap(kLord, "back_btn");
    EXPECT_EQ(Text(kLord, "atk_label"), "+14%");

    // The old sword goes back to the bag with all that it has gained.
    server().Player().GrantEquipment(604, 1);
    Settle();
    Tap(kLord, "equip_weapon");
    Picture("Equip/SlotPanel-replace");
    TapText(kLord, "Replace");
    EXPECT_EQ(Text(kLord, "atk_label"), "+24%");
    const auto spare = ItemsManager::instance().SortedEquipment(static_cast<uint32_t>(EquipType::WEAPON));
    // The old sword is the one spare, since the other weapons were fed to it. The test stops here
    // on any other count, because spare[0] needs an entry.
    ASSERT_EQ(spare.size(), 1u);
    EXPECT_EQ(std::tuple(spare[0].nExcelID2, spare[0].nLevel3, spare[0].nExp4), std::tuple(304u, 2u, 5u));

    // The list beneath has followed.
    Tap(kLord, "close_button");
    EXPECT_EQ(Text(kItems, "equip_grid/item00/level_label"), "Lv.2");
}

TEST_F(Journey, APieceAtItsLastLevelTakesNoMore) {
    LogInAsVeteran();
    // The first piece is at level 10, its last; the second is at level 1 with 120,000,000
    // experience, which the label shortens to 120000K.
    const CharEquipList worn{.units = {{9001, 1, 601, 10, 0}, {9002, 2, 502, 1, 120'000'000}}};
    server().Push(GAME_MSG::GAMECMD_GET_CHAR_EQUIPMENT, worn);
    Settle();
    Tap("TopBar", "char_icon");
    EXPECT_EQ(Count(kLord, "max_icon"), 1u);
    EXPECT_FALSE(IsShown(kLord, "equip_helmet/prompt_icon"));

    Tap(kLord, "equip_helmet");
    EXPECT_EQ(Text(kLord, "max_level_label"), ostrevan::Text(MB_TEXT::EQUIP_MAX_LEVEL, 10));
    EXPECT_FALSE(IsEnabled(kLord, "operate_btn"));
    EXPECT_TRUE(IsShown(kLord, "operate_equip_panel/help_btn"));
    Picture("Equip/SlotPanel-max");

    Tap(kLord, "equip_armor");
    EXPECT_EQ(Text(kLord, "self_exp_label"), "120000K/160");
    EXPECT_FALSE(IsShown(kLord, "operate_equip_panel/help_btn"));
    // The realm knows no such piece, and its refusal costs nothing.
    const size_t spare = ItemsManager::EquipMap.size();
    Tap(kLord, "synth_equip_panel/equip_name[0]");
    Tap(kLord, "operate_btn");
    EXPECT_EQ(ItemsManager::EquipMap.size(), spare);
}

}  // namespace
}  // namespace ostrevan::test
