#include <stdexcept>
#include <string>
#include <vector>

#include "connection/wire/codec.h"
#include "foundation/prefab_name.h"
#include "realm/features/raids/targets.h"
#include "realm/features/world_map.h"
#include "realm/fights.h"
#include "records/friend_records.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"
#include "world/march_manager.h"

// What a window asks for as it opens, or what its button sends, refused: the window says so.
namespace ostrevan::test {
namespace {

using enum GAME_MSG;

class RefusedWindows : public RefusalRows<AllianceJourney>,
                       public ::testing::WithParamInterface<RefusalRow<RefusedWindows>> {
public:
    void TapHolyCity() { TapTile(TargetTile(TileKind::kHolyCity, 1)); }
    void TapWildDragon() { TapTile(TargetTile(TileKind::kTamerDragon, 2)); }

    // A friend's reinforcement in the player's city, shown in its window.
    void ShowReinforcement() {
        realm::Lord& player = server().Player();
        realm::Lord& pal = server().AddLord("Pal");
        server().Act(player, CTS_GAMECMD_APPLY_FRIEND_T{.nObjID3 = pal.id});
        server().Act(pal, CTS_GAMECMD_APPROVE_FRIEND_T{.nObjID3 = player.id});
        realm::Stacks army{realm::BestStacks(pal).front()};
        army[0].nNum5 = 50;
        server().Act(pal, CTS_GAMECMD_START_COMBAT_ASSIST_DEFENDER_T{
                              .nObjID3 = player.id, .nArmyData5 = DataConvert::StructArrayToByte(army)});
        PassTime(10min);
        MarchManager::instance().GetReceiveAssistSituation();
        Settle();
        const auto& helps = MarchManager::instance().ReceivedAssistList;
        ASSERT_FALSE(helps.empty());
        MarchManager::instance().ReqReceiveAssistArmyInfo(helps.front().nAccountID1, helps.front().nID2);
        Settle();
        ASSERT_TRUE(IsOpen(PrefabName::AssistTroopDetailWin));
    }
    // An event's list of targets, refused as its window opens, is not said to be empty.
    void OpenTargets(const char* event, const char* window, const std::string& note) {
        OpenEvent(event);
        Settle();
        ASSERT_TRUE(IsOpen(window));
        EXPECT_FALSE(IsShown(window, note)) << "says none are on the map";
    }
    void OpenHolyCities() { OpenTargets("Holy Grail War", PrefabName::HolyGrailWarWin, "cities/empty_note"); }
    void OpenWildDragons() { OpenTargets("Dragon Tamer", PrefabName::DragonTamerWin, "dragons/empty_note"); }
    void OpenPegasusCities() { OpenTargets("Pegasus Legend", PrefabName::PegasusLegendWin, "cities/empty_note"); }
    void MakeDefender() { Tap(PrefabName::AssistTroopDetailWin, "accept_btn"); }

private:
    realm::Tile TargetTile(TileKind kind, uint32_t level) {
        for (const realm::Tile tile : realm::TilesOf(server().World(), kind)) {
            if (realm::TargetAt(server().World(), tile, kind)->level == level) return tile;
        }
        throw std::runtime_error("no target of that level");
    }
};

TEST_P(RefusedWindows, SaySo) {
    LogInAsVeteran();
    JoinAlliance();
    PlayRow(GetParam());
}

const std::vector<RefusalRow<RefusedWindows>> kWindows = {
    // The target's window asks for its event, to know how long Attack is offered.
    {"a holy city whose event is refused",
     {},
     GAMECMD_CUP_WAR_GET_STATUS,
     -9,
     &RefusedWindows::TapHolyCity,
     MB_TEXT::REFUSED_NOW},
    {"a wild dragon whose event is refused",
     {},
     GAMECMD_WORLD_BOSS_GET_STATUS,
     -9,
     &RefusedWindows::TapWildDragon,
     MB_TEXT::REFUSED_NOW},
    {"a reinforcement called home as it is made the defender", &RefusedWindows::ShowReinforcement,
     GAMECMD_ASSIST_DEFENDER_SET_STATUS, -1, &RefusedWindows::MakeDefender, MB_TEXT::ALREADY_ENDED,
     GAMECMD_GET_RECEIVED_ASSIST_DEFENDER},
    {"a refused list of holy cities",
     {},
     GAMECMD_CUP_WAR_GET_CITY_LIST,
     -9,
     &RefusedWindows::OpenHolyCities,
     MB_TEXT::REFUSED_NOW},
    {"a refused list of wild dragons",
     {},
     GAMECMD_WORLD_BOSS_GET_CITY_LIST,
     -9,
     &RefusedWindows::OpenWildDragons,
     MB_TEXT::REFUSED_NOW},
    {"a refused list of pegasus cities",
     {},
     GAMECMD_WORLD_MONSTER_GET_CITY_LIST,
     -9,
     &RefusedWindows::OpenPegasusCities,
     MB_TEXT::REFUSED_NOW},
};

INSTANTIATE_TEST_SUITE_P(Windows, RefusedWindows, ::testing::ValuesIn(kWindows), RowName{});

}  // namespace
}  // namespace ostrevan::test
