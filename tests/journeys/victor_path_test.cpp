/*
 * Plays the Victor Path campaign through its windows against the test server, and sends some
 * fights straight to that server where the windows are not the point. A UI fight runs from the map
 * to a stage, a level, the deployment and the battle, and ends in the battle log when won or in
 * the lose window when lost. The tests then compare stars, tries, locks and goods on the client
 * with what the fight should have changed. Widget ids of stages count from 0 while the requests
 * count from 1, so Stage0 on the map is nStage3 = 1.
 */
#include "tests/support/journey.h"

#include <utility>

#include "foundation/common_data.h"
#include "foundation/texts.h"
#include "items/items_manager.h"
#include "modes/victor_path/vp_battle_log_win.h"
#include "modes/victor_path/vp_launch_win.h"
#include "modes/victor_path/vp_manager.h"
#include "realm/fights.h"
#include "troops/barrack_win.h"

namespace ostrevan::test {
namespace {

using enum GAME_MSG;

constexpr auto kMap = PrefabName::VPLaunchWin;
constexpr auto kStage = PrefabName::VPStageWin;
constexpr auto kLog = PrefabName::VPBattleLogWin;
constexpr auto kUseItem = PrefabName::UseItemWin;

class VictorPath : public Journey {
protected:
    // The arrow is a fixed point that must fall inside the widget's world rectangle. The tap
    // itself goes by id, so a misplaced arrow fails the test but does not stop the journey.
    void TapUnder(Vec2 arrow, const char* window, const char* id) {
        EXPECT_TRUE(Find(window, id).WorldRect().Contains(arrow)) << id;
        Tap(window, id);
    }

