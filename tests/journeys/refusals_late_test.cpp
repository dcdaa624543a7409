/*
 * Checks, one table row at a time, how the client answers a refusal that comes too late to act on.
 * The rows call the managers directly instead of tapping through windows, so a case needs no
 * screen opened first. The fixture adds only AsAMember, which a row names as its setup when the
 * lord has to be in an alliance. The test logs in and gives the row to PlayRow, which the shared
 * base supplies, so a new case is a new row and not a new test body.
 */
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "alliance/instance/guild_instance_manager.h"
#include "alliance_events/crystal/alliance_crystal_manager.h"
#include "alliance_events/dragons/dragon_tamer_manager.h"
#include "city/speed_up/accelerate_manager.h"
#include "foundation/prefab_name.h"
#include "foundation/texts.h"
#include "modes/arena/arena_manager.h"
#include "modes/buried_treasure/bt_manager.h"
#include "modes/world_conquest/wc_manager.h"
#include "social/message_manager.h"
#include "tests/support/alliance_journey.h"
#include "tests/support/refusal_rows.h"
#include "troops/soldier_manager.h"
#include "world/march_manager.h"

// What the player sees when what he tapped for ended, moved on or was taken by another as he tapped: the realm
// refuses, the screen says why, and what the window shows is asked for again.
namespace ostrevan::test {
namespace {

using enum GAME_MSG;

// Each row: the request that the realm refuses, the call that sends it, what the screen says, and what is asked again
// after it; none for a list, which asking again would only have refused once more.
class LateRefusals : public RefusalRows<AllianceJourney>,
                     public ::testing::WithParamInterface<RefusalRow<LateRefusals>> {
public:
    // For what only the members of an alliance do.
    void AsAMember() { JoinAlliance(); }
};

using Late = RefusalRow<LateRefusals>;

// A code has meaning only together with its command: -1 expects ALREADY_ENDED for
// GAMECMD_ACCELERATE, TARGET_NOT_EXIST for GAMECMD_SCOUT_PLAYER and REFUSED_NOW for the arena. One
// command may also need several rows: GAMECMD_BURIED_TREASURE_CONFIG_ARMY expects
// TREASURE_HUNT_BEGUN for -2 but TREASURE_TEAM_LEFT for -1. The request asked again follows what
// was acted on, so a building's speed up asks for GAMECMD_GET_BUILDING_TE_LIST and a research's
// for GAMECMD_GET_RESEARCH_TE. Scouting and the event target leave that last field out, as the two
// arena rows do. An empty second field means no setup, and ids such as 7 are bare arguments that
// no row prepares anything for.
const std::vector<Late> kLate = {
    {"a speed up at zero",
     {},
     GAMECMD_ACCELERATE,
     -1,
     [](auto&) { AccelerateManager::InstantAcc(7, TIME_EVENT::te_type_building); },
     MB_TEXT::ALREADY_ENDED,
     GAMECMD_GET_BUILDING_TE_LIST},
    {"a speed up by an item at zero",
     {},
     GAMECMD_USE_ITEM_ACCELERATE,
     -3,
     [](auto&) { AccelerateManager::AccUseItem(7, TIME_EVENT::te_type_research, 1, 1, false); },
     MB_TEXT::ALREADY_ENDED,
     GAMECMD_GET_RESEARCH_TE},
    {"healing troops no longer wounded",
     {},
     GAMECMD_HEAL_ARMY,
     -10,
     [](auto&) { SoldierManager::instance().TreatSoldier(1, 1, 1, false); },
     MB_TEXT::WOUNDED_GONE,
     GAMECMD_GET_ARMY},
    {"deploying for a hunt that has begun",
     {},
     GAMECMD_BURIED_TREASURE_CONFIG_ARMY,
     -2,
     [](auto&) { BTManager::instance().ReqDeployTroops({}); },
     MB_TEXT::TREASURE_HUNT_BEGUN,
     GAMECMD_GET_BURIED_TREASURE_STATUS},
    {"deploying after a kick",
     {},
     GAMECMD_BURIED_TREASURE_CONFIG_ARMY,
     -1,
     [](auto&) { BTManager::instance().ReqDeployTroops({}); },
     MB_TEXT::TREASURE_TEAM_LEFT,
     GAMECMD_GET_BURIED_TREASURE_STATUS},
    {"kicking a member who has left",
     {},
     GAMECMD_BURIED_TREASURE_KICK_PLAYER,
     -3,
     [](auto&) { BTManager::instance().FireMember(7); },
     MB_TEXT::ALREADY_ENDED,
     GAMECMD_GET_BURIED_TREASURE_STATUS},
    {"starting a hunt after a kick",
     {},
     GAMECMD_START_BURIED_TREASURE,
     -1,
     [](auto&) { BTManager::instance().ReqStartBT(); },
     MB_TEXT::TREASURE_TEAM_LEFT,
     GAMECMD_GET_BURIED_TREASURE_STATUS},
    {"quitting a team after a kick",
     {},
     GAMECMD_EXIT_BURIED_TREASURE,
     -1,
     [](auto&) { BTManager::instance().QuitBT(0); },
     MB_TEXT::TREASURE_TEAM_LEFT,
     GAMECMD_GET_BURIED_TREASURE_STATUS},
    {"hiring a shadow from a renewed list",
     {},
     GAMECMD_START_COMBAT_WORLDCONQUEST,
     -21,
     [](auto&) { WCManager::instance().StartCombatShadow(1, 7); },
     MB_TEXT::SHADOW_NO_LONGER_FOR_HIRE,
     GAMECMD_GET_SHADOW_LIST},
    {"an alliance stage another member cleared", &LateRefusals::AsAMember, GAMECMD_START_COMBAT_ELITECHALLENGE, -1,
     [](auto&) { GuildInstanceManager::instance().StartCombat(1, {}); }, MB_TEXT::STAGE_ALREADY_CLEARED,
     GAMECMD_GET_ELITE_CHALLENGE_STATUS},
    {"a refused chest", &LateRefusals::AsAMember, GAMECMD_FETCH_ELITE_CHALLENGE_AWARD, -1,
     [](auto&) { GuildInstanceManager::instance().GetReward(1); }, MB_TEXT::ALREADY_ENDED,
     GAMECMD_GET_ELITE_CHALLENGE_STATUS},
    {"a cave whose defenders an ally beat",
     {},
     GAMECMD_START_COMBAT_GLOBAL_MINE,
     -3,
     [](auto&) { AllianceCrystalManager::instance().StartCombat(1, {}); },
     MB_TEXT::CAVE_DEFENDERS_BEATEN,
     GAMECMD_GLOBAL_MINE_GET_STATUS},
    {"scouting a city that has moved",
     {},
     GAMECMD_SCOUT_PLAYER,
     -1,
     [](auto&) { MarchManager::instance().DetectPlayer(7, 7); },
     MB_TEXT::TARGET_NOT_EXIST},
    {"a marchs troops after it arrived",
     {},
     GAMECMD_GET_ARMY_DEPLOY_IN_MARCH,
     -1,
     [](auto&) { MarchManager::instance().ReqMarchArmyInfo(7); },
     MB_TEXT::ALREADY_ENDED,
     GAMECMD_GET_ARMY},
    {"a defender who has left",
     {},
     GAMECMD_GET_RECEIVED_ASSIST_DEFENDER_ARMY_DEPLOY,
     -1,
     [](auto&) { MarchManager::instance().ReqReceiveAssistArmyInfo(7, 1); },
     MB_TEXT::ALREADY_ENDED,
     GAMECMD_GET_ARMY},
    {"an event target another lord killed",
     {},
     GAMECMD_WORLD_BOSS_GET_CITY,
     -1,
     [](auto&) { DragonTamerManager::instance().GetDragonInfo(7, 7); },
     MB_TEXT::TARGET_NOT_EXIST},
    {"deleting a mail that is gone",
     {},
     GAMECMD_DELETE_MAIL,
     -1,
     [](auto&) { MessageManager::ReqDeleteMail(7); },
     MB_TEXT::ALREADY_ENDED,
     GAMECMD_GET_MAIL},
    {"claiming a mail that is gone",
     {},
     GAMECMD_FETCH_MAIL_AWARD,
     -1,
     [](auto&) { MessageManager::ClaimAwardMail(7); },
     MB_TEXT::ALREADY_ENDED,
     GAMECMD_GET_MAIL},
    {"the arena ranking refused",
     {},
     GAMECMD_GET_ARENA_LIST,
     -1,
     [](auto&) { ArenaManager::instance().GetRankData(1, 10); },
     MB_TEXT::REFUSED_NOW},
    {"the arena log refused",
     {},
     GAMECMD_GET_ARENA_COMBAT_LOG_ALL,
     -1,
     [](auto&) { ArenaManager::instance().GetChallengeLog(); },
     MB_TEXT::REFUSED_NOW},
};

// GoogleTest builds a new fixture for each row, so an alliance joined through AsAMember is not
// carried in the fixture to the next case.
TEST_P(LateRefusals, SaysWhyAndAsksAgain) {
    // The login comes before the row because no row logs in itself, and AsAMember joins an
    // alliance for a lord who is already in the game.
    LogInAsVeteran();
    PlayRow(GetParam());
}

// RowName{} supplies the name of each case, and GoogleTest requires those names to be unique
// within the suite, so a new row needs a description that differs from the others.
INSTANTIATE_TEST_SUITE_P(Late, LateRefusals, ::testing::ValuesIn(kLate), RowName{});

}  // namespace
}  // namespace ostrevan::test
