/*
 * Loads the tables of the alliance and world events into globals and looks up their rows. Each
 * TABLE block names a table and fills the variable defined just above it. Tables with a row per
 * level become maps keyed by that level, while plain settings are read from a single row. The
 * ZelCmn functions at the end read the maps, so they find rows only after the tables have been
 * loaded.
 */
#include "tables/alliance_event_tables.h"

#include "tables/table_reader.h"

namespace ostrevan {
namespace CommonMB {

// The member pointer given to Fill names the column that becomes the map key, here the city level.
std::map<uint32_t, HolyCityInfo> HolyCityInfo_Map;
TABLE(InitialHolyCityInfo, "cup_war_city") { table.Fill(HolyCityInfo_Map, &HolyCityInfo::CityLevel); }

std::map<uint32_t, PegasusCityInfo> PegasusCityInfo_Map;
TABLE(InitialPegasusCityInfo, "world_monster_city") { table.Fill(PegasusCityInfo_Map, &PegasusCityInfo::Level); }

std::map<uint32_t, DarkKnightCityInfo> DarkKnightCityInfo_Map;
TABLE(InitialDarkKnightCityInfo, "black_knight_city") {
    table.Fill(DarkKnightCityInfo_Map, &DarkKnightCityInfo::Level);
}

std::map<uint32_t, AllianceCastleInfo> AllianceCastleInfo_Map;
TABLE(InitialAllianceCastleInfo, "black_knight_castle") {
    table.Fill(AllianceCastleInfo_Map, &AllianceCastleInfo::Level);
}

std::map<uint32_t, AllianceWarMainCastleInfo> AllianceWarMainCastleInfo_Map;
TABLE(InitialAllianceWarMainCastleInfo, "guild_war_city") {
    table.Fill(AllianceWarMainCastleInfo_Map, &AllianceWarMainCastleInfo::Level);
}

// Keyed by the star level of the area, not by a castle level.
std::map<uint32_t, AllianceWarMapClassInfo> AllianceWarMapClassInfo_Map;
TABLE(InitialAllianceWarMapClassInfo, "guild_war_city_class") {
    table.Fill(AllianceWarMapClassInfo_Map, &AllianceWarMapClassInfo::StarLevel);
}

std::map<uint32_t, AllianceCrystalCaveInfo> AllianceCrystalCaveInfo_Map;
TABLE(InitialAllianceCrystalCaveInfo, "global_mine") {
    table.Fill(AllianceCrystalCaveInfo_Map, &AllianceCrystalCaveInfo::Level);
}

// A list without a key, since several quests may belong to the same MapClass.
std::vector<AllianceWarQuestInfo> AllianceWarQuestInfo_List;
TABLE(InitialAllianceWarQuestInfo, "guild_war_quest") { table.Fill(AllianceWarQuestInfo_List); }

// One record of settings, so there is no key and no lookup function.
AllianceCrystalCfg AllianceCrystal_Cfg;
TABLE(InitialAllianceCrystalCfg, "global_mine_cfg") { table.FillOne(AllianceCrystal_Cfg); }

float DragonMedalRatio = 0;
uint32_t DragonRefreshTime = 0;
// Columns count from 0. The ratio comes from column 0, At(2) skips column 1, and the refresh time
// comes from column 2. The order inside the braces has to follow the table.
TABLE(InitialWorldBoss, "world_boss") {
    table.FirstRow().Read({DragonMedalRatio, TableColumn::At(2), DragonRefreshTime});
}

uint32_t DragonMedalResRate = 0;
TABLE(InitialDragonMedalResRate, "call_boss") { table.FirstRow().Read({DragonMedalResRate}); }

uint32_t PegasusRefreshTime = 0;
TABLE(InitialPegasusRefreshTime, "world_monster") { table.FirstRow().Read({PegasusRefreshTime}); }

uint32_t DarkCityRefreshTime = 0;
// At(1) passes over column 0, which is not used here.
TABLE(InitialDarkCityRefreshTime, "black_knight") { table.FirstRow().Read({TableColumn::At(1), DarkCityRefreshTime}); }

}  // namespace CommonMB

// A level that is not in the table gives a row of zeros instead of an error: with levels 1 to 5
// loaded, level 9 returns a CityLevel of 0 and an empty name. The other lookups below work the
// same way. The caller gets a reference, not a copy.
const HolyCityInfo& ZelCmn::GetHolyCityInfo(uint32_t level) { return RowOrZero(CommonMB::HolyCityInfo_Map, level); }

const PegasusCityInfo& ZelCmn::GetPegasusCityInfo(uint32_t level) {
    return RowOrZero(CommonMB::PegasusCityInfo_Map, level);
}

const DarkKnightCityInfo& ZelCmn::GetDarkKnightCityInfo(uint32_t level) {
    return RowOrZero(CommonMB::DarkKnightCityInfo_Map, level);
}

const AllianceCastleInfo& ZelCmn::GetAllianceCastleInfo(uint32_t level) {
    return RowOrZero(CommonMB::AllianceCastleInfo_Map, level);
}

const AllianceWarMainCastleInfo& ZelCmn::GetAllianceWarMainCastleInfo(uint32_t level) {
    return RowOrZero(CommonMB::AllianceWarMainCastleInfo_Map, level);
}

// The argument is a star level, matching the key used when the map was filled.
const AllianceWarMapClassInfo& ZelCmn::GetAllianceWarMapClassInfo(uint32_t star_level) {
    return RowOrZero(CommonMB::AllianceWarMapClassInfo_Map, star_level);
}

const AllianceCrystalCaveInfo& ZelCmn::GetAllianceCrystalCaveData(uint32_t level) {
    return RowOrZero(CommonMB::AllianceCrystalCaveInfo_Map, level);
}

}  // namespace ostrevan
