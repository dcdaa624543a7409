#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "alliance_events/war/alliance_war_manager.h"
#include "engine/ui/label.h"
#include "foundation/prefab_name.h"
#include "realm/features/rank_events.h"
#include "realm/features/world_map.h"
#include "realm/fights.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"

// A castle of the alliance war goes with the war: its windows say so and close, and Attack and Defend go at the end.
namespace ostrevan::test {
namespace {

using enum GAME_MSG;

class WarCastleEnd : public RefusalRows<AllianceJourney>,
                     public ::testing::WithParamInterface<RefusalRow<WarCastleEnd>> {
public:
    // The war's castles, an ally holding the area's first, and the player's window of its second.
    void OpenCastle() {
        LogInAsVeteran();
        JoinAlliance();
        realm::Lord& ally = server().AddLord("Tamsin");
        server().World().FindAlliance("DawnWardens")->Admit(ally);
        const realm::Tile first = CastleOf(0);
        server().Act(ally, CTS_GAMECMD_START_COMBAT_GUILD_WAR_T{
                               .nPosX3 = first.x,
                               .nPosY4 = first.y,
                               .nArmyData7 = DataConvert::StructArrayToByte(realm::BestStacks(ally))});
        PassTime(10min);
        // The war's end is known from its status, as the battlefield asks for it.
        AllianceWarManager::instance().GetStatus();
        Settle();
        CloseWindows();
        castle = CastleOf(1);
        TapTile(castle);
        ASSERT_TRUE(IsOpen(PrefabName::AllianceWarDefendWin));
    }
    void LeaveCastle() { CloseWindows(); }
    void TapCastle() { TapTile(castle); }
    void RefreshCastle() { AllianceWarManager::instance().RefreshCityDefenderList(castle.x, castle.y); }
    // A defender of the castle leaves as he is looked at; the castle's list is asked for again.
    void TapLeavingDefender() {
        const size_t asked = server().Requests<CTS_GAMECMD_GUILD_WAR_GET_DEFENDER_LIST_T>().size();
        server().RefuseNext(GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY, -1);
        AllianceWarManager::instance().GetDefenderDeploy(1, castle.x, castle.y);
        Settle();
        const auto lists = server().Requests<CTS_GAMECMD_GUILD_WAR_GET_DEFENDER_LIST_T>();
        ASSERT_GT(lists.size(), asked);
        EXPECT_EQ(lists.back().nPosX3, castle.x);
        EXPECT_EQ(lists.back().nPosY4, castle.y);
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::DEFENDER_PLACE_TAKEN)));
    }

    // The keep of the next area, its garrison's window on the player's map.
    void ShowKeep() {
        CloseWindows();
        keep = CastleOf(0, 1, 0);
        ShowTile(keep);
    }
    // An ally takes the keep from its garrison, and the player's map does not know it yet.
    void AllyTakesKeep() {
        realm::Lord& ally = server().AddLord("Isolde");
        server().World().FindAlliance("DawnWardens")->Admit(ally);
        server().Act(ally, CTS_GAMECMD_START_COMBAT_GUILD_WAR_T{
                               .nPosX3 = keep.x,
                               .nPosY4 = keep.y,
                               .nArmyData7 = DataConvert::StructArrayToByte(realm::BestStacks(ally))});
        PassTime(10min);
    }
    void TapKeep() { TapTile(keep); }
    // The garrison's window is open, and the player chooses his army to storm the keep as an ally takes it.
    void ChooseArmyForKeep() {
        ShowKeep();
        TapKeep();
        ASSERT_TRUE(IsOpen(PrefabName::AllianceWarCastleNpcWin));
        Tap(PrefabName::AllianceWarCastleNpcWin, "attack_btn");
        AllyTakesKeep();
    }
    // The keep, now the alliance's, is shown for what it is: a castle to defend.
    void StormKeep() {
        DeployMaxForceAndStart();
        PassTime(2s);
        EXPECT_FALSE(IsOpen(PrefabName::AllianceWarCastleNpcWin));
        ASSERT_TRUE(IsOpen(PrefabName::AllianceWarDefendWin));
        EXPECT_EQ(Text(PrefabName::AllianceWarDefendWin, "item04/name_label"), "Isolde");
        EXPECT_TRUE(IsShown(PrefabName::AllianceWarDefendWin, "item03/defend_btn"));
    }
    // The garrison's window loses its Attack as the war ends, and stays for a last look.
    void GarrisonAtTheWarsEnd() {
        ShowKeep();
        TapKeep();
        const auto kGarrison = PrefabName::AllianceWarCastleNpcWin;
        ASSERT_TRUE(IsOpen(kGarrison));
        EXPECT_TRUE(IsShown(kGarrison, "attack_btn"));
        PassTime(std::chrono::seconds(realm::SecondsLeft(server().World(), EventId::AllianceWar) + 1));
        ASSERT_TRUE(IsOpen(kGarrison));
        EXPECT_FALSE(IsShown(kGarrison, "attack_btn"));
    }
    // The ally's castle, its window open on the player's screen as the war ends.
    void ShowHeldCastleAtTheWarsEnd() {
        CloseWindows();
        TapTile(CastleOf(0, 0, 0));
        ASSERT_TRUE(IsOpen(PrefabName::AllianceWarDefendWin));
        PassTime(std::chrono::seconds(realm::SecondsLeft(server().World(), EventId::AllianceWar) + 1));
    }
    void TapHolder() { Tap(PrefabName::AllianceWarDefendWin, "item04"); }
    // The player's troops stand beside the ally's in the first castle, its window open as the war ends.
    void StandInCastleAtTheWarsEnd() {
        StandInCastle();
        PassTime(std::chrono::seconds(realm::SecondsLeft(server().World(), EventId::AllianceWar) + 1));
        notices.clear();  // of the march, before the recall
    }
    void StandInCastle() {
        CloseWindows();
        const realm::Tile first = CastleOf(0, 0, 0);
        TapTile(first);
        Tap(PrefabName::AllianceWarDefendWin, "item03/defend_btn");
        DeployMaxForceAndStart();
        PassTime(10min);
        CloseWindows();
        TapTile(first);
        ASSERT_TRUE(IsShown(PrefabName::AllianceWarDefendWin, "recall_obj"));
        notices.clear();  // of the march, before the recall
    }
    void Recall() {
        Tap(PrefabName::AllianceWarDefendWin, "recall_obj");
        Tap(PrefabName::PopConfirmWin, "Button1");
    }

    // Every notice shown from here on, each once, in the order shown; one that is still growing counts.
    void KeepNotices() {
        after_each_frame = [this] {
            for (const char* box : {PrefabName::PromptWin, PrefabName::PopWarnWin}) {
                Object* window = Object::Find(box);
                Object* text = window && window->active() ? window->FindInside("pop_text") : nullptr;
                if (!text) continue;
                const std::string& said = text->Get<Label>()->text();
                if (std::ranges::find(notices, said) == notices.end()) notices.push_back(said);
            }
        };
    }

    realm::Tile castle;
    realm::Tile keep;
    std::vector<std::string> notices;

