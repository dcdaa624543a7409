#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tables/table_row.h"

namespace ostrevan {

// A text of an event's windows; row 1 holds the rules. It may have numbered placeholders.
struct EventDescription {
    int32_t DescID = 0;
    std::string DescText;
    TABLE_COLUMNS(DescID, DescText);
};

using EventDescriptions = std::map<int32_t, EventDescription>;

using ChampionDesc = EventDescription;
using ArenaEventDesc = EventDescription;
using HolyGrailWarDesc = EventDescription;
using RiseofEmpireDesc = EventDescription;
using DragonTamerDesc = EventDescription;
using DragonSummonDesc = EventDescription;
using PegasusLegendDesc = EventDescription;
using DarkKnightDesc = EventDescription;
using AllianceWarDesc = EventDescription;

struct AllianceCrystalCaveDesc {
    int32_t DescID = 0;
    std::string EventDesc;
    TABLE_COLUMNS(DescID, EventDesc);
};

struct HelpInfo {
    uint32_t HelpID = 0;
    std::string HelpTitle;  // an entry without one is left out of the help list
    std::string HelpContent;
    TABLE_COLUMNS(HelpID, HelpTitle, HelpContent);
};

struct DevelopPointDesc {
    uint32_t ID = 0;  // a RISEOFEMPIRE_EVENT_TYPE
    std::string Title;
    std::string DescText;
    TABLE_COLUMNS(ID, Title, DescText);
};

// An explanation pop-up: `mode` is its title and `Rule1` its text.
struct InstanceMBInfo {
    uint32_t ExcelID = 0;
    std::string mode;
    std::string award;
    std::string Rule1;
    TABLE_COLUMNS(ExcelID, mode, award, Rule1);
};

namespace CommonMB {

extern EventDescriptions ChampionDesc_Map;
extern EventDescriptions ArenaEventDesc_Map;
extern EventDescriptions HolyGrailWarDesc_Map;
extern EventDescriptions RiseofEmpireDesc_Map;
extern EventDescriptions DragonTamerDesc_Map;
extern EventDescriptions DragonSummonDesc_Map;
extern EventDescriptions PegasusLegendDesc_Map;
extern EventDescriptions DarkKnightDesc_Map;
extern EventDescriptions AllianceWarDesc_Map;
extern std::map<int32_t, AllianceCrystalCaveDesc> AllianceCrystalCaveDesc_Map;
extern std::map<uint32_t, HelpInfo> HelpInfo_Map;
extern std::map<uint32_t, DevelopPointDesc> DevelopPoint_Map;
extern std::map<uint32_t, InstanceMBInfo> InstanceMBInfo_Map;

}  // namespace CommonMB

namespace ZelCmn {

const DevelopPointDesc& GetDevelopPointDesc(uint32_t ID);

}  // namespace ZelCmn
}  // namespace ostrevan