    // Spends a full set of 20 tries on the first level, so it must start from an unspent or
    // freshly reset count. Lost fights spend a try too, so the outcomes do not matter; the army is
    // built anew each round from the troops the lord has then.
    void SpendTries() {
        realm::Lord& lord = server().Player();
        for (uint32_t fight = 0; fight < 20; ++fight) {
            const auto army = DataConvert::StructArrayToByte(realm::BestStacks(lord));
            lord.LogOut();  // so that no log reaches the client
            server().Act(lord, CTS_GAMECMD_START_COMBAT_VICTORPATH_T{.nStage3 = 1, .nLevel4 = 1, .nArmyData6 = army});
        }
        lord.LogIn();
    }
};

}  // namespace

TEST_F(VictorPath, AWinEarnsStarsAndOpensTheNextLevel) {
    LogInAsVeteran();
    Tap("CityMenu", "campaign_btn");
    EXPECT_FALSE(IsShown(kMap, "Stage1/Lock"));
    EXPECT_TRUE(IsShown(kMap, "Stage2/Lock"));
    EXPECT_FALSE(IsShown(kMap, "Stage10"));
    Picture("VP/VPLaunchWin-begun");
    TapUnder({-170, 60}, kMap, "Stage0");
    // Only the place of Level1 is checked here; no fight is started.
    EXPECT_TRUE(Find(kStage, "Level1").WorldRect().Contains({-180, 40}));
    Tap(kStage, "close_button");

    Tap(kMap, "Stage1");
    EXPECT_EQ(Text(kStage, "stage_name_label"), "Thornwood");
    EXPECT_EQ(Text(kStage, "total_star_label"), "8/54");
    EXPECT_TRUE(IsShown(kStage, "Level5/lock_icon"));
    Picture("VP/VPStageWin-begun");
    Tap(kStage, "Level4");
    // The enemy's troops are looked at from within the deployment, which stays open underneath and
    // starts the fight afterwards. The title shows that the tapped level was carried along.
    Tap(PrefabName::SoldierDeployWin, "enemy_obj");
    EXPECT_EQ(Text(PrefabName::BTLevelTroopWin, "title_label"), "Thornwood(Lv4)");
    Tap(PrefabName::BTLevelTroopWin, "close_button");
    DeployMaxForceAndStart();
    Tap(PrefabName::BattleScene, "skip_btn");
    WaitFor(kLog);
    // A stage has no place on the map; the lord's own city has.
    const realm::Tile city = server().Player().position;
    EXPECT_EQ(Text(kLog, "attacker/who_label"),
              fmt::format("Attacker: {} [{},{}]", server().Player().name, city.x, city.y));
    EXPECT_EQ(Text(kLog, "defender/who_label"), "Defender: Thornwood");
    PassTime(3s);
    Tap(kLog, "watch_btn");
    Tap(PrefabName::BattleScene, "skip_btn");
    PassTime(5s);
    TapUnder({156, 128}, kLog, "close_button");

    // The win adds three stars, 8 + 3 = 11, and takes one try, 20 - 1 = 19. Watching the replay in
    // between must change neither.
    EXPECT_EQ(Text(kStage, "total_star_label"), "11/54");
    EXPECT_EQ(Text(kStage, "try_num_label"), "19");
    EXPECT_FALSE(IsShown(kStage, "Level5/lock_icon"));
    EXPECT_TRUE(IsShown(kStage, "Level6/lock_icon"));

    // The game has no road to the short result window.
    CombatData fight;
    fight.LootArray = {{LOOT_TYPE::FOOD, 0, 400}, {LOOT_TYPE::ITEM, ItemExcelID::MEDAL, 2}};
    VPBattleResultWin::OpenWindow()->InitialByCombatData(fight, 2);
    Settle();
    // Level5 is open but not yet fought, so its first star has the unearned picture. A result of 2
    // stars must leave the third star looking the same.
    EXPECT_EQ(Get<Sprite>(PrefabName::VPBattleResultWin, "Star3").sprite(),
              Get<Sprite>(kStage, "Level5/Star1").sprite());
}

// A full storehouse cannot take all the spoils of a fight already won: what the log lists is what was counted.
TEST_F(VictorPath, TheSpoilsListedAreThoseThatTheStorehouseCouldHold) {
    LogInAsVeteran();
    realm::Lord& lord = server().Player();
    // Leaves room for 100 food and for no wood, so +200 in the log would be more than either could
    // take in.
    lord.wallet.food = kMostHeld - 100;
    lord.wallet.wood = kMostHeld;
    Tap("CityMenu", "campaign_btn");
    Tap(kMap, "Stage0");
    Tap(kStage, "Level1");
    DeployMaxForceAndStart();
    Tap(PrefabName::BattleScene, "skip_btn");
    WaitFor(kLog);
    PassTime(3s);
    EXPECT_TRUE(Sees("+100"));
    EXPECT_FALSE(Sees("+200"));
    EXPECT_EQ(CommonData::player_online_info.Food, kMostHeld);
    EXPECT_EQ(CommonData::player_online_info.Wood, kMostHeld);
}

TEST_F(VictorPath, ANewcomerCanWinTheFirstLevelButNotSkipIt) {
    using Reply = STC_GAMECMD_START_COMBAT_VICTORPATH_T;
    Launch();
    realm::Lord& lord = server().AddLord("Novice", realm::Origin::kNew);
    // Asks the realm directly and returns its verdict, with an army made from whatever troops the
    // earlier fights have left.
    const auto attack = [&](uint32_t level) {
        const auto army = DataConvert::StructArrayToByte(realm::BestStacks(lord));
        const CTS_GAMECMD_START_COMBAT_VICTORPATH_T request{.nStage3 = 1, .nLevel4 = level, .nArmyData6 = army};
        return server().Ask<Reply>(lord, request).nRst1;
    };
    // The order matters: level 2 is refused while level 1 is unbeaten, and 19 is past the last of
    // 18 levels. RST_OK says only that a fight was accepted; it is the second request for level 2,
    // now accepted, that shows level 1 was won.
    EXPECT_EQ(attack(2), Reply::enum_rst::RST_CANNOT_ATTACK);
    EXPECT_EQ(attack(19), Reply::enum_rst::RST_NO_LEVEL);
    EXPECT_EQ(attack(1), Reply::enum_rst::RST_OK);
    EXPECT_EQ(attack(2), Reply::enum_rst::RST_OK);
}

TEST_F(VictorPath, SpentTriesAreResetWithTheItemOrDiamonds) {
    LogInAsVeteran();
    Tap("CityMenu", "campaign_btn");
    Tap(kMap, "Stage0");
    // With tries left the reset is refused, and the item window closes after the notice.
    Tap(kStage, "reset_btn");
    Tap(kUseItem, "use_btn");
    Acknowledge(MB_TEXT::VP_TRYNUM_NOT_ZERO);
    EXPECT_FALSE(IsOpen(kUseItem));

    SpendTries();
    Tap(kStage, "Level1");
    DeployMaxForceAndStart();
    // With no tries left, starting a fight brings up a question instead of a battle, and agreeing
    // leads to the same item window as reset_btn.
    Tap(PrefabName::PopConfirmWin, "Button1");
    Tap(kUseItem, "use_btn");
    EXPECT_EQ(Text(kStage, "try_num_label"), "20");
    EXPECT_EQ(ItemsManager::instance().GetItem(ItemExcelID::VP_RESET).nNum2, 9u);
    // The refused fight's placement is still there to fight at once.
    Tap(PrefabName::SoldierDeployWin, "close_button");

    SpendTries();
    // Takes the nine that remain, so that the next reset can only be bought.
    server().Player().TakeItem(ItemExcelID::VP_RESET, 9);
    PassTime(5s);
    KeepOwnBooks();
    // The balance and the price are both read before buying, so the check holds for any price the
    // window shows.
    const uint32_t diamonds = CommonData::player_online_info.Diamond;
    Tap(kStage, "reset_btn");
    EXPECT_FALSE(IsShown(kUseItem, "use_btn"));
    Picture("Items/UseItemWin-buy");
    const auto price = std::stoul(Text(kUseItem, "diamond_num_label"));
    Tap(kUseItem, "buy_use_btn");
    EXPECT_EQ(CommonData::player_online_info.Diamond, diamonds - price);
}

TEST_F(VictorPath, AClearedStageOpensTheNextOnceAndForgedStarsAreIgnored) {
    LogInAsVeteran();
    server().Push(GAMECMD_GET_VICTOR_PATH_STATUS, STC_GAMECMD_GET_VICTOR_PATH_STATUS_T{.nStage4 = 9, .nLevel5 = 18});
    Tap("CityMenu", "campaign_btn");
    // Levels 0 and 19 lie outside 1 to 18 and add nothing, and the huge count on level 18 is held
    // to 3, which gives 3/54.
    const VictorPathStars forged{.units = {{0, 3}, {19, 3}, {18, UINT32_MAX}}};
    server().AnswerNext(GAMECMD_GET_VICTOR_PATH_STAR, forged);
    Tap(kMap, "Stage9");
    // The same list arrives a second time. Clearing level 18 of stage 10 opens stage 11, and the
    // repeat must not move max_stage on to 12.
    server().Push(GAMECMD_GET_VICTOR_PATH_STAR, forged);
    Settle();
    EXPECT_EQ(Text(kStage, "total_star_label"), "3/54");
    EXPECT_EQ(VPManager::instance().max_stage, 11u);
    Tap(kStage, "close_button");
    EXPECT_FALSE(IsShown(kMap, "Stage10/Lock"));
    EXPECT_TRUE(IsShown(kMap, "Stage12/Lock"));

    // Closing the map leaves the other windows' depths alone.
    const auto* barrack = BarrackWin::OpenWindow();
    VPLaunchWin::Find()->DismissPanel();
    EXPECT_TRUE(barrack->IsFrontMost());
}

TEST_F(VictorPath, ALostFightSpendsATryAndOpensNothing) {
    LogInAsVeteran();
    realm::Lord& lord = server().Player();
    // Five troops of one kind are all that the largest deployment can send, which makes the fight
    // a lost one.
    lord.troops = {};
    lord.GrantTroops({1, 1}, 5);
    Tap("CityMenu", "campaign_btn");
    Tap(kMap, "Stage1");
    Tap(kStage, "Level4");
    DeployMaxForceAndStart();
    Tap(PrefabName::BattleScene, "skip_btn");
    WaitFor(PrefabName::BattleResultLose);
    EXPECT_FALSE(IsOpen(kLog));
    Tap(PrefabName::BattleResultLose, "close_button");

    // The stars stay at 8 and Level5 stays locked, yet the try is gone and the fallen troops are
    // not given back.
    EXPECT_EQ(Text(kStage, "total_star_label"), "8/54");
    EXPECT_EQ(Text(kStage, "try_num_label"), "19");
    EXPECT_TRUE(IsShown(kStage, "Level5/lock_icon"));
    EXPECT_LT(lord.troops.Count({1, 1}), 5u);
}

TEST_F(VictorPath, TheBagsTokensOpenTheirResetsAndTheCommandBook) {
    constexpr auto kBag = PrefabName::ItemsWin;
    LogInAsVeteran();
    Tap("CityMenu", "items_btn");
    Tap(kBag, "props_tab");
    Tap(kBag, "other_tab");
    const std::pair<const char*, MB_TEXT> tokens[] = {{"Treasure Map", MB_TEXT::SURE_RESET_BT},
                                                      {"Victor's Pass", MB_TEXT::SURE_RESET_VP},
                                                      {"Book of Command", MB_TEXT::ADD_COM_TITLE}};
    for (const auto& [name, title] : tokens) {
        TapBeside(kBag, name, "use_btn");
        // The qualified name fetches the message text; plain Text here reads a label from a
        // window.
        EXPECT_EQ(Text(kUseItem, "title_label"), ostrevan::Text(title));
        Tap(kUseItem, "close_button");
    }
    TapBeside(kBag, "Treasure Map", "use_btn");
    Tap(kUseItem, "use_btn");
    Acknowledge(MB_TEXT::VP_TRYNUM_NOT_ZERO);
    // The refused use must not consume the token, so all ten are still in the bag.
    EXPECT_EQ(ItemsManager::instance().GetItem(ItemExcelID::BT_RESET).nNum2, 10u);
}

}  // namespace ostrevan::test
