#include <string>
#include <vector>

#include "foundation/prefab_name.h"
#include "realm/features/world_map.h"
#include "records/alliance_war_records.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"
#include "world/deploy/soldier_deploy_win.h"

// A march that the realm turns away, whatever the code, says why: a target gone with its event has ended, a position
// taken is named, and a code that the kind of march does not know still says that it cannot be done.
namespace ostrevan::test {
namespace {

using enum GAME_MSG;
using enum COMBAT_TYPE;

class RefusedStarts : public RefusalRows<AllianceJourney>,
                      public ::testing::WithParamInterface<RefusalRow<RefusedStarts>> {
public:
    // The deployment window as a target's window opens it, for a target at (10, 20).
    void Deploy(COMBAT_TYPE mode) {
        SoldierDeployWin::OpenWindow()->InitialAllianceWarData(3, 10, 20, mode);
        Settle();
    }
    // To defend the second castle of the war's first area.
    void DefendWarCastle() {
        const CTS_GAMECMD_GUILD_WAR_GET_AREA_T area{.nRow3 = 0, .nCol4 = 0};
        const GuildWarCity castle = server().Ask<WarCastleList>(server().Player(), area).units.at(1);
        SoldierDeployWin::OpenWindow()->InitialAllianceWarData(3, castle.nPosX1, castle.nPosY2,
                                                               combat_type_guild_war_defend);
        Settle();
    }
    void OpenField() {
        TapTile(realm::TilesOf(server().World(), TileKind::kResource).at(0));
        Tap(PrefabName::WorldResInfoWin, "attack_btn");
    }
    void Start() {
        DeployMaxForceAndStart();
        PassTime(2s);
    }
};

TEST_P(RefusedStarts, SayWhy) {
    LogInAsVeteran();
    JoinAlliance();
    PlayRow(GetParam());
}

const std::vector<RefusalRow<RefusedStarts>> kStarts = {
    {"a summoned dragon gone with its event", [](auto& game) { game.Deploy(combat_type_call_boss); },
     GAMECMD_START_COMBAT_CALL_BOSS, -2, &RefusedStarts::Start, MB_TEXT::ALREADY_ENDED},
    {"an alliance castle the dark knight has left", [](auto& game) { game.Deploy(combat_type_black_knight_castle); },
     GAMECMD_START_COMBAT_BLACK_KNIGHT_CASTLE, -2, &RefusedStarts::Start, MB_TEXT::ALREADY_ENDED},
    {"an alliance castle whose siege an ally has just lifted",
     [](auto& game) { game.Deploy(combat_type_black_knight_castle); }, GAMECMD_START_COMBAT_BLACK_KNIGHT_CASTLE, -6,
     &RefusedStarts::Start, MB_TEXT::ALREADY_ENDED},
    {"a war castle gone with the war", [](auto& game) { game.Deploy(combat_type_guild_war); },
     GAMECMD_START_COMBAT_GUILD_WAR, -2, &RefusedStarts::Start, MB_TEXT::ALREADY_ENDED},
    {"a war position another lord has taken", &RefusedStarts::DefendWarCastle, GAMECMD_START_COMBAT_GUILD_WAR, -3,
     &RefusedStarts::Start, MB_TEXT::DEFENDER_PLACE_TAKEN, GAMECMD_GUILD_WAR_GET_DEFENDER_LIST},
    {"a dragon attacked with troops that have fallen", [](auto& game) { game.Deploy(combat_type_world_boss); },
     GAMECMD_START_COMBAT_WORLD_BOSS, -10, &RefusedStarts::Start, MB_TEXT::REFUSED_NOW},
    {"a field gathered with troops that have fallen", &RefusedStarts::OpenField, GAMECMD_START_COMBAT_WORLDRES, -10,
     &RefusedStarts::Start, MB_TEXT::REFUSED_NOW},
    {"a holy city attacked with no army left", [](auto& game) { game.Deploy(combat_type_cup_war); },
     GAMECMD_START_COMBAT_CUP_WAR, -1, &RefusedStarts::Start, MB_TEXT::REFUSED_NOW},
};

INSTANTIATE_TEST_SUITE_P(Marches, RefusedStarts, ::testing::ValuesIn(kStarts), RowName{});

}  // namespace
}  // namespace ostrevan::test
