/*
 * Plays treasure hunts through the client's windows, while other lords in the teams act straight
 * on the test server. The fixture's helpers reach the team list, send an army for another lord and
 * fight one round. A hunt then goes from stage to team list, room, battle and loot, and the tests
 * check it in three places: the text on screen, the client's state in BTManager and the server's
 * own Lord. PassTime and Settle move the game along between steps, so the order of taps and waits
 * decides whether an army is still out when something is checked.
 */
#include <functional>
#include <set>
#include <string>

#include <fmt/format.h>

#include "connection/loading_manager.h"
#include "foundation/common_data.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "items/items_manager.h"
#include "modes/buried_treasure/bt_manager.h"
#include "modes/loot_wins.h"
#include "realm/features/items.h"
#include "realm/fights.h"
#include "tables/item_tables.h"
#include "tables/lord_tables.h"
#include "tables/mode_tables.h"
#include "tables/server_tables.h"
#include "tests/support/journey.h"

namespace ostrevan::test {
namespace {

constexpr auto kStages = PrefabName::BTStageWin;
constexpr auto kTeams = PrefabName::BTTeamListWin;
constexpr auto kRoom = PrefabName::BTRoomWin;
constexpr auto kBattle = PrefabName::BTBattleWin;
// Opened both from a row of the room, where the leader can dismiss a member with fire_btn, and
// from the player's own row of the battle, where quit_btn leaves the run.
constexpr auto kArmy = PrefabName::BTArmyInfoWin;

class TreasureJourney : public Journey {
protected:
    // Works only while the player has no team: once he has one, treasure_btn leads to his room or
    // battle and there is no stage list to tap.
    void OpenTeams() {
        Tap("CityMenu", "treasure_btn");
        Tap(kStages, "item00");
    }

    // Sends the army as the lord's own request, past the windows, so it serves for lords who have
    // no client. Settle lets the player's client take in the news before it is checked.
    void Deploy(realm::Lord& lord, const realm::Stacks& army) {
        server().Act(lord, CTS_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T{.ArmyBuff4 = realm::Encode(army)});
        Settle();
    }

    // The row is a grid item such as "item00", which gives battle_member_grid/item00/attack_btn.
    // The army is still out when this returns, so callers let about ten more seconds pass before
    // the level is decided.
    void Attack(std::string_view row) {
        Tap(kBattle, "battle_member_grid/" + std::string(row) + "/attack_btn");
        Tap(PrefabName::BattleScene, "skip_btn");
        PassTime(2s);
    }

    // Adds up the counts and not the kinds, so one more of an item already held raises the sum
    // too. It reads the server's record, whatever the client shows.
    uint32_t CountItems() {
        uint32_t all = 0;
        for (const auto& [item, count] : server().Player().items) all += count;
        return all;
    }

