/*
 * Exercises the placing of troops in the deployment window and on the city wall, from the taps on
 * positions to the bytes the realm receives. Both windows share the soldier picker and the saved
 * formations, so the same helpers and taps serve either. In the deployment window the choice lives
 * in the static select_soldier_map; on the wall a saved defence lives in DefenseManager, and its
 * troops leave the roster's count until they are called down. The later wall tests change the
 * realm's side directly or send a rival, and check that the client follows.
 */
#include <fmt/format.h>

#include "foundation/player_lookups.h"
#include "foundation/texts.h"
#include "modes/buried_treasure/bt_manager.h"
#include "realm/features/wall.h"
#include "records/march_records.h"
#include "records/wall_records.h"
#include "tests/support/journey.h"
#include "tests/support/test_services.h"
#include "troops/soldier_manager.h"
#include "world/defense_manager.h"
#include "world/deploy/soldier_deploy_win.h"

namespace ostrevan::test {
namespace {

using enum COMBAT_TYPE;
using enum GAME_MSG;

constexpr auto kDeploy = PrefabName::SoldierDeployWin;
constexpr auto kPicker = PrefabName::SelectSoldierWin;
constexpr auto kFormations = PrefabName::ArmyFormationWin;
constexpr auto kWall = PrefabName::CityWallWin;

class DeployJourney : public Journey {
protected:
    // Works for either window, since both open the same picker on a tapped position. The kind of
    // troop is whichever the picker has selected by itself; a test that wants another kind has to
    // tap its row in the picker.
    void Place(const char* window, std::string_view position, std::string_view count) {
        Tap(window, position);
        Type(kPicker, "num_input", count);
        Tap(kPicker, "ok_btn");
    }

    void TapPromptAway(MB_TEXT message) {
        EXPECT_TRUE(Sees(ostrevan::Text(message)));
        ZelCmn::SendMessage(PrefabName::PromptWin, "DismissPanel");
        Settle();
    }

    // Leaves the window open but without a mode, so the caller must follow with one of its Initial
    // functions. The callback is static and holds this test's address, so it must not outlive the
    // test; the window drops it when it closes, and it is set anew at each opening.
    SoldierDeployWin& OpenDeployment() {
        SoldierDeployWin& window = *SoldierDeployWin::OpenWindow();
        SoldierDeployWin::StartBattleCallBack = [this] { ++starts; };
        return window;
    }

    int starts = 0;
};

TEST_F(DeployJourney, AnArmyIsPlacedByHandSavedAndLoadedAgain) {
    LogInAsVeteran();
    const realm::Tile target = server().LordNamed("Pip").position;
    TapTile(target);
    Tap(PrefabName::WorldPlayerInfoWin, "attack_btn");
    EXPECT_EQ(Text(kDeploy, "target_label"), fmt::format("Target: [{},{}]", target.x, target.y));
    Tap(kDeploy, "march_btn");
    Acknowledge(MB_TEXT::NO_ARMY_SELECT);
    Tap(kDeploy, "formation_obj");
    Tap(kFormations, "load_btn");
    Acknowledge(MB_TEXT::FORMATION_IS_EMPTY);
    Tap(kFormations, "save_btn");
    TapPromptAway(MB_TEXT::DEPLOY_TROOPS_FIRST);
    Tap(kFormations, "close_button");

    // The picker offers what the other positions have left, and gets back what is taken off.
    Place(kDeploy, "Pos0", "301");
    EXPECT_EQ(Text(kDeploy, "Pos0/Num"), "301");
    EXPECT_NE(Text(kDeploy, "transport_label"), "Load: 0");
    Tap(kDeploy, "Pos4");
    // The lord has 1200 of this kind and 301 stand on Pos0, which leaves 899 for the other
    // positions.
    EXPECT_EQ(Text(kPicker, "Soldier0/soldier_num"), "899");
    Tap(kPicker, "Soldier1");
    Type(kPicker, "num_input", "99999");
    Tap(kPicker, "ok_btn");
    EXPECT_EQ(Text(kDeploy, "Pos4/Num"), "1200");
    Place(kDeploy, "Pos1", "0");
    EXPECT_FALSE(IsShown(kDeploy, "Pos1/Num"));
    const Selection by_hand = SoldierDeployWin::select_soldier_map;

    Tap(kDeploy, "formation_obj");
    Tap(kFormations, "item3");
    Tap(kFormations, "save_btn");
    PassTime(4s);
    // A tap on the icon takes the stack off, so the picker offers 899 + 301 = 1200 again.
    Tap(kDeploy, "Pos0/SoldierIcon");
    Tap(kDeploy, "Pos0");
    EXPECT_EQ(Text(kPicker, "Soldier0/soldier_num"), "1200");
    Tap(kPicker, "close_button");

    // Six filled positions are more than the army placed by hand has, so the load below must also
    // clear those that the formation lacks.
    Tap(kDeploy, "max_force_obj");
    EXPECT_EQ(SoldierDeployWin::select_soldier_map.size(), 6u);
    Tap(kDeploy, "formation_obj");
    Tap(kFormations, "item3");
    Tap(kFormations, "load_btn");
    EXPECT_EQ(SoldierDeployWin::select_soldier_map, by_hand);

    Tap(kDeploy, "march_btn");
    EXPECT_FALSE(IsOpen(kDeploy));
    const auto sent = server().Requests<CTS_GAMECMD_START_COMBAT_PVP_T>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].nPosX3, target.x);
    EXPECT_EQ(sent[0].ArmyData7, DataConvert::StructArrayToByte(SoldierManager::ArmyUnitToDeploy(by_hand)));
}

