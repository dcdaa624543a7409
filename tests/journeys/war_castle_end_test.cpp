#include <chrono>
#include <string>
#include <vector>

#include "alliance_events/war/alliance_war_manager.h"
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

    realm::Tile castle;

private:
    realm::Tile CastleOf(size_t number) {
        const CTS_GAMECMD_GUILD_WAR_GET_AREA_T area{.nRow3 = 0, .nCol4 = 0};
        const GuildWarCity city = server().Ask<WarCastleList>(server().Player(), area).units.at(number);
        return {city.nPosX1, city.nPosY2};
    }
};

TEST_P(WarCastleEnd, SaysSoAndClosesItsWindows) {
    OpenCastle();
    PlayRow(GetParam());
    if (GetParam().sees == MB_TEXT::ALREADY_ENDED && GetParam().refused != GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY) {
        EXPECT_FALSE(IsOpen(PrefabName::AllianceWarDefendWin));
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
