/*
 * Keeps the stacks that man a lord's wall and his choice about automatic assistance, and answers
 * the requests that read or change them. GetWall and PushWall both send what Listing builds, so
 * the client gets one format either way.
 */
#include "realm/features/wall.h"

#include "realm/core/feature.h"
#include "records/wall_records.h"

namespace ostrevan::realm {
namespace {

WallArmy Listing(const Wall& wall) { return {{.bAutoUseAssist3 = wall.auto_accept_assist}, wall.stacks}; }

WallArmy GetWall(Lord& lord, const CTS_GAMECMD_GET_WALL_T&) { return Listing(lord.State<Wall>()); }

STC_GAMECMD_CONFIG_WALL_T ConfigWall(Lord& lord, CTS_GAMECMD_CONFIG_WALL_T& request) {
    using enum STC_GAMECMD_CONFIG_WALL_T::enum_rst;
    KeepArmy(request.nArmyData5);
    const size_t count = request.nArmyData5.size() / WireSize<ArmyDeploy>();
    // Only whole entries are counted here; the next check catches a trailing partial one.
    if (count > kArmyPositions) return Refuse(RST_ARMY_POS_TOO_MANY);
    if (request.nArmyData5.size() % WireSize<ArmyDeploy>() != 0) return Refuse(RST_ARMY_POS_ERR);
    const Stacks army = StacksIn(request.nArmyData5);

    Wall& wall = lord.State<Wall>();
    // Restation needs the old stacks as well as the new, so the wall is overwritten only after it
    // has agreed.
    if (!Restation(lord, wall.stacks, army)) return Refuse(RST_ARMY_NOT_ENOUGH);
    wall.stacks = army;
    return {};
}

STC_GAMECMD_ASSIST_DEFENDER_SET_AUTO_ASSIST_T SetAutoAssist(
    Lord& lord, const CTS_GAMECMD_ASSIST_DEFENDER_SET_AUTO_ASSIST_T& request) {
    Wall& wall = lord.State<Wall>();
    wall.auto_accept_assist = request.bAutoAssist3 != 0;
    return {.bAutoAssist2 = wall.auto_accept_assist};
}

const Feature kWall("wall", {GetWall, ConfigWall, SetAutoAssist});

}  // namespace

void PushWall(Lord& lord) { lord.Push(GAME_MSG::GAMECMD_GET_WALL, Listing(lord.State<Wall>())); }
}  // namespace ostrevan::realm