TEST_F(DeployJourney, AFormationIsCutToTheCommandAndToTheTroopsAtHandOrStationed) {
    LogInAsNewLord();
    // Entries are parted by colons and read position*kind*level*count, so this asks for 9999 of
    // kind 1 on position 0 and 40 of kind 2 on position 1. It must be stored before the window
    // loads it.
    services().store.SetString("formation_head1", "0*1*1*9999:1*2*1*40");
    const auto load = [this] {
        Settle();
        Tap(kDeploy, "formation_obj");
        Tap(kFormations, "load_btn");
    };

    OpenDeployment().InitialVPData(1, 1, combat_type_victor_path);
    load();
    TapPromptAway(MB_TEXT::FORMATION_NOT_ENOUGH_TROOPS);
    EXPECT_EQ(Text(kDeploy, "Pos0/Num"), "100");
    // The second stack keeps its position with a count of 0 instead of vanishing. Once Pos0 is
    // cleared below, that empty stack must not pass for an army.
    EXPECT_EQ(Text(kDeploy, "Pos1/Num"), "0");
    Picture("March/SoldierDeployWin-campaign");
    // Where the guide's arrows point.
    EXPECT_TRUE(Find(kDeploy, "max_force_obj").WorldRect().Contains({113, -84}));
    EXPECT_TRUE(Find(kDeploy, "march_btn").WorldRect().Contains({113, -120}));
    Tap(kDeploy, "Pos0/clear_button");
    Tap(kDeploy, "march_btn");
    Acknowledge(MB_TEXT::NO_ARMY_SELECT);

    const std::vector<ArmyDeploy> stationed{{0, 0, 1, 1, 450}, {1, 2, 2, 1, 40}};
    BTManager::instance().my_deploy_array = stationed;
    OpenDeployment().InitialBTData(combat_type_bt_deploy, stationed);
    Settle();
    EXPECT_EQ(Text(kDeploy, "Pos5/Num"), "40");
    load();
    // Here the stationed troops are the stock: 450 of kind 1 cover the whole command, so the 9999
    // is cut to GetTotalCom(), and the 40 of kind 2 are just enough. A cut to the command raises
    // no prompt; a shortage does.
    EXPECT_EQ(SoldierDeployWin::select_soldier_map, (Selection{{0, {1, 1, ZelCmn::GetTotalCom()}}, {1, {2, 1, 40}}}));
    EXPECT_FALSE(IsOpen(PrefabName::PromptWin));

    // Closed from outside, it takes its picker and its callback with it.
    Tap(kDeploy, "Pos2");
    ZelCmn::SendMessage(kDeploy, "DismissPanel");
    Settle();
    EXPECT_FALSE(IsOpen(kPicker));
    EXPECT_FALSE(SoldierDeployWin::StartBattleCallBack);
}

