/*
 * Maps an event with rank lists to the command numbers that ask for its status and its rankings.
 * RankEvents gives the whole table for walking through, and CommandsOf picks one row of it by
 * event. The last function is separate and works out the championship's score loss for an occupied
 * city.
 */
#include "tables/rank_events.h"

#include <algorithm>

namespace ostrevan {

std::span<const RankEventCommands> RankEvents() {
    using enum GAME_MSG;
    // Static storage keeps the returned span valid after the call. The values are matched to the
    // members by position, and as five of them share one type, two swapped commands would still
    // compile. Rows that stop after the personal lists leave both alliance members zero, which is
    // how RanksAlliances tells them apart.
    static constexpr RankEventCommands kEvents[] = {
        {EventId::Championship, GAMECMD_CHAMPIONSHIP_GET_STATUS, GAMECMD_CHAMPIONSHIP_GET_RANK_PLAYER,
         GAMECMD_CHAMPIONSHIP_GET_RANK_PLAYER_LAST, GAMECMD_CHAMPIONSHIP_GET_RANK_GUILD,
         GAMECMD_CHAMPIONSHIP_GET_RANK_GUILD_LAST},
        {EventId::Arena, GAMECMD_ACTIVITY_ARENA_GET_STATUS, GAMECMD_ACTIVITY_ARENA_GET_RANK_PLAYER,
         GAMECMD_ACTIVITY_ARENA_GET_RANK_PLAYER_LAST},
        {EventId::RiseofEmpire, GAMECMD_ACTIVITY_DEVELOP_GET_STATUS, GAMECMD_ACTIVITY_DEVELOP_GET_RANK_PLAYER,
         GAMECMD_ACTIVITY_DEVELOP_GET_RANK_PLAYER_LAST},
        {EventId::HolyGrailWar, GAMECMD_CUP_WAR_GET_STATUS, GAMECMD_CUP_WAR_GET_RANK_PLAYER,
         GAMECMD_CUP_WAR_GET_RANK_PLAYER_LAST, GAMECMD_CUP_WAR_GET_RANK_GUILD, GAMECMD_CUP_WAR_GET_RANK_GUILD_LAST},
        {EventId::DragonTamer, GAMECMD_WORLD_BOSS_GET_STATUS, GAMECMD_WORLD_BOSS_GET_RANK_PLAYER,
         GAMECMD_WORLD_BOSS_GET_RANK_PLAYER_LAST},
        {EventId::DragonSummon, GAMECMD_CALL_BOSS_GET_STATUS, GAMECMD_CALL_BOSS_GET_RANK_PLAYER,
         GAMECMD_CALL_BOSS_GET_RANK_PLAYER_LAST, GAMECMD_CALL_BOSS_GET_RANK_GUILD,
         GAMECMD_CALL_BOSS_GET_RANK_GUILD_LAST},
        {EventId::DarkKnight, GAMECMD_BLACK_KNIGHT_GET_STATUS, GAMECMD_BLACK_KNIGHT_GET_RANK_PLAYER,
         GAMECMD_BLACK_KNIGHT_GET_RANK_PLAYER_LAST, GAMECMD_BLACK_KNIGHT_GET_RANK_GUILD,
         GAMECMD_BLACK_KNIGHT_GET_RANK_GUILD_LAST},
        {EventId::AllianceWar, GAMECMD_GUILD_WAR_GET_STATUS, GAMECMD_GUILD_WAR_GET_RANK_PLAYER,
         GAMECMD_GUILD_WAR_GET_RANK_PLAYER_LAST, GAMECMD_GUILD_WAR_GET_RANK_GUILD,
         GAMECMD_GUILD_WAR_GET_RANK_GUILD_LAST},
    };
    return kEvents;
}

RankEventCommands CommandsOf(EventId event) {
    const auto events = RankEvents();
    const auto found = std::ranges::find(events, event, &RankEventCommands::event);
    // An event outside the table still comes back with its own id, but with zero commands, so
    // check a command before sending it.
    return found == events.end() ? RankEventCommands{event} : *found;
}

uint32_t OccupationPenalty(const ServerEventInfo& championship) {
    // Zero in EventNum means that the event brings no value of its own: 30 there gives 30, while 0
    // gives the configured score.
    return championship.EventNum != 0 ? championship.EventNum : CommonMB::Champion_Cfg.OccupiedLostScore;
}

}  // namespace ostrevan
