/*
 * Loads the event, reward and score tables into global lists and answers questions about them by
 * scanning those lists. Settings are picked by server and event together. The reward ids in a
 * ServerEventInfo row name sets, which the reward getters collect line by line. The lists must be
 * filled before a getter is called.
 */
#include "tables/event_tables.h"

#include <algorithm>
#include <iterator>

#include "tables/reward_text.h"
#include "tables/table_reader.h"

namespace ostrevan {
namespace {

// The same ExcelID may occur once for each server, so neither number identifies a row alone and
// the rows stay in a list instead of a map. If a pair occurs twice, the earlier row wins.
template <class Row>
const Row& RowOfEvent(const std::vector<Row>& rows, int32_t server_id, uint32_t excel_id) {
    return FirstOrZero(rows, [&](const Row& row) { return row.ServerID == server_id && row.ExcelID == excel_id; });
}

// Many lines share one set ID. The matches are copied in table order, so the result does not
// depend on the global list afterwards; an unknown ID gives an empty vector.
template <class Line>
std::vector<Line> LinesOfSet(const std::vector<Line>& lines, uint32_t id) {
    std::vector<Line> set;
    std::ranges::copy_if(lines, std::back_inserter(set), [id](const Line& line) { return line.ID == id; });
    return set;
}

}  // namespace

namespace CommonMB {

std::vector<EventInfo> EventInfo_List;
TABLE(InitialEventInfo, "event_cfg") { table.Fill(EventInfo_List); }

std::vector<ServerEventInfo> ServerEventInfo_List;
TABLE(InitialServerEventInfo, "activity") { table.Fill(ServerEventInfo_List); }

std::vector<AchieveReward> AchieveRewardList;
TABLE(InitialAchieveReward, "activity_award_achievement") { table.Fill(AchieveRewardList); }

std::vector<UniversalPersonalReward> UniversalPersonalRewardList;
TABLE(InitialUniversalPersonalReward, "activity_award_player") { table.Fill(UniversalPersonalRewardList); }

std::vector<UniversalAllianceReward> UniversalAllianceRewardList;
TABLE(InitialUniversalAllianceReward, "activity_award_guild") { table.Fill(UniversalAllianceRewardList); }

std::vector<ChampionSoldierScore> ChampionSoldierScoreList;
TABLE(InitialChampionSoldierScore, "championship_army_score") { table.Fill(ChampionSoldierScoreList); }

ChampionCfg Champion_Cfg;
TABLE(InitialChampionCfg, "championship_cfg") { table.FillOne(Champion_Cfg); }

std::vector<ArenaEventScore> ArenaEventScoreList;
TABLE(InitialArenaEventScore, "activity_arena_score") { table.Fill(ArenaEventScoreList); }

}  // namespace CommonMB

// EventStr holds activity numbers joined by "*". With "1*3", TRAINTROOPS (3) counts and BUILD (2)
// does not. Whole pieces are compared, not a substring, so a digit inside a longer number does not
// match.
bool ServerEventInfo::Counts(RISEOFEMPIRE_EVENT_TYPE type) const {
    return std::ranges::any_of(SplitCell(EventStr, '*'), [type](std::string_view piece) {
        return ParseCount(piece) == static_cast<uint32_t>(type);
    });
}

const EventInfo& ZelCmn::GetClientEventInfoOn(int32_t server_id, uint32_t excel_id) {
    return RowOfEvent(CommonMB::EventInfo_List, server_id, excel_id);
}

const ServerEventInfo& ZelCmn::GetServerEventInfoOn(int32_t server_id, uint32_t excel_id) {
    return RowOfEvent(CommonMB::ServerEventInfo_List, server_id, excel_id);
}

std::vector<AchieveReward> ZelCmn::GetAchieveRewardList(uint32_t ID) {
    return LinesOfSet(CommonMB::AchieveRewardList, ID);
}

std::vector<UniversalPersonalReward> ZelCmn::GetUniversalPersonalRewardList(uint32_t ID) {
    return LinesOfSet(CommonMB::UniversalPersonalRewardList, ID);
}

std::vector<UniversalAllianceReward> ZelCmn::GetUniversalAllianceRewardList(uint32_t ID) {
    return LinesOfSet(CommonMB::UniversalAllianceRewardList, ID);
}

uint32_t ZelCmn::GetArenaEventScore(uint32_t rank) {
    // Both ends belong to the band: with bands 1 to 1 and 2 to 5, rank 5 takes the second score.
    // Where bands overlap, the row order decides.
    const auto holds_rank = [rank](const ArenaEventScore& band) {
        return band.BeginRank <= rank && rank <= band.EndRank;
    };
    return FirstOrZero(CommonMB::ArenaEventScoreList, holds_rank).ArenaScore;
}

}  // namespace ostrevan
