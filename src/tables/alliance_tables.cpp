/*
 * Loads the alliance tables, from levels, posts and techs to donations and instance stages, and
 * looks up their rows. TABLE blocks fill the globals, and the ZelCmn functions read them by key. A
 * key that has no row gives a row of zeros.
 */
#include "tables/alliance_tables.h"

#include "tables/table_reader.h"

namespace ostrevan {
namespace CommonMB {

std::map<uint32_t, GuildInfo> GuildInfo_Map;
TABLE(InitialGuildInfo, "guild") { table.Fill(GuildInfo_Map, &GuildInfo::GuildLevel); }

uint32_t CreateGuild_Cost = 0;
uint32_t QuitGuildTimeLimit = 0;
// Values are assigned by column order, so the cost must stay before the time limit.
TABLE(InitialCreateGuildCost, "guild_cfg") { table.FirstRow().Read({CreateGuild_Cost, QuitGuildTimeLimit}); }

std::map<uint32_t, GuildRight> GuildRight_Map;
TABLE(InitialGuildRight, "guild_position_right") { table.Fill(GuildRight_Map, &GuildRight::PostID); }

// A tech has a row for each of its levels, so the key joins both numbers.
std::map<std::string, GuildTechInfo> GuildTechInfo_Map;
TABLE(InitialGuildTechInfo, "guild_tech") {
    table.FillJoined(GuildTechInfo_Map, &GuildTechInfo::TechID, &GuildTechInfo::TechLevel);
}

std::map<uint32_t, GuildDonationInfo> GuildDonationInfo_Map;
TABLE(InitialGuildDonationInfo, "guild_donation") { table.Fill(GuildDonationInfo_Map, &GuildDonationInfo::DonateNum); }

std::vector<GuildInstanceInfo> GuildInstanceInfo_List;
TABLE(InitialGuildInstanceInfo, "elite_challenge") { table.Fill(GuildInstanceInfo_List); }

uint32_t GuildInstanceChallengeNum = 0;
uint32_t AddGuildInstancePrice = 0;
TABLE(InitialGuildInstanceChallengeNum, "elite_challenge_cfg") {
    table.FirstRow().Read({GuildInstanceChallengeNum, AddGuildInstancePrice});
}

}  // namespace CommonMB

const GuildInfo& ZelCmn::GetGuildInfo(uint32_t level) { return RowOrZero(CommonMB::GuildInfo_Map, level); }

const GuildDonationInfo& ZelCmn::GetGuildDonationInfo(uint32_t donate_num) {
    return RowOrZero(CommonMB::GuildDonationInfo_Map, donate_num);
}

// An unknown post gets a row of zeros, and as only 1 allows, it may do nothing.
const GuildRight& ZelCmn::GetGuildRight(uint32_t post_id) { return RowOrZero(CommonMB::GuildRight_Map, post_id); }

const GuildTechInfo& ZelCmn::GetGuildTechInfo(uint32_t tech_id, uint32_t level) {
    // The order must match FillJoined above: tech 3 at level 12 is found under 3 then 12, not 12
    // then 3.
    return RowOrZero(CommonMB::GuildTechInfo_Map, JoinedKey({tech_id, level}));
}

const GuildInstanceInfo& ZelCmn::GetGuildInstanceInfo(uint32_t stage) {
    // The stages are kept in a list, so this scans for the first row with the ID.
    return FirstOrZero(CommonMB::GuildInstanceInfo_List, [&](const GuildInstanceInfo& row) { return row.ID == stage; });
}

}  // namespace ostrevan
