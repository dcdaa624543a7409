/*
 * Plays the conquest mode through its own windows and checks labels, client state and the realm's
 * records against each other. Each test starts with LogInWithRecruits, which leaves the stage list
 * on screen; a tap on a stage there leads to the stage window, where the fights, the hiring of
 * shadows and the quitting take place. A lost attack leaves a run open, and while a run is on the
 * city's conquest button leads straight to the stage window instead of the list. The tests depend
 * on that difference whenever they come back to the mode.
 */
#include "foundation/common_data.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "items/items_manager.h"
#include "modes/world_conquest/wc_manager.h"
#include "realm/features/items.h"
#include "tables/item_tables.h"
#include "tests/support/journey.h"

#include <gmock/gmock.h>

namespace ostrevan::test {
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

constexpr auto kStages = PrefabName::WCStageWin;
constexpr auto kStage = PrefabName::WCStageInfoWin;

class ConquestJourney : public Journey {
protected:
    // Starts the fight through the manager, past the deployment window, so that the army is
    // exactly 40 weak troops and the defeat does not hang on what a window would pick.
    // LogInWithRecruits must come first, since it signs in and grants troops of that same level.
    void LoseAnAttack() {
        WCManager::instance().StartCombatSelf(1, std::vector<ArmyDeploy>{{0, 0, 1, weak_level, 40}});
        Settle();
        Tap(PrefabName::BattleScene, "skip_btn");
        Tap(PrefabName::BattleResultLose, "close_button");
    }

    void LogInWithRecruits() {
        LogInAsVeteran();
        server().Player().GrantTroops({1, weak_level}, 500);
        Tap("CityMenu", "conquest_btn");
    }