TEST_F(DeployJourney, EachModeSendsItsOwnStart) {
    LogInAsVeteran();
    const std::pair<COMBAT_TYPE, GAME_MSG> modes[] = {
        {combat_type_pvp, GAMECMD_START_COMBAT_PVP},
        {combat_type_occupy, GAMECMD_START_COMBAT_PVP},
        {combat_type_worldres, GAMECMD_START_COMBAT_WORLDRES},
        {combat_type_counter, GAMECMD_START_COMBAT_COUNTER},
        {combat_type_cup_war, GAMECMD_START_COMBAT_CUP_WAR},
        {combat_type_diamond_ore, GAMECMD_START_COMBAT_DIAMOND_ORE},
        {combat_type_assist_defender, GAMECMD_START_COMBAT_ASSIST_DEFENDER},
        {combat_type_rescue, GAMECMD_START_COMBAT_RESCUE},
        {combat_type_world_boss, GAMECMD_START_COMBAT_WORLD_BOSS},
        {combat_type_call_boss, GAMECMD_START_COMBAT_CALL_BOSS},
        {combat_type_world_monster, GAMECMD_START_COMBAT_WORLD_MONSTER},
        {combat_type_black_knight_city, GAMECMD_START_COMBAT_BLACK_KNIGHT_CITY},
        {combat_type_black_knight_castle, GAMECMD_START_COMBAT_BLACK_KNIGHT_CASTLE},
        {combat_type_guild_war, GAMECMD_START_COMBAT_GUILD_WAR},
        {combat_type_guild_war_defend, GAMECMD_START_COMBAT_GUILD_WAR},
    };
    for (const auto& [mode, command] : modes) {
        // Some modes share a command, so the new request is counted from here and not from zero.
        const size_t before = server().RawRequests(command).size();
        // Each start is refused, so no troops march off and the next mode finds the same army at
        // home.
        server().RefuseNext(command, -1);
        OpenDeployment().InitialAllianceWarData(3, 10, 20, mode);
        DeployMaxForceAndStart();
        EXPECT_EQ(server().RawRequests(command).size(), before + 1) << static_cast<int>(mode);
        if (mode == combat_type_counter) {
            Tap(PrefabName::PopWarnWin, "Button");  // nobody besieges the city
        } else {
            Acknowledge(MB_TEXT::REFUSED_NOW);  // no march kind names -1: it says so all the same
        }
    }
    // The index follows the order of the table above: the occupy row is the second to send this
    // command. The same goes for the two guild war rows, where only defending passes on the 3
    // given to InitialAllianceWarData.
    EXPECT_EQ(server().Requests<CTS_GAMECMD_START_COMBAT_PVP_T>().at(1).nMode5, PVP_TYPE::combat_pvp_mode_occupy);
    EXPECT_EQ(server().Requests<CTS_GAMECMD_START_COMBAT_GUILD_WAR_T>().at(0).nPosition5, 0u);
    EXPECT_EQ(server().Requests<CTS_GAMECMD_START_COMBAT_GUILD_WAR_T>().at(1).nPosition5, 3u);

    // What cannot be started is not passed off as started.
    OpenDeployment().InitialMarchData(10, 20, combat_type_pvp_occupier);
    DeployMaxForceAndStart();
    Acknowledge(MB_TEXT::TARGET_NOT_EXIST);
    // Nor is any start that the realm refused.
    EXPECT_EQ(starts, 0);
}

TEST_F(DeployJourney, TroopsAreStationedOnTheWallAndCountAsTheLordsOwnThere) {
    LogInAsVeteran();
    const SoldierManager& roster = SoldierManager::instance();
    const int32_t at_first = roster.GetSoldierNum();
    const auto open_defence = [this] {
        Tap("CityMap", "citywall");
        Tap(kWall, "defense_tab");
    };

    open_defence();
    Place(kWall, "Pos5", "1000");
    // The refused save must leave the defence map empty but the window open with its troops in
    // place, since the second tap saves them without placing them again.
    server().RefuseNext(GAMECMD_CONFIG_WALL, -4);
    Tap(kWall, "save_btn");
    EXPECT_TRUE(DefenseManager::instance().defense_soldier_map.empty());
    Tap(kWall, "save_btn");
    EXPECT_FALSE(IsOpen(kWall));
    EXPECT_EQ(roster.GetSoldierNum(), at_first - 1000);

    open_defence();
    EXPECT_EQ(Text(kWall, "Pos5/Num"), "1000");
    Tap(kWall, "Pos5/clear_button");
    // With 1000 already on the wall, 1200 can be placed only because those cleared from Pos5 count
    // as available again.
    Place(kWall, "Pos0", "1200");
    Tap(kWall, "formation_btn");
    Tap(kFormations, "save_btn");
    PassTime(4s);
    Tap(kWall, "max_force_btn");
    Picture("CityWall/CityWallWin-defence");
    Tap(kWall, "formation_btn");
    Tap(kFormations, "load_btn");
    EXPECT_EQ(Text(kWall, "Pos0/Num"), "1200");

    server().RefuseNext(GAMECMD_ASSIST_DEFENDER_SET_AUTO_ASSIST, -1);
    Tap(kWall, "auto_accept_assist");
    Acknowledge(MB_TEXT::REFUSED_NOW);
    EXPECT_FALSE(Get<Toggle>(kWall, "auto_accept_assist").checked());
    Tap(kWall, "auto_accept_assist");
    EXPECT_TRUE(Get<Toggle>(kWall, "auto_accept_assist").checked());
    Tap(kWall, "save_btn");
    // The new defence replaces the old one, so 1200 are away and not 1000 + 1200.
    EXPECT_EQ(roster.GetSoldierNum(), at_first - 1200);

    // A defence that cannot be fielded leaves the old one standing.
    const realm::Stacks manned = server().Player().State<realm::Wall>().stacks;
    // Sent straight to the realm, since this checks the realm's own refusal and not the limits of
    // the window.
    const CTS_GAMECMD_CONFIG_WALL_T unowned{.nArmyData5 = DataConvert::StructToByte(ArmyDeploy{0, 0, 1, 110, 5})};
    EXPECT_EQ(server().Ask<BareReply>(server().Player(), unowned).nRst1, -4);
    EXPECT_EQ(server().Player().State<realm::Wall>().stacks, manned);

    // The army overview's row of the wall shows its troops and calls them down.
    constexpr auto kOverview = PrefabName::ArmyInfoWin;
    Tap("CityMenu", "army_btn");
    Tap(kOverview, "situation_tab");
    EXPECT_EQ(Text(kOverview, "defense_label"), ostrevan::Text(MB_TEXT::MARCH_DEFENSE_TITLE));
    Tap(kOverview, "detail_btn");
    EXPECT_EQ(Text(PrefabName::MarchDetailWin, "Pos0/Num"), "1200");
    Tap(PrefabName::MarchDetailWin, "close_button");
    Tap(kOverview, "operate_btn");
    EXPECT_TRUE(DefenseManager::instance().defense_soldier_map.empty());
    EXPECT_EQ(Count(kOverview, "defense_label"), 0);
    EXPECT_EQ(roster.GetSoldierNum(), at_first);
}