private:
    realm::Tile CastleOf(size_t number) { return CastleOf(0, 0, number); }
    realm::Tile CastleOf(uint32_t row, uint32_t column, size_t number) {
        const CTS_GAMECMD_GUILD_WAR_GET_AREA_T area{.nRow3 = row, .nCol4 = column};
        const GuildWarCity city = server().Ask<WarCastleList>(server().Player(), area).units.at(number);
        return {city.nPosX1, city.nPosY2};
    }
};

TEST_P(WarCastleEnd, SaysSoAndClosesItsWindows) {
    OpenCastle();
    KeepNotices();
    PlayRow(GetParam());
    if (GetParam().sees == MB_TEXT::ALREADY_ENDED && GetParam().refused != GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY) {
        EXPECT_FALSE(IsOpen(PrefabName::AllianceWarDefendWin));
    }
    // One tap, one notice: what is asked again after a refusal does not tell of it a second time.
    if (GetParam().sees) {
        EXPECT_EQ(notices.size(), 1u) << testing::PrintToString(notices);
    }
}

const std::vector<RefusalRow<WarCastleEnd>> kCastles = {
    {"a castle tapped as the war ends", &WarCastleEnd::LeaveCastle, GAMECMD_GUILD_WAR_GET_DEFENDER_LIST, -1,
     &WarCastleEnd::TapCastle, MB_TEXT::ALREADY_ENDED, GAMECMD_BROWSE_WORLD},
    {"a castle window renewed as the war ends",
     {},
     GAMECMD_GUILD_WAR_GET_DEFENDER_LIST,
     -1,
     &WarCastleEnd::RefreshCastle,
     MB_TEXT::ALREADY_ENDED,
     GAMECMD_BROWSE_WORLD},
    {.name = "a defender tapped as he leaves", .act = &WarCastleEnd::TapLeavingDefender},
    // Told once that it has ended, not first that the defender has left.
    {.name = "a defender tapped after the wars end",
     .set_up = &WarCastleEnd::ShowHeldCastleAtTheWarsEnd,
     .act = &WarCastleEnd::TapHolder,
     .sees = MB_TEXT::ALREADY_ENDED},
    // The map still shows the garrison; the castle's defenders are shown instead.
    {.name = "a garrison tapped as an ally takes its keep",
     .set_up =
         [](WarCastleEnd& game) {
             game.ShowKeep();
             game.AllyTakesKeep();
         },
     .act = &WarCastleEnd::TapKeep,
     .sees = MB_TEXT::WAR_CASTLE_TAKEN_FROM_GARRISON,
     .asked_again = GAMECMD_GUILD_WAR_GET_DEFENDER_LIST},
    {.name = "a keep stormed as an ally takes it",
     .set_up = &WarCastleEnd::ChooseArmyForKeep,
     .act = &WarCastleEnd::StormKeep,
     .sees = MB_TEXT::WAR_CASTLE_HELD_BY_OWN_ALLIANCE,
     .asked_again = GAMECMD_GUILD_WAR_GET_DEFENDER_LIST},
    {.name = "a garrison window at the wars end", .act = &WarCastleEnd::GarrisonAtTheWarsEnd},
    // While the war runs, his troops have been turned out: the castle is shown without them.
    {"a recall of troops that have left", &WarCastleEnd::StandInCastle, GAMECMD_GUILD_WAR_FREE_POSITION, -20,
     &WarCastleEnd::Recall, MB_TEXT::WAR_TROOPS_ALREADY_LEFT, GAMECMD_GUILD_WAR_GET_DEFENDER_LIST},
    {.name = "a recall after the wars end",
     .set_up = &WarCastleEnd::StandInCastleAtTheWarsEnd,
     .act = &WarCastleEnd::Recall,
     .sees = MB_TEXT::ALREADY_ENDED},
};

INSTANTIATE_TEST_SUITE_P(War, WarCastleEnd, ::testing::ValuesIn(kCastles), RowName{});

TEST_F(WarCastleEnd, TakesAttackAndDefendAwayAtTheWarsEnd) {
    OpenCastle();
    const auto kCastle = PrefabName::AllianceWarDefendWin;
    EXPECT_TRUE(IsShown(kCastle, "item02/defend_btn"));
    PassTime(std::chrono::seconds(realm::SecondsLeft(server().World(), EventId::AllianceWar) + 1));
    ASSERT_TRUE(IsOpen(kCastle));
    EXPECT_FALSE(IsShown(kCastle, "item02/defend_btn"));
    EXPECT_FALSE(IsShown(kCastle, "attack_btn"));
    Picture("AllianceWar/AllianceWarDefendWin-ended");
}

}  // namespace
}  // namespace ostrevan::test