    const uint32_t weak_level = 3;
};

TEST_F(ConquestJourney, ALostAttackWeakensTheEnemyAndAShadowFinishesIt) {
    LogInWithRecruits();
    Tap(kStages, "item01");
    EXPECT_FALSE(IsShown(kStage, "attack_btn"));
    Picture("WC/WCStageInfoWin-locked");
    Tap(kStage, "close_button");

    Tap(kStages, "item00");
    EXPECT_EQ(Text(kStage, "force_label"), "3000/3000");
    // One of the pieces falls, so none of them shows a count.
    const std::vector<std::string> spoils = Texts(kStage, "reward_grid");
    EXPECT_EQ(spoils.size(), 3u);
    EXPECT_THAT(spoils, Not(Contains(HasSubstr("x1"))));
    EXPECT_EQ(Text(kStage, "one_of_label"), ostrevan::Text(MB_TEXT::WC_ONE_OF_SPOILS));
    Picture("WC/WCStageInfoWin-spoils");
    LoseAnAttack();
    // stoi stops at the slash, so a label such as "2950/3000" is read as 2950, the force left.
    EXPECT_LT(std::stoi(Text(kStage, "force_label")), 3000);
    EXPECT_EQ(Text(kStage, "atk_num_label"), "Attempts left at this level: 2");
    Picture("WC/WCStageInfoWin-run");

    KeepOwnBooks();
    const auto diamonds = CommonData::player_online_info.Diamond;
    Tap(kStage, "shadow_btn");
    Tap(kStage, "renew_btn");
    Tap(kStage, "item00/hire_btn");
    Tap(PrefabName::BattleScene, "skip_btn");
    Tap(PrefabName::WCBattleResultWin, "ok_btn");
    // The 40 is the sum of what the renewal and the hire charge, since the balance was noted
    // before both.
    EXPECT_EQ(CommonData::player_online_info.Diamond, diamonds - 40);
    EXPECT_EQ(WCManager::instance().shadow_list.size(), 5u);
    KeepOwnBooks(false);

    Tap("CityMenu", "conquest_btn");
    Tap(kStages, "item01");
    Tap(kStage, "attack_btn");
    DeployMaxForceAndStart();
    Tap(PrefabName::BattleScene, "skip_btn");
    Tap(PrefabName::WCBattleResultWin, "ok_btn");
    EXPECT_EQ(Text(kStages, "try_num_label"), "Attempts left: 0");

    Tap(kStages, "item02");
    Tap(kStage, "reset_btn");
    Tap(PrefabName::UseItemWin, "use_btn");
    EXPECT_TRUE(IsShown(kStage, "attack_btn"));
    EXPECT_EQ(Text(kStage, "atk_num_label"), "Attempts left at this level: 3");
}

TEST_F(ConquestJourney, AShadowWhoseLordHasNoTroopsLeftIsRefusedWithNothingPaid) {
    LogInWithRecruits();
    Tap(kStages, "item00");
    Tap(kStage, "shadow_btn");
    const uint64_t shadow = WCManager::instance().shadow_list.at(0).nAccountID1;
    // The troops vanish after the list has reached the client, so the window still offers this
    // shadow and the refusal has to come from the realm.
    server().World().FindLord(shadow)->troops = {};
    const auto diamonds = server().Player().wallet.diamonds;
    Tap(kStage, "item00/hire_btn");
    Acknowledge(MB_TEXT::SHADOW_WITHOUT_TROOPS);
    EXPECT_EQ(server().Player().wallet.diamonds, diamonds);
    EXPECT_EQ(CommonData::player_online_info.Diamond, diamonds);
    EXPECT_FALSE(IsOpen(PrefabName::BattleScene));
}

TEST_F(ConquestJourney, APieceWonWithAFullBagIsKeptAsTheVictoryWindowSays) {
    LogInWithRecruits();
    realm::Lord& lord = server().Player();
    realm::MakeEquipment(lord, 101, realm::EquipmentRoom(lord));
    auto known = ItemsManager::EquipMap;
    Tap(kStages, "item00");
    Tap(kStage, "attack_btn");
    DeployMaxForceAndStart();
    Tap(PrefabName::BattleScene, "skip_btn");
    // An assertion, because won is dereferenced below: one entry more than before guarantees that
    // the search finds a new key.
    ASSERT_EQ(ItemsManager::EquipMap.size(), known.size() + 1);
    const auto won =
        std::ranges::find_if(ItemsManager::EquipMap, [&](const auto& entry) { return !known.contains(entry.first); });
    EXPECT_TRUE(Sees(ZelCmn::GetEquipDesc(won->second.nExcelID2).Name));
    Tap(PrefabName::WCBattleResultWin, "ok_btn");
    EXPECT_FALSE(realm::HasRoomForEquipment(lord));
}

TEST_F(ConquestJourney, ARunIsResumedOrGivenUpAndBadRepliesDoNoHarm) {
    LogInWithRecruits();
    Tap(kStages, "item00");
    LoseAnAttack();
    CloseWindows();
    server().RefuseNext(GAME_MSG::GAMECMD_GET_WORLD_CONQUEST_STATUS, -1);
    Tap("CityMenu", "conquest_btn");
    Acknowledge(MB_TEXT::REFUSED_NOW);
    EXPECT_TRUE(WCManager::instance().InRun());
    EXPECT_FALSE(IsOpen(kStages));

    for (int reply = 0; reply < 3; ++reply) server().AnswerNext(GAME_MSG::GAMECMD_GET_SHADOW_LIST, ShadowList{});
    const size_t asked = server().Requests<CTS_GAMECMD_GET_SHADOW_LIST_T>().size();
    Tap("CityMenu", "conquest_btn");
    Tap(kStage, "shadow_btn");
    PassTime(5s);
    // The client asks twice and then stops, although both lists were empty. The third queued reply
    // is there so that one request too many would also meet an empty list and show up in this
    // count.
    EXPECT_EQ(server().Requests<CTS_GAMECMD_GET_SHADOW_LIST_T>().size(), asked + 2);

    // Leaving the window keeps the run; giving it up is a choice of its own.
    Tap(kStage, "close_button");
    EXPECT_FALSE(IsOpen(kStage));
    EXPECT_TRUE(server().Requests<CTS_GAMECMD_DESTROY_WORLD_CONQUEST_T>().empty());
    Tap("CityMenu", "mail_btn");
    CloseWindows();
    Tap("CityMenu", "conquest_btn");
    EXPECT_TRUE(IsShown(kStage, "quit_btn"));
    Tap(kStage, "quit_btn");
    EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::SURE_QUIT_WC)));
    Tap(PrefabName::PopConfirmWin, "Button1");
    EXPECT_FALSE(IsOpen(kStage));
    Tap("CityMenu", "conquest_btn");
    // One run begun and given up leaves one attempt, while the two stages fought in the first test
    // leave none, so quitting does not hand the attempt back.
    EXPECT_EQ(Text(kStages, "try_num_label"), "Attempts left: 1");
    Tap(kStages, "item00");
    EXPECT_FALSE(IsShown(kStage, "quit_btn"));
}

}  // namespace
}  // namespace ostrevan::test
