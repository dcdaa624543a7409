#include <ostream>
#include <string>

#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "records/crystal_cave_records.h"
#include "tests/support/alliance_journey.h"

// The realm takes an attack on a crystal cave and then finds nobody to fight: the player hears why, the cave's windows
// close and the caves are asked again, but for a lord who has lost his alliance, who is told to join one.
namespace ostrevan::test {
namespace {

using Reason = STC_GAMECMD_COMBAT_RESULT_GLOBAL_MINE_T::Reason;

struct NoFight {
    const char* name;
    Reason reason;
    MB_TEXT message;
    bool closes;
};

void PrintTo(const NoFight& row, std::ostream* out) { *out << row.name; }

class CaveWithoutAFight : public AllianceJourney, public ::testing::WithParamInterface<NoFight> {};

TEST_P(CaveWithoutAFight, SaysWhy) {
    const NoFight& row = GetParam();
    LogInAsVeteran();
    JoinAlliance();
    OpenEvent("Crystal Caves");
    Tap(PrefabName::AllianceCrystalScene, "item01");
    Tap(PrefabName::AllianceCaveNPCWin, "attack_btn");
    server().AnswerNext(GAME_MSG::GAMECMD_START_COMBAT_GLOBAL_MINE, STC_GAMECMD_START_COMBAT_GLOBAL_MINE_T{});
    DeployMaxForceAndStart();
    const size_t asked = server().Requests<CTS_GAMECMD_GLOBAL_MINE_GET_LIST_T>().size();
    server().Push(GAME_MSG::GAMECMD_COMBAT_RESULT_GLOBAL_MINE,
                  STC_GAMECMD_COMBAT_RESULT_GLOBAL_MINE_T{.nNoCombatReason1 = row.reason});
    Settle();
    EXPECT_TRUE(Sees(ostrevan::Text(row.message)));
    EXPECT_EQ(IsOpen(PrefabName::AllianceCaveNPCWin), !row.closes);
    EXPECT_EQ(server().Requests<CTS_GAMECMD_GLOBAL_MINE_GET_LIST_T>().size() > asked, row.closes);
}

INSTANTIATE_TEST_SUITE_P(
    Caves, CaveWithoutAFight,
    ::testing::Values(NoFight{"EventOver", Reason::reason_activity_closed, MB_TEXT::ALREADY_ENDED, true},
                      NoFight{"NoAlliance", Reason::reason_no_guild, MB_TEXT::ALLIANCE_CRYSTAL_NO_ALLIANCE, false},
                      NoFight{"HeldByOwnAlliance", Reason::reason_self_guild, MB_TEXT::CAVE_DEFENDERS_BEATEN, true},
                      NoFight{"CaveGone", Reason::reason_obj_not_exists, MB_TEXT::TARGET_NOT_EXIST, true},
                      NoFight{"OtherReason", static_cast<Reason>(9), MB_TEXT::REFUSED_NOW, true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ostrevan::test