TEST_F(DeployJourney, AWallThinnedByAFightWhileItsWindowIsOpenSavesWhatItShows) {
    LogInAsVeteran();
    Tap("CityMap", "citywall");
    Tap(kWall, "defense_tab");
    Place(kWall, "Pos5", "1000");
    Tap(kWall, "save_btn");
    Tap("CityMap", "citywall");
    Tap(kWall, "defense_tab");
    Place(kWall, "Pos0", "200");

    realm::Lord& lord = server().Player();
    // The first stack is the 1000 on Pos5, the only one saved. The 200 on Pos0 exist in the window
    // alone, and the push discards them.
    lord.State<realm::Wall>().stacks.at(0).nNum5 = 600;
    realm::PushWall(lord);
    Settle();
    EXPECT_EQ(Text(kWall, "Pos5/Num"), "600");
    EXPECT_FALSE(IsShown(kWall, "Pos0/Num"));
    // A copy of what the window shows: the save overwrites the realm's wall with what was sent.
    const realm::Stacks shown = lord.State<realm::Wall>().stacks;
    Tap(kWall, "save_btn");
    EXPECT_EQ(server().Requests<CTS_GAMECMD_CONFIG_WALL_T>().back().nArmyData5, DataConvert::StructArrayToByte(shown));
}

TEST_F(DeployJourney, AWallTappedWithoutALinkStaysShutWhenTheWallIsReadLater) {
    LogInAsVeteran();
    CutLink();
    Tap("CityMap", "citywall");
    Acknowledge(MB_TEXT::NET_ERR);
    // The tap adds no read of its own: one belongs to the first login and the other to the login
    // after the link is back. That late answer must not open the window the player asked for
    // earlier.
    EXPECT_EQ(server().Requests<CTS_GAMECMD_GET_WALL_T>().size(), 2u) << "read at each login";
    EXPECT_FALSE(IsOpen(kWall));
}

TEST_F(DeployJourney, TheWallsLossesAreKnownWithoutOpeningItAgain) {
    LogInAsVeteran();
    Tap("CityMap", "citywall");
    Tap(kWall, "defense_tab");
    Place(kWall, "Pos0", "100");
    Tap(kWall, "save_btn");

    realm::Lord& rival = server().AddLord("Rival");
    const realm::Tile city = server().Player().position;
    server().Act(rival, CTS_GAMECMD_START_COMBAT_PVP_T{.nPosX3 = city.x,
                                                       .nPosY4 = city.y,
                                                       .nMode5 = PVP_TYPE::combat_pvp_mode_loot,
                                                       .ArmyData7 = DataConvert::StructArrayToByte(BestStacks(rival))});
    const auto stationed = [] {
        uint32_t troops = 0;
        for (const auto& [position, stack] : DefenseManager::instance().defense_soldier_map) troops += stack.nNum3;
        return troops;
    };
    // The condition itself moves the clock on, 30 seconds at a try, so that the rival's march can
    // arrive. The wait ends at the first loss the client knows of, and the wall's window is not
    // opened meanwhile.
    WaitUntil([&] {
        PassTime(30s);
        return stationed() < 100;
    });
    uint32_t standing = 0;
    for (const ArmyDeploy& stack : server().Player().State<realm::Wall>().stacks) standing += stack.nNum5;
    EXPECT_EQ(stationed(), standing);
}

}  // namespace
}  // namespace ostrevan::test
