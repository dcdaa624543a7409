#include "engine/ui/label.h"
#include "foundation/popups.h"
#include "foundation/scene_manager.h"
#include "realm/fights.h"
#include "records/march_records.h"
#include "tests/support/journey.h"
#include "world/reports/battle_log_win.h"
#include "world/reports/detect_result_win.h"

namespace ostrevan::test {
namespace {

using enum COMBAT_TYPE;
using enum GAME_MSG;

constexpr auto kReport = PrefabName::BattleLogWin;
constexpr auto kScouting = PrefabName::DetectResultWin;
constexpr auto kDeploy = PrefabName::SoldierDeployWin;

TEST_F(Journey, ABattleReportIsReadSharedAndAnswered) {
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    realm::Lord& rival = server().AddLord("Rival");
    realm::Stacks defenders = BestStacks(player);
    defenders.resize(4);
    realm::Battle battle = realm::Fight(server().World(), combat_type_pvp_occupier, ArmyOf(rival, BestStacks(rival)),
                                        ArmyOf(player, defenders));
    ASSERT_TRUE(battle.won());
    battle.combat.szObjName = kLordName;
    battle.combat.LootArray = {{LOOT_TYPE::FOOD, 0, 1500}, {LOOT_TYPE::WOOD, 0, 900}, {LOOT_TYPE::ORE, 0, 12000},
                               {LOOT_TYPE::GOLD, 0, 300},  {LOOT_TYPE::EXP, 0, 50},   {LOOT_TYPE::GRAIL, 2, -2}};
    MailUnit mail{.szTitle12 = "Rival attacked your city", .szExtData16 = battle.Log()};

    BattleLogWin::OpenWindow()->InitialByMail(mail);
    Settle();
    EXPECT_EQ(Text(kReport, "result_label"), "Defeat");
    EXPECT_EQ(Texts(kReport, "award_obj"), (std::vector<std::string>{"-1.5K", "-900", "-12K", "-300", "-2"}));
    EXPECT_NE(Text(kReport, "defender/item00/loss_desc").find("1200 lost"), std::string::npos);
    Picture("Battle/BattleLogWin-defeat");
    Tap(kReport, "forward_btn");
    EXPECT_TRUE(IsShown(kReport, "world_btn"));
    Tap(kReport, "forward_btn");
    EXPECT_FALSE(IsShown(kReport, "world_btn"));

    Tap(kReport, "attack_btn");
    DeployMaxForceAndStart();
    EXPECT_FALSE(IsOpen(kReport));
    EXPECT_EQ(server().Requests<CTS_GAMECMD_START_COMBAT_PVP_T>().at(0).nPosX3, rival.position.x);
    PassTime(4s);

    // Forwarded in chat, it is told from the attacker's side and names no positions.
    BattleLogWin::OpenWindow()->InitialByChatData(mail);
    Settle();
    EXPECT_EQ(Text(kReport, "result_label"), "Victory");
    EXPECT_EQ(Text(kReport, "attacker/who_label"), "Attacker: Rival");
    for (const char* button : {"attack_btn", "forward_btn", "mail_btn"}) EXPECT_FALSE(IsEnabled(kReport, button));
    Tap(kReport, "close_button");

    // Straight after a fight there is only the replay.
    ZelCmn::OpenBattleResult(battle.combat);
    Settle();
    EXPECT_FALSE(IsShown(kReport, "attack_btn"));
    Tap(kReport, "watch_btn");
    Tap(PrefabName::BattleScene, "skip_btn");
    PassTime(10s);
    CloseWindows();

    BattleLogWin::OpenWindow()->InitialByMail(mail);
    Tap(kReport, "locate_btn");
    EXPECT_EQ(SceneManager::now_scene, SCENE_TYPE::WORLD_MAP);

    mail.szExtData16.pop_back();
    BattleLogWin::OpenWindow()->InitialByMail(mail);
    Settle();
    EXPECT_FALSE(IsOpen(kReport));
    EXPECT_TRUE(IsOpen(PrefabName::PopWarnWin));
}

TEST_F(Journey, ScoutReportsSayWhoHoldsAPlaceAndLeadToTheAttack) {
    LogInAsVeteran();
    const ArmyDeploy army[] = {{1, 0, 2, 3, 250}, {0, 1, 1, 4, 600}, {7, 7, 1, 1, 1}};

    DetectResultWin::OpenWindow()->InitialPlayerData({.nPosX3 = 5,
                                                      .nPosY4 = 6,
                                                      .szName7 = "Wren",
                                                      .szGuildName10 = "IronRavens",
                                                      .nFood11 = 123456,
                                                      .nWood12 = 98000,
                                                      .nOre13 = 45600,
                                                      .nGold14 = 7000,
                                                      .OpenHolyGrailWar15 = 1,
                                                      .nHolyGrailNum16 = 12,
                                                      .bAssistDefender17 = CityHolder::kBesieger,
                                                      .szObjName19 = "Pip"},
                                                     army);
    Settle();
    EXPECT_EQ(Text(kScouting, "result_title"), "Pip [5,6]\nBesieger: Wren (IronRavens)");
    EXPECT_EQ(Text(kScouting, "champion_point_label"), "12");
    EXPECT_EQ(Text(kScouting, "Pos3/Num"), "250");
    Picture("Battle/DetectResultWin-city");
    Tap(kScouting, "close_button");

    DetectResultWin::OpenWindow()->InitialResData({.nResType5 = RESOURCE_TYPE::WOOD, .nResLevel6 = 3}, {});
    Settle();
    EXPECT_TRUE(Get<Label>(kScouting, "result_title").text().ends_with("\nHeld by: nobody"));
    EXPECT_FALSE(Sees("has gathered"));
    Tap(kScouting, "close_button");
    // Unlike a free resource tile, a free crystal mine says so in red.
    DetectResultWin::OpenWindow()->InitialCrystalData({.nLevel5 = 2, .nCapacity7 = 80}, {});
    Settle();
    EXPECT_TRUE(Get<Label>(kScouting, "result_title").text().ends_with("\n[FF0000]Held by: nobody[-]"));
    Tap(kScouting, "close_button");

    // More has been mined than the mine held.
    DetectResultWin::OpenWindow()->InitialCrystalData({.nPosX3 = 7,
                                                       .nPosY4 = 8,
                                                       .nLevel5 = 2,
                                                       .nItemNum6 = 90,
                                                       .nCapacity7 = 80,
                                                       .nAccountID8 = 9,
                                                       .szName10 = "Wren"},
                                                      army);
    Settle();
    EXPECT_TRUE(Sees("; 0 remain"));
    server().RefuseNext(GAMECMD_START_COMBAT_DIAMOND_ORE, -1);
    Tap(kScouting, "attack_btn");
    EXPECT_FALSE(IsShown(kDeploy, "target_label"));
    DeployMaxForceAndStart();
    Acknowledge(MB_TEXT::REFUSED_NOW);
    // The refused attack leaves the report, to attack again from.
    EXPECT_TRUE(IsOpen(kScouting));
    EXPECT_EQ(server().Requests<CTS_GAMECMD_START_COMBAT_DIAMOND_ORE_T>().at(0).nPosY4, 8u);
}

}  // namespace
}  // namespace ostrevan::test
