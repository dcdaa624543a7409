#include <functional>
#include <vector>

#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "records/crystal_cave_records.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"

// The realm takes an attack on a crystal cave and then finds nobody to fight: the player hears why, the cave's windows
// close and the caves are asked again, but for a lord who has lost his alliance, who is told to join one.
namespace ostrevan::test {
namespace {

using Reason = STC_GAMECMD_COMBAT_RESULT_GLOBAL_MINE_T::Reason;

class CaveWithoutAFight : public RefusalRows<AllianceJourney>,
                          public ::testing::WithParamInterface<RefusalRow<CaveWithoutAFight>> {
public:
    // Up to the start of the attack, which the realm takes without fighting.
    void Attack() {
        JoinAlliance();
        OpenEvent("Crystal Caves");
        Tap(PrefabName::AllianceCrystalScene, "item01");
        Tap(PrefabName::AllianceCaveNPCWin, "attack_btn");
        server().AnswerNext(GAME_MSG::GAMECMD_START_COMBAT_GLOBAL_MINE, STC_GAMECMD_START_COMBAT_GLOBAL_MINE_T{});
        DeployMaxForceAndStart();
    }

    // The realm's word that nobody fought, and whether the cave's windows then stay open, the caves not asked again.
    static std::function<void(CaveWithoutAFight&)> NoFight(Reason reason, bool stays) {
        return [reason, stays](CaveWithoutAFight& t) {
            const size_t asked = t.server().Requests<CTS_GAMECMD_GLOBAL_MINE_GET_LIST_T>().size();
            t.server().Push(GAME_MSG::GAMECMD_COMBAT_RESULT_GLOBAL_MINE,
                            STC_GAMECMD_COMBAT_RESULT_GLOBAL_MINE_T{.nNoCombatReason1 = reason});
            t.Settle();
            EXPECT_EQ(t.IsOpen(PrefabName::AllianceCaveNPCWin), stays);
            EXPECT_EQ(t.server().Requests<CTS_GAMECMD_GLOBAL_MINE_GET_LIST_T>().size() > asked, !stays);
        };
    }
};

using Row = RefusalRow<CaveWithoutAFight>;

const auto kAttack = [](CaveWithoutAFight& t) { t.Attack(); };

const std::vector<Row> kRows = {
    {"the event over",
     kAttack,
     {},
     0,
     CaveWithoutAFight::NoFight(Reason::reason_activity_closed, false),
     MB_TEXT::ALREADY_ENDED},
    {"no alliance",
     kAttack,
     {},
     0,
     CaveWithoutAFight::NoFight(Reason::reason_no_guild, true),
     MB_TEXT::ALLIANCE_CRYSTAL_NO_ALLIANCE},
    {"held by the own alliance",
     kAttack,
     {},
     0,
     CaveWithoutAFight::NoFight(Reason::reason_self_guild, false),
     MB_TEXT::CAVE_DEFENDERS_BEATEN},
    {"the cave gone",
     kAttack,
     {},
     0,
     CaveWithoutAFight::NoFight(Reason::reason_obj_not_exists, false),
     MB_TEXT::TARGET_NOT_EXIST},
    {"another reason", kAttack, {}, 0, CaveWithoutAFight::NoFight(static_cast<Reason>(9), false), MB_TEXT::REFUSED_NOW},
};

TEST_P(CaveWithoutAFight, SaysWhy) {
    LogInAsVeteran();
    PlayRow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Caves, CaveWithoutAFight, ::testing::ValuesIn(kRows), RowName{});

}  // namespace
}  // namespace ostrevan::test