    std::string_view PromptIcon() { return Get<Sprite>("CityMenu", "prompt_icon").sprite(); }
    static BTManager& hunt() { return BTManager::instance(); }
    // Reads the client's copy of the level status, so a test has to let the news arrive, with
    // WaitUntil or PassTime, before it relies on a change.
    static bool ArmyIsOut() { return hunt().level_status.nInstanceStatus3 == BT_STATUS::instance_status_combat; }
};

TEST_F(TreasureJourney, ATeamFightsThroughTheLevelsAndTakesTheLoot) {
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    // Both figures are taken before anything is sent, as the end of the test measures against
    // them.
    const uint32_t items = CountItems();
    const uint32_t force = player.Force();
    Tap("CityMenu", "treasure_btn");
    Tap(kStages, "item01");
    EXPECT_EQ(Count(PrefabName::BTLootInfoWin, "Icon"), 5);
    Tap(PrefabName::BTLootInfoWin, "close_button");
    Tap(kStages, "item00");
    Tap(kTeams, "create_btn");

    realm::Lord& friend_ = server().AddLord("Brenna");
    // The room's id is read from the client's status, so the player must have created the team
    // before Brenna can join it.
    server().Act(friend_, CTS_GAMECMD_JOIN_BURIED_TREASURE_T{.nInstanceID3 = hunt().bt_status.nInstanceID2});
    Settle();
    Deploy(friend_, realm::BestStacks(friend_));
    EXPECT_EQ(Text(kRoom, "item01/operate_btn"), "Ready");
    EXPECT_EQ(hunt().bt_status.nStatus4, BT_PLAYER_STATUS::instance_player_status_none);
    // Pressed too early on purpose: Brenna has sent her army and the player has not, so the start
    // is refused and the room stays open.
    Tap(kRoom, "start_btn");
    Acknowledge(MB_TEXT::SOME_MEMBER_NOT_DEPLOY);
    Tap(kRoom, "item00/operate_btn");
    DeployMaxForceAndStart();
    EXPECT_LT(player.Force(), force);
    PassTime(8s);
    Picture("BT/BTRoomWin-gathered");
    // Dismisses the member in the third row. The two who are left, the player in item00 and Brenna
    // in item01, are the rows that the attacks below take in turn.
    Tap(kRoom, "item02/operate_btn");
    Tap(kArmy, "fire_btn");
    EXPECT_EQ(hunt().member_list.size(), 2u);

    Tap(kRoom, "start_btn");
    Tap(kBattle, "level_grid/item00/level_icon");
    EXPECT_TRUE(Sees("83/83"));
    Tap(PrefabName::BTLevelTroopWin, "close_button");
    // One attack for each of the five levels: item00 fights levels 1, 3 and 5, item01 levels 2 and
    // 4. The 2 seconds in Attack and the 11 here bring each army back before its next turn.
    for (const char* member : {"item00", "item01", "item00", "item01", "item00"}) {
        Attack(member);
        // The level number moves on only after the fight, so this runs in the third round with
        // item00's army still out. Quitting must then be refused even after it is confirmed, and
        // the run goes on.
        if (hunt().level_status.nLevel4 == 3) {
            Picture("BT/BTBattleWin-fighting");
            Tap(kBattle, "quit_btn");
            Tap(PrefabName::PopConfirmWin, "Button1");
            Acknowledge(MB_TEXT::NOT_QUIT_WHEN_BATTLE);
        }
        PassTime(11s);
    }
    EXPECT_EQ(Count(kBattle, "reward_icon"), 5);
    // Counted before done_btn is tapped, so the loot has to reach the bag with the victory and not
    // with the closing of the window.
    EXPECT_GT(CountItems(), items);
    // Some losses are allowed, but the army must be home: from a force of 10000, more than 9000
    // has to be there again.
    EXPECT_GT(player.Force(), force * 9 / 10);
    Picture("BT/BTBattleWin-won");
    Tap(kBattle, "done_btn");
    Tap("CityMenu", "treasure_btn");
    EXPECT_EQ(Text(kStages, "try_num_label"), "Attempts left: 1");
    EXPECT_FALSE(IsShown(kStages, "item01/lock_icon"));
}

// A won hunt cannot be refused: its pieces are kept in a full bag, the items the bag cannot count are listed at none of
// them, and they are named.
TEST_F(TreasureJourney, ThePiecesOfTheLootAreKeptInAFullBagAndTheItemsItCannotCountAreNamed) {
    LogInAsVeteran();
    realm::Lord& player = server().Player();
    // Makes exactly as many pieces as there is room for, so the bag is full before the hunt
    // starts.
    realm::MakeEquipment(player, 101, realm::EquipmentRoom(player));
    std::set<uint32_t> findable;
    // Collects the items that any level of the first stage can drop. Levels count from 1, hence
    // the <=, and the set keeps an item that several levels drop only once.
    for (uint32_t level = 1; level <= kTreasureLevels; ++level) {
        for (const BTDrop& drop : ZelCmn::GetBTLevelInfoFromMb(1, level).Drops()) {
            if (drop.loot.nType1 == LOOT_TYPE::ITEM) findable.insert(drop.loot.nExtData2);
        }
    }
    // Whichever items the hunt happens to give, each already stands at the most that can be held.
    for (uint32_t item : findable) player.items.Set(item, kMostHeld);
    // The bag was changed in the server's record, so the client has to ask for it again before its
    // pieces are counted.
    ItemsManager::instance().ReqItemData();
    Settle();
    const size_t pieces = ItemsManager::EquipMap.size();
    OpenTeams();
    Tap(kTeams, "create_btn");
    realm::Lord& friend_ = server().AddLord("Brenna");
    server().Act(friend_, CTS_GAMECMD_JOIN_BURIED_TREASURE_T{.nInstanceID3 = hunt().bt_status.nInstanceID2});
    Settle();
    Deploy(friend_, realm::BestStacks(friend_));
    Tap(kRoom, "item00/operate_btn");
    DeployMaxForceAndStart();
    Tap(kRoom, "start_btn");
    for (const char* member : {"item00", "item01", "item00", "item01", "item00"}) {
        Attack(member);
        PassTime(11s);
    }
    const auto found = std::ranges::count(hunt().loot_list, LOOT_TYPE::EQUIP, &BuriedTreasureLoot::nType2);
    // Without a piece in the loot the check of the full bag would prove nothing, so the test stops
    // here.
    ASSERT_GT(found, 0);
    std::set<uint32_t> items_found;
    // The index in loot_list is also the row on screen: index 3 is read at
    // level_grid/item03/reward_num.
    for (size_t level = 0; level < hunt().loot_list.size(); ++level) {
        const BuriedTreasureLoot& loot = hunt().loot_list[level];
        if (loot.nType2 != LOOT_TYPE::ITEM) continue;
        items_found.insert(loot.nExtData3);
        EXPECT_EQ(Text(kBattle, fmt::format("level_grid/item{:02}/reward_num", level)), "0") << loot.nExtData3;
    }
    ASSERT_FALSE(items_found.empty());
    std::string names;
    // The names must come in the order in which the warning lists them. The set gives them by
    // rising id and once each, so two items read as "A, B" even if one was found twice.
    for (uint32_t item : items_found) names += (names.empty() ? "" : ", ") + ZelCmn::GetItemInfo(item).Name;
    EXPECT_EQ(Count(kBattle, "reward_icon"), 5);
    EXPECT_EQ(Text(PrefabName::PopWarnWin, "pop_text"), ostrevan::Text(MB_TEXT::LOOT_HELD_TOO_MANY, names));
    Picture("BT/BTBattleWin-bag-full");
    Tap(PrefabName::PopWarnWin, "Button");
    EXPECT_EQ(ItemsManager::EquipMap.size(), pieces + static_cast<size_t>(found));
    for (uint32_t item : findable) EXPECT_EQ(ItemsManager::instance().GetItem(item).nNum2, kMostHeld) << item;
    Tap(kBattle, "done_btn");
}

// The hunt calls only a lord of the level that it needs.
TEST_F(TreasureJourney, ANewLordIsNotCalledToTheHunt) {
    LogInAsNewLord();
    // Guards the test's premise: a lord who started at the needed level would be called rightly.
    ASSERT_LT(CommonData::player_online_info.Level,
              static_cast<uint32_t>(ZelCmn::GetCmnDefNum(CMN_DEF::WC_NEED_PLAYER_LEVEL)));
    EXPECT_EQ(PromptIcon(), "");
}

// One level short of it, a lord is not called; the level that he then gains calls him.
TEST_F(TreasureJourney, TheHuntCallsALordFromTheLevelThatItNeeds) {
    LogInAsNewLord();
    const auto needed = static_cast<uint32_t>(ZelCmn::GetCmnDefNum(CMN_DEF::WC_NEED_PLAYER_LEVEL));
    // Climbs one level at a time and checks the icon at each. From level 1 with 3 needed, level 2
    // must not call him and level 3 must.
    for (uint32_t level = CommonData::player_online_info.Level + 1; level <= needed; ++level) {
        SCOPED_TRACE(level);
        server().Player().GrantExperience(static_cast<uint32_t>(CommonMB::CharLevelExp_Map.at(level).Exp));
        Settle();
        ASSERT_EQ(CommonData::player_online_info.Level, level);
        EXPECT_EQ(PromptIcon(), level == needed ? "prompt" : "");
    }
}

TEST_F(TreasureJourney, AMemberFollowsTheLeaderAndCanLeaveTheRun) {
    LogInAsVeteran();
    const uint32_t force = server().Player().Force();
    EXPECT_EQ(PromptIcon(), "prompt");
    OpenTeams();
    Tap(kTeams, "item00/captain_label");
    EXPECT_EQ(Count(PrefabName::BTTeamInfoWin, "name_label"), 2);
    Tap(PrefabName::BTTeamInfoWin, "close_button");
    Tap(kTeams, "join_btn");
    EXPECT_FALSE(IsShown(kRoom, "start_btn"));
    TapText(kRoom, "Deploy");
    DeployMaxForceAndStart();
    // The leader starts the run in his own time, so the battle window is waited for and not opened
    // by a tap.
    WaitFor(kBattle);
    TapBeside(kBattle, kLordName, "attack_btn");
    Acknowledge(MB_TEXT::ONLY_CAPTAIN_CAN_ATK);

    Tap(kBattle, "close_button");
    EXPECT_EQ(PromptIcon(), "prompt_battle");
    Tap("CityMenu", "treasure_btn");
    // The leader also picks the moment of attack. Watch needs an army that is out, while quitting
    // needs it back, since quitting is refused during a battle.
    WaitUntil([&] { return ArmyIsOut(); });
    Settle();
    TapText(kBattle, "Watch");
    Tap(PrefabName::BattleScene, "skip_btn");
    WaitUntil([&] { return !ArmyIsOut(); });
    TapBeside(kBattle, kLordName, "check_btn");
    Tap(kArmy, "quit_btn");
    Tap(PrefabName::PopConfirmWin, "Button1");
    EXPECT_FALSE(IsOpen(kBattle));
    EXPECT_GT(server().Player().Force(), force * 9 / 10);
}

TEST_F(TreasureJourney, ALeaderIsSucceededARoomExpiresAndARunIsLost) {
    LogInAsVeteran();
    realm::Lord& founder = server().AddLord("Brenna");
    server().Act(founder, CTS_GAMECMD_CREATE_BURIED_TREASURE_T{.nStage3 = 1});
    OpenTeams();
    TapBeside(kTeams, "Brenna", "join_btn");
    server().Act(founder, CTS_GAMECMD_EXIT_BURIED_TREASURE_T{});
    Settle();
    EXPECT_TRUE(IsShown(kRoom, "start_btn"));
    // A room that nobody starts must have closed by itself after 31 minutes.
    PassTime(31min);
    EXPECT_FALSE(IsOpen(kRoom));
    PassTime(3s);

    // One soldier for each of the two runs, sent alone so that he falls at the first level and the
    // run closes.
    server().Player().GrantTroops({1, 1}, 2);
    for (int run = 0; run < 2; ++run) {
        OpenTeams();
        Tap(kTeams, "create_btn");
        hunt().ReqDeployTroops(realm::Stacks{{0, 0, 1, 1, 1}});
        Settle();
        Tap(kRoom, "start_btn");
        Attack("item00");
        PassTime(10s);
        Acknowledge(MB_TEXT::YOU_LOST_TROOP_BT_CLOSE);
        EXPECT_FALSE(IsOpen(kBattle));
    }

    OpenTeams();
    Tap(kTeams, "create_btn");
    // The two lost runs have used up the attempts, so creating a team now asks for an item first.
    // Using it gives one attempt.
    Tap(PrefabName::PopConfirmWin, "Button1");
    Tap(PrefabName::UseItemWin, "use_btn");
    EXPECT_EQ(hunt().bt_status.nLeftNum5, 1u);

    // Teams whose run has begun are listed only on request.
    std::vector<BuriedTreasureList> teams(7, {.nPlayerNum2 = 3, .nTeamArmyForce4 = 52000, .szLeaderName6 = "Morwenna"});
    teams[0].nStatus3 = teams[1].nStatus3 = BT_STATUS::instance_status_start;
    PassTime(3s);
    // The first tap shows all seven teams, on two pages. The second hides the two that have begun,
    // and the five left fit on one. The prepared answer serves a single request, so it is set
    // before each tap.
    for (const char* pages : {"1/2", "1/1"}) {
        server().AnswerNext(GAME_MSG::GAMECMD_GET_BURIED_TREASURE_LIST, TreasureTeams{{}, teams});
        Tap(kTeams, "show_all_tab");
        EXPECT_EQ(Text(kTeams, "page_num"), pages);
    }

    // An entry's place in the text is its level, and only entries of three figures count. The
    // second and the fifth are kept as levels 2 and 5; those with one, two or four figures are
    // dropped but still take up a place.
    hunt().AnalyzeLootStr("word,4*100*0,6*2,6*2*5*1,6*2*8000");
    ASSERT_EQ(hunt().loot_list.size(), 2u);
    EXPECT_EQ(hunt().loot_list[0].nLevel1, 2u);
    EXPECT_EQ(hunt().loot_list[1].nLevel1, 5u);
    EXPECT_EQ(hunt().loot_list[1].nExtData3, 8000u);
    BTResultWin::OpenWindow()->InitialData(std::vector<LootUnit>{{LOOT_TYPE::ITEM, ItemExcelID::MEDAL, 2}});
    Settle();
    EXPECT_EQ(Texts(PrefabName::BTResultWin, "reward_grid"), (std::vector<std::string>{"Medal", "x2"}));
}

TEST_F(TreasureJourney, JoinsAndSpentArmiesAreRefusedAndAKickSendsTheArmyHome) {
    LogInAsVeteran();
    realm::Lord& founder = server().AddLord("Brenna");
    // The player is not in this team, so its id is taken from the reply to Brenna and not from the
    // client's status.
    const uint64_t team =
        server()
            .Ask<STC_GAMECMD_CREATE_BURIED_TREASURE_T>(founder, CTS_GAMECMD_CREATE_BURIED_TREASURE_T{.nStage3 = 1})
            .nInstanceID2;
    // Holds pointers while more lords are added, so AddLord must leave earlier lords where they
    // are in memory.
    std::vector<realm::Lord*> members{&founder};
    for (const char* name : {"Cadoc", "Derwa", "Elowen", "Fenn"}) {
        members.push_back(&server().AddLord(name));
        server().Act(*members.back(), CTS_GAMECMD_JOIN_BURIED_TREASURE_T{.nInstanceID3 = team});
    }
    OpenTeams();
    EXPECT_EQ(Text(kTeams, "item00/member_label"), "5/5");
    TapBeside(kTeams, "Brenna", "join_btn");
    Acknowledge(MB_TEXT::TEAM_IS_FULL);
    // The team is full and would be refused for that, so the next answer is set by hand to reach
    // the offer of another attempt.
    server().RefuseNext(GAME_MSG::GAMECMD_JOIN_BURIED_TREASURE,
                        STC_GAMECMD_JOIN_BURIED_TREASURE_T::enum_rst::RST_NO_LEFT_NUM);
    TapBeside(kTeams, "Brenna", "join_btn");
    Tap(PrefabName::PopConfirmWin, "Button1");
    Tap(PrefabName::UseItemWin, "close_button");

    // The list still shows the team as waiting after it has set out, and after it has broken up.
    for (realm::Lord* member : members) Deploy(*member, realm::BestStacks(*member));
    server().Act(founder, CTS_GAMECMD_START_BURIED_TREASURE_T{});
    TapBeside(kTeams, "Brenna", "join_btn");
    Acknowledge(MB_TEXT::TEAM_IN_COMBAT);
    for (realm::Lord* member : members) server().Act(*member, CTS_GAMECMD_EXIT_BURIED_TREASURE_T{});
    TapBeside(kTeams, "Brenna", "join_btn");
    Acknowledge(MB_TEXT::TEAM_DISBAND);
    EXPECT_FALSE(IsOpen(kRoom));
    CloseWindows();

    const uint32_t force = server().Player().Force();
    server().Act(founder, CTS_GAMECMD_CREATE_BURIED_TREASURE_T{.nStage3 = 1});
    OpenTeams();
    TapBeside(kTeams, "Brenna", "join_btn");
    TapText(kRoom, "Deploy");
    DeployMaxForceAndStart();
    EXPECT_LT(server().Player().Force(), force);
    server().Act(founder, CTS_GAMECMD_BURIED_TREASURE_KICK_PLAYER_T{.nObjID3 = server().Player().id});
    Settle();
    EXPECT_FALSE(IsOpen(kRoom));
    EXPECT_TRUE(hunt().member_list.empty());
    // The army never fought, so the whole force must be back, not just nine tenths of it.
    EXPECT_EQ(server().Player().Force(), force);
    Tap("CityMenu", "treasure_btn");
    EXPECT_TRUE(IsOpen(kStages));

    // An army that has fallen cannot be sent again.
    server().Player().GrantTroops({1, 1}, 1);
    Tap(kStages, "item00");
    Tap(kTeams, "create_btn");
    hunt().ReqDeployTroops(realm::Stacks{{0, 0, 1, 1, 1}});
    // The wait gives others time to join. A player alone would see the run close with his loss, as
    // in the test of lost runs, and would have no row left to tap.
    PassTime(14s);
    Tap(kRoom, "start_btn");
    Attack("item00");
    PassTime(11s);
    Tap(kBattle, "battle_member_grid/item00/attack_btn");
    Acknowledge(MB_TEXT::MEMBER_HAVE_NO_TROOP);
    EXPECT_FALSE(LoadingManager::instance().IsShown());
}

TEST_F(TreasureJourney, ATreasureTappedWithoutALinkStaysShutWhenItIsReadAfterTheReconnect) {
    LogInAsVeteran();
    OpenTeams();
    Tap(kTeams, "create_btn");
    CloseWindows();
    // Counted after the room is made and before the link is cut, so that later reads can be told
    // apart.
    const size_t reads = server().Requests<CTS_GAMECMD_GET_BURIED_TREASURE_STATUS_T>().size();
    CutLink();
    Tap("CityMenu", "treasure_btn");
    Acknowledge(MB_TEXT::NET_ERR);
    // Just one more read, the one at login: the tap made without a link is neither sent later nor
    // allowed to open a window.
    EXPECT_EQ(server().Requests<CTS_GAMECMD_GET_BURIED_TREASURE_STATUS_T>().size(), reads + 1) << "read at the login";
    EXPECT_FALSE(IsOpen(kRoom) || IsOpen(kStages));
}

TEST_F(TreasureJourney, ATeamAndItsRunOutliveALostLinkAndRestartsOfTheRealm) {
    LogInAsVeteran();
    OpenTeams();
    Tap(kTeams, "create_btn");
    TapText(kRoom, "Deploy");
    DeployMaxForceAndStart();
    PassTime(14s);
    const auto members = Texts(kRoom, "member_grid");
    const uint64_t team = hunt().bt_status.nInstanceID2;
    const uint32_t force = server().Player().Force();
    CloseWindows();

    server().Restart();
    Settle();
    Tap("CityMenu", "treasure_btn");
    EXPECT_EQ(hunt().bt_status.nInstanceID2, team);
    EXPECT_EQ(Texts(kRoom, "member_grid"), members);
    EXPECT_EQ(server().Player().Force(), force);
    Tap(kRoom, "start_btn");

    // Both mishaps go through the same checks, each in the middle of a fight.
    const std::function<void()> mishaps[] = {[this] { server().DropLinks(); }, [this] { server().Restart(); }};
    for (const auto& mishap : mishaps) {
        const uint32_t level = hunt().level_status.nLevel4;
        // Row and level go together, level 1 with item00 and level 2 with item01, so each round
        // sends an army that has not fought yet.
        Attack(fmt::format("item{:02}", level - 1));
        ASSERT_TRUE(ArmyIsOut());
        mishap();
        Settle();
        EXPECT_TRUE(IsOpen(kBattle));
        EXPECT_EQ(Count(kBattle, "attack_btn"), 3);
        PassTime(11s);
        EXPECT_FALSE(ArmyIsOut());
        // Exactly one level further: the mishap must neither lose the fight nor count it twice.
        EXPECT_EQ(hunt().level_status.nLevel4, level + 1);
    }
}

}  // namespace
}  // namespace ostrevan::test
