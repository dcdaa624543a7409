#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "alliance_events/war/alliance_war_manager.h"
#include "connection/loading_manager.h"
#include "engine/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "foundation/prefab_name.h"
#include "foundation/scene_manager.h"
#include "quests/events/event_win.h"
#include "realm/features/marches/marches.h"
#include "realm/features/rank_events.h"
#include "realm/features/world_map.h"
#include "realm/fights.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"
#include "world/march_manager.h"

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
        holder = &ally;
        server().World().FindAlliance("DawnWardens")->Admit(ally);
        const realm::Tile first = CastleOf(0);
        server().Act(ally, CTS_GAMECMD_START_COMBAT_GUILD_WAR_T{
                               .nPosX3 = first.x,
                               .nPosY4 = first.y,
                               .nArmyData7 = DataConvert::StructArrayToByte(realm::BestStacks(ally))});
        PassTime(10min);
        // The war's end is known from its status, as the battlefield asks for it.
        AllianceWarManager::instance().GetStatus(nullptr);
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
    // An ally takes the keep from its garrison, and the player's map does not know it yet: his troops arrive before
    // the keep's block is old enough for the map to ask for it again.
    void AllyTakesKeep() {
        realm::Lord& ally = server().AddLord("Isolde");
        server().World().FindAlliance("DawnWardens")->Admit(ally);
        server().Act(ally, CTS_GAMECMD_START_COMBAT_GUILD_WAR_T{
                               .nPosX3 = keep.x,
                               .nPosY4 = keep.y,
                               .nArmyData7 = DataConvert::StructArrayToByte(realm::BestStacks(ally))});
        const realm::March* march =
            realm::FindMarch(server().World(), [&](const realm::March& each) { return each.lord == &ally; });
        ASSERT_NE(march, nullptr);
        const size_t browsed = server().RawRequests(GAMECMD_BROWSE_WORLD).size();
        PassTime(std::chrono::seconds(march->duration + 1));
        ASSERT_EQ(server().RawRequests(GAMECMD_BROWSE_WORLD).size(), browsed) << "the map has asked again";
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
        for (const char* gone : {"attack_btn", "production_obj", "arrival_time_label"}) {
            EXPECT_FALSE(IsShown(kGarrison, gone)) << gone;
        }
        EXPECT_EQ(Text(kGarrison, "ended_label"), ostrevan::Text(MB_TEXT::CHAMPION_EVENT_END));
        Picture("AllianceWar/AllianceWarCastleNpcWin-ended");
    }
    // The ally's castle, its window open on the player's screen as the war ends.
    void ShowHeldCastleAtTheWarsEnd() {
        CloseWindows();
        TapTile(CastleOf(0, 0, 0));
        ASSERT_TRUE(IsOpen(PrefabName::AllianceWarDefendWin));
        PassTime(std::chrono::seconds(realm::SecondsLeft(server().World(), EventId::AllianceWar) + 1));
    }
    // The realm shows no defender's army once the war is over: in the last look his row is not offered as a tap.
    void HolderAfterTheWarsEnd() {
        ShowHeldCastleAtTheWarsEnd();
        EXPECT_EQ(Text(PrefabName::AllianceWarDefendWin, "item04/name_label"), "Tamsin");
        EXPECT_FALSE(Get<Widget>(PrefabName::AllianceWarDefendWin, "item04").Responds());
        ExpectLastLook();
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
    // The player taps `control` of the castle where his troops stand, and the war ends before he agrees: the question
    // goes with the control, unanswered, and the castle stays for its last look.
    void AskedAtTheWarsEnd(const char* control) {
        StandInCastle();
        Tap(PrefabName::AllianceWarDefendWin, control);
        ASSERT_TRUE(IsOpen(PrefabName::PopConfirmWin));
        PassTheWarsEnd();
        EXPECT_FALSE(IsOpen(PrefabName::PopConfirmWin));
        ExpectLastLook();
    }
    // The realm's war is over a little before the client's count ends: the castle's window closes with the notice that
    // the war has ended, and the question the player had asked from it closes too.
    void MoveAskedAsTheRealmEndsFirst() {
        StandInCastle();
        Tap(PrefabName::AllianceWarDefendWin, "item02/defend_btn");
        ASSERT_TRUE(IsOpen(PrefabName::PopConfirmWin));
        AllianceWarManager::instance().endtime += 30;
        ZelCmn::SendMessage(PrefabName::AllianceWarDefendWin, "FollowEventEnd");
        PassTheWarsEnd();
        ASSERT_FALSE(IsOpen(PrefabName::AllianceWarDefendWin));
        EXPECT_FALSE(IsOpen(PrefabName::PopConfirmWin));
    }
    void RecallAskedAtTheWarsEnd() { AskedAtTheWarsEnd("recall_obj"); }
    // To another place of the castle.
    void MoveAskedAtTheWarsEnd() { AskedAtTheWarsEnd("item02/defend_btn"); }
    // The war ends under the window of the castle where the player's troops stand: the realm sends them home.
    void HeldCastleAtTheWarsEnd() {
        StandInCastle();
        PassTime(std::chrono::seconds(realm::SecondsLeft(server().World(), EventId::AllianceWar) + 1));
        const auto kCastle = PrefabName::AllianceWarDefendWin;
        ASSERT_TRUE(IsOpen(kCastle));
        EXPECT_FALSE(IsShown(kCastle, "recall_obj"));
        EXPECT_FALSE(IsShown(kCastle, "item03/name_label"));
        EXPECT_EQ(Text(kCastle, "item04/name_label"), "Tamsin");
        EXPECT_FALSE(IsShown(kCastle, "item03/defend_btn"));
        EXPECT_TRUE(notices.empty()) << testing::PrintToString(notices);
    }
    // Minutes after the war's end, when the castle's award would have come, the window is still there to look at.
    void CastleWindowLongAfterTheWarsEnd() {
        PassTime(std::chrono::seconds(realm::SecondsLeft(server().World(), EventId::AllianceWar) + 1));
        EXPECT_FALSE(IsShown(PrefabName::AllianceWarDefendWin, "item02/defend_btn"));
        const size_t asked = server().Requests<CTS_GAMECMD_GUILD_WAR_GET_DEFENDER_LIST_T>().size();
        PassTime(3min);
        EXPECT_TRUE(IsOpen(PrefabName::AllianceWarDefendWin));
        EXPECT_EQ(server().Requests<CTS_GAMECMD_GUILD_WAR_GET_DEFENDER_LIST_T>().size(), asked);
        EXPECT_TRUE(notices.empty()) << testing::PrintToString(notices);
    }
    // As after a login from which the player went straight to the map: the client has not asked for the war's status.
    void ForgetWarsEnd() { AllianceWarManager::instance().endtime = 0; }
    // The castle's window opened from its tile by such a player learns the war's end by itself, and opens nothing
    // else to do so.
    void CastleFromItsTileLongAfterTheWarsEnd() {
        LeaveCastle();
        ForgetWarsEnd();
        TapCastle();
        ASSERT_TRUE(IsShown(PrefabName::AllianceWarDefendWin, "item02/defend_btn"));
        EXPECT_FALSE(IsOpen(PrefabName::AllianceWarBattlefield));
        CastleWindowLongAfterTheWarsEnd();
    }
    // The status that such a window asked for is lost, as `lose` has it: the war, asked for afterwards, still leads to
    // the battlefield.
    void WarOpensAfterACastlesStatusIsLost(const std::function<void()>& lose) {
        LeaveCastle();
        ForgetWarsEnd();
        server().IgnoreNext(GAMECMD_GUILD_WAR_GET_STATUS);
        TapCastle();
        lose();
        CloseWindows();
        SceneManager::instance().BackToMainCity();
        OpenEvent("Alliance War");
        EXPECT_TRUE(IsOpen(PrefabName::AllianceWarBattlefield));
    }
    void WarOpensAfterACastlesStatusWasLost() {
        WarOpensAfterACastlesStatusIsLost([this] {
            PassTime(40s);
            Acknowledge(MB_TEXT::NET_REQ_TIMEOUT);
        });
    }
    // Once the link is back.
    void WarOpensAfterACastlesStatusWentWithTheLink() {
        WarOpensAfterACastlesStatusIsLost([this] {
            CutLink();
            PassTime(10s);
        });
    }
    // The status asked from the list of events comes late, past its time-out, after the player has opened a castle
    // from its tile, which asks for the status too, and before the castle's own: neither opens the battlefield over
    // the castle's window.
    void LateStatusAfterACastleAsked() {
        LeaveCastle();
        ForgetWarsEnd();
        const auto status = server().Ask<STC_GAMECMD_GUILD_WAR_GET_STATUS_T>(
            server().Player(), EventScoreRequest{.nGameCmd2 = GAMECMD_GUILD_WAR_GET_STATUS});
        server().IgnoreNext(GAMECMD_GUILD_WAR_GET_STATUS);
        SceneManager::instance().BackToMainCity();
        OpenEvent("Alliance War");
        PassTime(40s);
        Acknowledge(MB_TEXT::NET_REQ_TIMEOUT);
        CloseWindows();
        server().IgnoreNext(GAMECMD_GUILD_WAR_GET_STATUS);
        TapCastle();
        ASSERT_TRUE(IsOpen(PrefabName::AllianceWarDefendWin));
        server().Push(GAMECMD_GUILD_WAR_GET_STATUS, status);  // the event's, late
        server().Push(GAMECMD_GUILD_WAR_GET_STATUS, status);  // the castle's
        Settle();
        EXPECT_FALSE(IsOpen(PrefabName::AllianceWarBattlefield));
        EXPECT_TRUE(IsOpen(PrefabName::AllianceWarDefendWin));
    }
    // Another request restarts the wait as the war's status is awaited, and the status comes past the ask's own
    // time-out, while the wait still shows for it: the war opens, and nothing is said.
    void StatusAfterItsWaitWasRestarted() {
        BackToCity();
        const auto status = StatusNow();
        server().IgnoreNext(GAMECMD_GUILD_WAR_GET_STATUS);
        TapWarButton();
        PassTime(20s);
        LoadingManager::instance().ShowLoading();
        PassTime(15s);
        ASSERT_TRUE(LoadingManager::instance().IsShown());
        server().Push(GAMECMD_GUILD_WAR_GET_STATUS, status);
        Settle();
        EXPECT_TRUE(IsOpen(PrefabName::AllianceWarBattlefield));
        EXPECT_TRUE(notices.empty()) << testing::PrintToString(notices);
    }
    // What the realm tells of the war now, as the answer to a status asked earlier.
    STC_GAMECMD_GUILD_WAR_GET_STATUS_T StatusNow() {
        return server().Ask<STC_GAMECMD_GUILD_WAR_GET_STATUS_T>(
            server().Player(), EventScoreRequest{.nGameCmd2 = GAMECMD_GUILD_WAR_GET_STATUS});
    }
    void OpenBattlefield() {
        BackToCity();
        OpenEvent("Alliance War");
        ASSERT_TRUE(IsOpen(PrefabName::AllianceWarBattlefield));
    }
    // The battlefield asks for the war's status as its round ends, then for the new round's map and quests.
    void EndRound() { PassTime(std::chrono::seconds(AllianceWarManager::instance().roundendtime - Clock::Now() + 1)); }
    // One who asks for the war's status, and goes before the answer comes: `ask` asks, after `set_up`, and `leave`
    // turns the player elsewhere, to `turned_to` if it names a window. The answer, `result` or the war as it runs, then
    // comes within its time-out and neither opens nor tells anything.
    struct GoneAsker {
        std::string name;
        std::function<void(WarCastleEnd&)> set_up;
        std::function<void(WarCastleEnd&)> ask;
        std::function<void(WarCastleEnd&)> leave;
        const char* turned_to = nullptr;
        int32_t result = 0;
    };
    void StatusAfterItsAskerHasGone(const GoneAsker& asker) {
        asker.set_up(*this);
        STC_GAMECMD_GUILD_WAR_GET_STATUS_T late = StatusNow();
        late.nRst1 = asker.result;
        server().IgnoreNext(GAMECMD_GUILD_WAR_GET_STATUS);
        asker.ask(*this);
        asker.leave(*this);
        notices.clear();
        server().Push(GAMECMD_GUILD_WAR_GET_STATUS, late);
        Settle();
        EXPECT_FALSE(IsOpen(PrefabName::AllianceWarBattlefield));
        if (asker.turned_to) {
            EXPECT_TRUE(IsOpen(asker.turned_to)) << asker.turned_to;
        }
        EXPECT_TRUE(notices.empty()) << testing::PrintToString(notices);
    }
    // Each of those who ask.
    static std::vector<RefusalRow<WarCastleEnd>> GoneAskers() {
        const std::vector<GoneAsker> askers = {
            // He looks at the list of events behind the battlefield.
            {.name = "the rounds status after the battlefield closed",
             .set_up = &WarCastleEnd::OpenBattlefield,
             .ask = &WarCastleEnd::EndRound,
             .leave = [](WarCastleEnd& game) { game.Tap(PrefabName::AllianceWarBattlefield, "close_button"); },
             .turned_to = PrefabName::EventWin},
            {.name = "the event lists status after it closed",
             .set_up = &WarCastleEnd::BackToCity,
             .ask = [](WarCastleEnd& game) { game.OpenEvent("Alliance War"); },
             .leave = &WarCastleEnd::CloseWindows},
            {.name = "the city buttons status refused on the map",
             .set_up = &WarCastleEnd::BackToCity,
             .ask = &WarCastleEnd::TapWarButton,
             .leave = [](WarCastleEnd&) { SceneManager::instance().OpenWorldMap(); },
             .result = -1},
            {.name = "the castles status refused over the event list",
             .set_up =
                 [](WarCastleEnd& game) {
                     game.LeaveCastle();
                     game.ForgetWarsEnd();
                 },
             .ask = &WarCastleEnd::TapCastle,
             .leave =
                 [](WarCastleEnd& game) {
                     game.BackToCity();
                     EventWin::OpenWindow();
                     game.Settle();
                 },
             .turned_to = PrefabName::EventWin,
             .result = -1},
        };
        std::vector<RefusalRow<WarCastleEnd>> rows;
        for (const GoneAsker& asker : askers) {
            rows.push_back(
                {.name = asker.name, .act = [asker](WarCastleEnd& game) { game.StatusAfterItsAskerHasGone(asker); }});
        }
        return rows;
    }
    // The realm drops the status that the battlefield asked for as its round ended, and the wait of the round's other
    // requests has ended: the player is told once the status is given up on, and the castle he opens next, and the
    // war after it, each take their own.
    void RoundsStatusLost() {
        OpenBattlefield();
        server().IgnoreNext(GAMECMD_GUILD_WAR_GET_STATUS);
        EndRound();
        ASSERT_FALSE(LoadingManager::instance().IsShown());
        PassTime(40s);
        Acknowledge(MB_TEXT::NET_REQ_TIMEOUT);
        LeaveCastle();
        ForgetWarsEnd();
        TapCastle();
        EXPECT_TRUE(IsOpen(PrefabName::AllianceWarDefendWin));
        EXPECT_FALSE(IsOpen(PrefabName::AllianceWarBattlefield));
        OpenBattlefield();
    }
    // The castle's list, as the realm gives it to the player just before the war's end.
    WarDefenderList ListBeforeTheEnd(realm::Tile of) {
        return server().Ask<WarDefenderList>(server().Player(),
                                             CTS_GAMECMD_GUILD_WAR_GET_DEFENDER_LIST_T{.nPosX3 = of.x, .nPosY4 = of.y});
    }
    void PassTheWarsEnd() {
        PassTime(std::chrono::seconds(realm::SecondsLeft(server().World(), EventId::AllianceWar) + 1));
    }
    // What an open castle's window shows once the war is over, whatever came after.
    void ExpectLastLook() {
        const auto kCastle = PrefabName::AllianceWarDefendWin;
        ASSERT_TRUE(IsOpen(kCastle));
        // Nothing is earned or marched to any more either.
        for (const char* control : {"attack_btn", "recall_obj", "award_obj", "item00/defend_btn", "item02/defend_btn",
                                    "production_obj", "arrival_time_label"}) {
            EXPECT_FALSE(IsShown(kCastle, control)) << control;
        }
        EXPECT_FALSE(IsOpen(PrefabName::AllianceWarRankWin));
        EXPECT_TRUE(notices.empty()) << testing::PrintToString(notices);
        EXPECT_EQ(Text(kCastle, "ended_label"), ostrevan::Text(MB_TEXT::CHAMPION_EVENT_END));
    }
    // A renewal of the castle where the player stands, asked just before the war's end, is answered just after it.
    void ListAfterTheWarsEnd() {
        StandInCastle();
        const WarDefenderList late = ListBeforeTheEnd(CastleOf(0, 0, 0));
        PassTheWarsEnd();
        server().AnswerNext(GAMECMD_GUILD_WAR_GET_DEFENDER_LIST, late);
        AllianceWarManager::instance().RefreshCityDefenderList(late.head.nPosX2, late.head.nPosY3);
        Settle();
        ExpectLastLook();
    }
    // The castle is tapped just before the war's end, and its list comes just after it.
    void CastleOpenedAfterTheWarsEnd() {
        LeaveCastle();
        const WarDefenderList late = ListBeforeTheEnd(castle);
        PassTheWarsEnd();
        server().AnswerNext(GAMECMD_GUILD_WAR_GET_DEFENDER_LIST, late);
        TapCastle();
        ExpectLastLook();
    }
    // The keep is tapped just before the war's end, and its garrison comes just after it.
    void GarrisonOpenedAfterTheWarsEnd() {
        CloseWindows();
        keep = CastleOf(0, 1, 0);
        const auto late = server().Ask<WarGarrison>(
            server().Player(), CTS_GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_NPC_T{.nPosX3 = keep.x, .nPosY4 = keep.y});
        ShowTile(keep);
        PassTheWarsEnd();
        server().AnswerNext(GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_NPC, late);
        TapKeep();
        ASSERT_TRUE(IsOpen(PrefabName::AllianceWarCastleNpcWin));
        EXPECT_FALSE(IsShown(PrefabName::AllianceWarCastleNpcWin, "attack_btn"));
        EXPECT_FALSE(IsOpen(PrefabName::AllianceWarRankWin));
        EXPECT_TRUE(notices.empty()) << testing::PrintToString(notices);
    }
    // The realm sends the player's troops home from the first castle, as when they are beaten out of it.
    void TurnOut() {
        const realm::Tile first = CastleOf(0, 0, 0);
        server().Act(server().Player(), CTS_GAMECMD_GUILD_WAR_FREE_POSITION_T{.nPosX3 = first.x, .nPosY4 = first.y});
    }
    // His castle's window sees him go, and the place he held is free to take with new troops.
    void TurnedOutUnderTheWindow() {
        StandInCastle();
        TurnOut();
        Settle();
        const auto kCastle = PrefabName::AllianceWarDefendWin;
        ASSERT_TRUE(IsOpen(kCastle));
        EXPECT_FALSE(IsShown(kCastle, "item03/name_label"));
        EXPECT_FALSE(IsShown(kCastle, "recall_obj"));
        Tap(kCastle, "item03/defend_btn");
        EXPECT_TRUE(IsOpen(PrefabName::SoldierDeployWin));
        EXPECT_FALSE(IsOpen(PrefabName::PopConfirmWin));
    }
    // He is asked whether he calls his troops back, or moves them, as the realm sends them home: the question goes
    // unanswered with them.
    void AskedAsTurnedOut(const char* control) {
        StandInCastle();
        Tap(PrefabName::AllianceWarDefendWin, control);
        ASSERT_TRUE(IsOpen(PrefabName::PopConfirmWin));
        TurnOut();
        Settle();
        EXPECT_FALSE(IsOpen(PrefabName::PopConfirmWin)) << "a question about troops that have gone";
        EXPECT_TRUE(IsOpen(PrefabName::AllianceWarDefendWin));
    }
    void RecallAskedAsTurnedOut() { AskedAsTurnedOut("recall_obj"); }
    void MoveAskedAsTurnedOut() { AskedAsTurnedOut("item02/defend_btn"); }
    // He has agreed to move to another place as the realm sends his troops home.
    void MoveAsTurnedOut() {
        TurnOut();
        const realm::Tile first = CastleOf(0, 0, 0);
        AllianceWarManager::instance().ChangeDefenderPos(first.x, first.y, 3);
    }
    // An outer castle of an area that its garrison still holds offers its free places, and the player chooses an army.
    void ChooseArmyForAnOuterCastle() {
        CloseWindows();
        TapTile(CastleOf(0, 1, 1));
        Tap(PrefabName::AllianceWarDefendWin, "item03/defend_btn");
    }
    void StartArmy() { DeployMaxForceAndStart(); }
    // The player chooses an army to defend a place of the castle, or to storm the keep.
    const char* ChooseToDefend() {
        Tap(PrefabName::AllianceWarDefendWin, "item02/defend_btn");
        return PrefabName::AllianceWarDefendWin;
    }
    const char* ChooseToStorm() {
        ShowKeep();
        TapKeep();
        Tap(PrefabName::AllianceWarCastleNpcWin, "attack_btn");
        return PrefabName::AllianceWarCastleNpcWin;
    }
    // The deployment was opened from `castle_window`: the player is told once that the war has ended, and it closes;
    // the castle's window, which follows the end, stays for its last look.
    void ExpectDeploymentEnded(std::string_view castle_window) {
        EXPECT_FALSE(IsOpen(PrefabName::SoldierDeployWin));
        EXPECT_TRUE(IsOpen(castle_window));
        EXPECT_EQ(notices, std::vector<std::string>{ostrevan::Text(MB_TEXT::ALREADY_ENDED)});
    }
    // The realm has ended the war a moment before the client's count reaches its end, and refuses the start.
    void StartAfterTheWarsEnd(std::string_view castle_window) {
        ASSERT_TRUE(IsOpen(PrefabName::SoldierDeployWin));
        server().RefuseNext(GAMECMD_START_COMBAT_GUILD_WAR, START_MARCH_RST::RST_OBJ_NOT_EXIST);
        DeployMaxForceAndStart();
        ExpectDeploymentEnded(castle_window);
    }
    void DefendAfterTheWarsEnd() { StartAfterTheWarsEnd(ChooseToDefend()); }
    void StormAfterTheWarsEnd() { StartAfterTheWarsEnd(ChooseToStorm()); }
    // The war ends while the deployment is open: March is not offered for a war that is over.
    void DeploymentAtTheWarsEnd(std::string_view castle_window) {
        ASSERT_TRUE(IsOpen(PrefabName::SoldierDeployWin));
        PassTheWarsEnd();
        ExpectDeploymentEnded(castle_window);
    }
    void DefendingArmyAtTheWarsEnd() { DeploymentAtTheWarsEnd(ChooseToDefend()); }
    void StormingArmyAtTheWarsEnd() { DeploymentAtTheWarsEnd(ChooseToStorm()); }
    // The player starts his army to `to` a few seconds before the war's end, and the realm's answer comes after the
    // client's count has ended: the realm took the march before its end, or refuses it after. Until the answer, the
    // end says nothing; the answer is the one word the player hears.
    void StartAsTheWarEnds(std::string_view castle_window, realm::Tile to, bool taken) {
        ASSERT_TRUE(IsOpen(PrefabName::SoldierDeployWin));
        PassTime(std::chrono::seconds(realm::SecondsLeft(server().World(), EventId::AllianceWar)) - 3s);
        server().IgnoreNext(GAMECMD_START_COMBAT_GUILD_WAR);
        DeployMaxForceAndStart();
        Bytes answer;
        if (taken) answer = server().AnswerNewest(GAMECMD_START_COMBAT_GUILD_WAR);
        PassTheWarsEnd();
        EXPECT_TRUE(IsOpen(PrefabName::SoldierDeployWin)) << "before the realm answers";
        EXPECT_TRUE(notices.empty()) << testing::PrintToString(notices);
        if (!taken) answer = server().AnswerNewest(GAMECMD_START_COMBAT_GUILD_WAR);
        server().Push(GAMECMD_START_COMBAT_GUILD_WAR, answer);
        Settle();
        if (!taken) return ExpectDeploymentEnded(castle_window);
        EXPECT_FALSE(IsOpen(PrefabName::SoldierDeployWin));
        EXPECT_FALSE(IsOpen(castle_window)) << "as after any march sent";
        // The realm sends home what marches to a war that is over, and says so when it is back.
        ASSERT_FALSE(notices.empty());
        EXPECT_EQ(notices.front(), ostrevan::Text(MB_TEXT::MARCH_OK, to.x, to.y));
        EXPECT_EQ(std::ranges::count(notices, ostrevan::Text(MB_TEXT::ALREADY_ENDED)), 0)
            << testing::PrintToString(notices);
    }
    // The end was held off for an army started just before it, and its answer is given up on: the end closes the
    // deployment then, and its notice is the one word. A refusal that comes late after all adds nothing; an army
    // `taken` before the end, whose answer comes late, is told of as news.
    void StartGivenUpAsTheWarEnds(std::string_view castle_window, bool link_drops, realm::Tile to = {},
                                  bool taken = false) {
        ASSERT_TRUE(IsOpen(PrefabName::SoldierDeployWin));
        PassTime(std::chrono::seconds(realm::SecondsLeft(server().World(), EventId::AllianceWar)) - 3s);
        server().IgnoreNext(GAMECMD_START_COMBAT_GUILD_WAR);
        DeployMaxForceAndStart();
        PassTheWarsEnd();
        ASSERT_TRUE(IsOpen(PrefabName::SoldierDeployWin)) << "before the realm answers";
        if (link_drops) {
            CutLink();
            Settle();
            PassTime(5s);
            return ExpectDeploymentEnded(castle_window);
        }
        PassTime(40s);
        ExpectDeploymentEnded(castle_window);
        Acknowledge(MB_TEXT::ALREADY_ENDED);
        notices.clear();
        if (taken) {
            // The realm took the army before the end, and says so before anything else of it.
            server().Push(GAMECMD_START_COMBAT_GUILD_WAR, START_MARCH_RST::RST_OK);
        } else {
            server().Push(GAMECMD_START_COMBAT_GUILD_WAR, server().AnswerNewest(GAMECMD_START_COMBAT_GUILD_WAR));
        }
        Settle();
        if (!taken) {
            EXPECT_TRUE(notices.empty()) << "after the late refusal: " << testing::PrintToString(notices);
            return;
        }
        ASSERT_FALSE(notices.empty());
        EXPECT_EQ(notices.front(), ostrevan::Text(MB_TEXT::MARCH_OK_AFTER_ALL, to.x, to.y));
        EXPECT_TRUE(IsOpen(castle_window)) << "for its last look";
    }
    void DefendLinkDropsAsTheWarEnds() { StartGivenUpAsTheWarEnds(ChooseToDefend(), true); }
    void DefendWaitRunsOutAsTheWarEnds() { StartGivenUpAsTheWarEnds(ChooseToDefend(), false); }
    void DefendTakenAfterTheWaitRanOutAsTheWarEnds() {
        StartGivenUpAsTheWarEnds(ChooseToDefend(), false, castle, true);
    }
    void StormLinkDropsAsTheWarEnds() { StartGivenUpAsTheWarEnds(ChooseToStorm(), true); }
    void StormWaitRunsOutAsTheWarEnds() { StartGivenUpAsTheWarEnds(ChooseToStorm(), false); }
    void StormTakenAfterTheWaitRanOutAsTheWarEnds() {
        const char* window = ChooseToStorm();
        StartGivenUpAsTheWarEnds(window, false, keep, true);
    }
    void DefendTakenAsTheWarEnds() { StartAsTheWarEnds(ChooseToDefend(), castle, true); }
    void DefendRefusedAsTheWarEnds() { StartAsTheWarEnds(ChooseToDefend(), castle, false); }
    void StormTakenAsTheWarEnds() {
        const char* window = ChooseToStorm();
        StartAsTheWarEnds(window, keep, true);
    }
    void StormRefusedAsTheWarEnds() {
        const char* window = ChooseToStorm();
        StartAsTheWarEnds(window, keep, false);
    }
    // From the city's button of the war.
    void BackToCity() {
        CloseWindows();
        SceneManager::instance().BackToMainCity();
    }
    void TapWarButton() { Tap("CityMenu", "AllianceWarBtn"); }
    // A refused look at a defender comes in as the link falls, so the castle cannot be asked for again: why it was
    // refused is not told later with the list of a castle tapped after the link is back.
    void ReasonLostWithTheLink() {
        CutLink();
        AllianceWarManager::instance().GetDefenderDeployRst({{.nRst1 = GUILD_WAR_RST::RST_ACTIVITY_CLOSED}});
        Acknowledge(MB_TEXT::NET_ERR);
        PassTime(10s);
        notices.clear();
        CloseWindows();
        TapTile(CastleOf(0, 0, 0));
        ASSERT_TRUE(IsOpen(PrefabName::AllianceWarDefendWin));
        EXPECT_TRUE(notices.empty()) << testing::PrintToString(notices);
    }
    // The ally leaves the area's keep as the player's troops march to it, and the realm takes the area back: they are
    // turned away as they arrive, and the player is told why they come back.
    void MarchTurnedAwayAsItArrives() {
        CloseWindows();
        const realm::Tile first = CastleOf(0, 0, 0);
        TapTile(first);
        Tap(PrefabName::AllianceWarDefendWin, "item02/defend_btn");
        DeployMaxForceAndStart();
        server().Act(*holder, CTS_GAMECMD_GUILD_WAR_FREE_POSITION_T{.nPosX3 = first.x, .nPosY4 = first.y});
        notices.clear();
        PassTime(std::chrono::seconds(server().World().Left(MarchManager::instance().MarchMap.begin()->first) + 1));
        EXPECT_TRUE(Sees(ostrevan::Text(MB_TEXT::WAR_MARCH_TURNED_AWAY)));
        EXPECT_EQ(std::ranges::count(notices, ostrevan::Text(MB_TEXT::TROOPS_BACK_CITY)), 0)
            << testing::PrintToString(notices);
    }

    realm::Tile castle;
    realm::Tile keep;
    realm::Lord* holder = nullptr;  // the ally who holds the first castle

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
    JOURNEY_ROW(WarCastleEnd, HolderAfterTheWarsEnd),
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
    // Recall and moving go at the end, and so do their questions.
    JOURNEY_ROW(WarCastleEnd, RecallAskedAtTheWarsEnd),
    JOURNEY_ROW(WarCastleEnd, MoveAskedAtTheWarsEnd),
    JOURNEY_ROW(WarCastleEnd, MoveAskedAsTheRealmEndsFirst),
    // An army chosen before the end does not march: the player is told, and the castle's window stays.
    JOURNEY_ROW(WarCastleEnd, DefendingArmyAtTheWarsEnd),
    JOURNEY_ROW(WarCastleEnd, StormingArmyAtTheWarsEnd),
    JOURNEY_ROW(WarCastleEnd, DefendAfterTheWarsEnd),
    JOURNEY_ROW(WarCastleEnd, StormAfterTheWarsEnd),
    // An army started just before the end, whose answer comes after it, goes or is refused as the realm says.
    JOURNEY_ROW(WarCastleEnd, DefendTakenAsTheWarEnds),
    JOURNEY_ROW(WarCastleEnd, DefendRefusedAsTheWarEnds),
    JOURNEY_ROW(WarCastleEnd, StormTakenAsTheWarEnds),
    JOURNEY_ROW(WarCastleEnd, StormRefusedAsTheWarEnds),
    // Or its answer is given up on.
    JOURNEY_ROW(WarCastleEnd, DefendLinkDropsAsTheWarEnds),
    JOURNEY_ROW(WarCastleEnd, DefendWaitRunsOutAsTheWarEnds),
    JOURNEY_ROW(WarCastleEnd, StormLinkDropsAsTheWarEnds),
    JOURNEY_ROW(WarCastleEnd, StormWaitRunsOutAsTheWarEnds),
    JOURNEY_ROW(WarCastleEnd, DefendTakenAfterTheWaitRanOutAsTheWarEnds),
    JOURNEY_ROW(WarCastleEnd, StormTakenAfterTheWaitRanOutAsTheWarEnds),
    JOURNEY_ROW(WarCastleEnd, HeldCastleAtTheWarsEnd),
    JOURNEY_ROW(WarCastleEnd, CastleWindowLongAfterTheWarsEnd),
    JOURNEY_ROW(WarCastleEnd, CastleFromItsTileLongAfterTheWarsEnd),
    JOURNEY_ROW(WarCastleEnd, WarOpensAfterACastlesStatusWasLost),
    JOURNEY_ROW(WarCastleEnd, WarOpensAfterACastlesStatusWentWithTheLink),
    JOURNEY_ROW(WarCastleEnd, LateStatusAfterACastleAsked),
    // A status that the realm never sends is told as lost.
    JOURNEY_ROW(WarCastleEnd, RoundsStatusLost),
    JOURNEY_ROW(WarCastleEnd, StatusAfterItsWaitWasRestarted),
    {.name = "a garrison window from its tile at the wars end",
     .set_up = &WarCastleEnd::ForgetWarsEnd,
     .act = &WarCastleEnd::GarrisonAtTheWarsEnd},
    // What comes after the end does not bring back what went with it.
    JOURNEY_ROW(WarCastleEnd, ListAfterTheWarsEnd),
    JOURNEY_ROW(WarCastleEnd, CastleOpenedAfterTheWarsEnd),
    JOURNEY_ROW(WarCastleEnd, GarrisonOpenedAfterTheWarsEnd),
    JOURNEY_ROW(WarCastleEnd, TurnedOutUnderTheWindow),
    JOURNEY_ROW(WarCastleEnd, RecallAskedAsTurnedOut),
    JOURNEY_ROW(WarCastleEnd, MoveAskedAsTurnedOut),
    // The list asked for after the refused move no longer holds him: his place was not taken, his troops had gone.
    {.name = "a move as the player is turned out",
     .set_up = &WarCastleEnd::StandInCastle,
     .act = &WarCastleEnd::MoveAsTurnedOut,
     .sees = MB_TEXT::WAR_TROOPS_ALREADY_LEFT,
     .asked_again = GAMECMD_GUILD_WAR_GET_DEFENDER_LIST},
    JOURNEY_ROW(WarCastleEnd, MarchTurnedAwayAsItArrives),
    JOURNEY_ROW(WarCastleEnd, ReasonLostWithTheLink),
    // Its places are for the alliance that holds the area's keep: the player is told so, and nothing marches.
    {.name = "an outer castle whose keep the alliance does not hold",
     .set_up = &WarCastleEnd::ChooseArmyForAnOuterCastle,
     .act = &WarCastleEnd::StartArmy,
     .sees = MB_TEXT::GUILDWAR_MUST_OCCUPY_CAPITAL},
    // The button leads to the war: when the realm refuses its status, the player is told.
    {"a war status refused from the city", &WarCastleEnd::BackToCity, GAMECMD_GUILD_WAR_GET_STATUS, -1,
     &WarCastleEnd::TapWarButton, MB_TEXT::REFUSED_NOW},
};

INSTANTIATE_TEST_SUITE_P(War, WarCastleEnd, ::testing::ValuesIn(kCastles), RowName{});
// A status whose asker has gone leads nowhere.
INSTANTIATE_TEST_SUITE_P(WarStatus, WarCastleEnd, ::testing::ValuesIn(WarCastleEnd::GoneAskers()), RowName{});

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
