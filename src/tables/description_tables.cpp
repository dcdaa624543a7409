/*
 * Defines the global maps of descriptive texts and, beside each, the loader that fills it from the
 * table named in its TABLE line. A row is stored under its own id column, passed as a member
 * pointer. The maps are shared and start empty, so a lookup finds a text only once the matching
 * loader has run.
 */
#include "tables/description_tables.h"

#include "tables/table_reader.h"

namespace ostrevan {
namespace CommonMB {

EventDescriptions ChampionDesc_Map;
// The nine event aliases name one struct, so the compiler would accept any of these maps in any of
// these loaders. Only the table name and the map argument keep the events' texts apart.
TABLE(InitialChampionDesc, "championship_desc") { table.Fill(ChampionDesc_Map, &ChampionDesc::DescID); }

EventDescriptions ArenaEventDesc_Map;
TABLE(InitialArenaEventDesc, "activity_arena_desc") { table.Fill(ArenaEventDesc_Map, &ArenaEventDesc::DescID); }

EventDescriptions HolyGrailWarDesc_Map;
TABLE(InitialHolyGrailWarDesc, "cup_war_desc") { table.Fill(HolyGrailWarDesc_Map, &HolyGrailWarDesc::DescID); }

EventDescriptions RiseofEmpireDesc_Map;
TABLE(InitialRiseofEmpireDesc, "riseofempire_desc") { table.Fill(RiseofEmpireDesc_Map, &RiseofEmpireDesc::DescID); }

EventDescriptions DragonTamerDesc_Map;
TABLE(InitialDragonTamerDesc, "world_boss_desc") { table.Fill(DragonTamerDesc_Map, &DragonTamerDesc::DescID); }

EventDescriptions DragonSummonDesc_Map;
TABLE(InitialDragonSummonDesc, "call_boss_desc") { table.Fill(DragonSummonDesc_Map, &DragonSummonDesc::DescID); }

EventDescriptions PegasusLegendDesc_Map;
TABLE(InitialPegasusLegendDesc, "world_monster_desc") { table.Fill(PegasusLegendDesc_Map, &PegasusLegendDesc::DescID); }

EventDescriptions DarkKnightDesc_Map;
TABLE(InitialDarkKnightDesc, "black_knight_desc") { table.Fill(DarkKnightDesc_Map, &DarkKnightDesc::DescID); }

EventDescriptions AllianceWarDesc_Map;
TABLE(InitialAllianceWarDesc, "guild_war_desc") { table.Fill(AllianceWarDesc_Map, &AllianceWarDesc::DescID); }

// This row is a struct of its own, with EventDesc in place of DescText, so it cannot share the
// EventDescriptions type.
std::map<int32_t, AllianceCrystalCaveDesc> AllianceCrystalCaveDesc_Map;
TABLE(InitialAllianceCrystalCaveDesc, "global_mine_desc") {
    table.Fill(AllianceCrystalCaveDesc_Map, &AllianceCrystalCaveDesc::DescID);
}

std::map<uint32_t, HelpInfo> HelpInfo_Map;
TABLE(InitialHelpInfo, "help") { table.Fill(HelpInfo_Map, &HelpInfo::HelpID); }

std::map<uint32_t, DevelopPointDesc> DevelopPoint_Map;
TABLE(InitialDevelopPointDesc, "developpoint_desc") { table.Fill(DevelopPoint_Map, &DevelopPointDesc::ID); }

std::map<uint32_t, InstanceMBInfo> InstanceMBInfo_Map;
TABLE(InitialInstanceMBInfo, "instance_tips") { table.Fill(InstanceMBInfo_Map, &InstanceMBInfo::ExcelID); }

}  // namespace CommonMB

// The key is the number of a RISEOFEMPIRE_EVENT_TYPE, so 3 asks for the TRAINTROOPS text; the
// scoped enum needs a cast first.
const DevelopPointDesc& ZelCmn::GetDevelopPointDesc(uint32_t ID) { return RowOrZero(CommonMB::DevelopPoint_Map, ID); }

}  // namespace ostrevan
