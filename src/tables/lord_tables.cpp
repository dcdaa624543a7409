/*
 * Loads the lord's template, level, VIP and message tables, and derives build queue and troop
 * command figures from them. The template is a single global record, the rest are maps by number.
 * The command skill's share comes from the skill tables, so those must be loaded too.
 */
#include "tables/lord_tables.h"

#include "tables/skill_tables.h"
#include "tables/table_reader.h"

namespace ostrevan {
namespace CommonMB {

CharTemplate CharTemplate_Info;
TABLE(InitialCharTemplateInfo, "char_template") { table.FillOne(CharTemplate_Info); }

std::map<uint32_t, CharLevelExp> CharLevelExp_Map;
TABLE(InitialCharLevelExp, "char_level_exp") { table.Fill(CharLevelExp_Map, &CharLevelExp::Level); }

std::map<int32_t, VipRightInfo> VipRightInfo_Map;
TABLE(InitialVipRightInfo, "vip_right") { table.Fill(VipRightInfo_Map, &VipRightInfo::VipLevel); }

std::map<int32_t, std::string> Warn_Err_Tips_Map;
TABLE(InitialTipFromMB, "warn_err_tips") {
    table.FillValues(Warn_Err_Tips_Map);
    for (auto& [number, text] : Warn_Err_Tips_Map) text = CheckNullStr(text);
}

}  // namespace CommonMB

namespace ZelCmn {

const VipRightInfo& GetVipInfo(int32_t vip_level) { return RowOrZero(CommonMB::VipRightInfo_Map, vip_level); }

int32_t GetNextVipBuyBuildQueue(int32_t vip_level) {
    return GetNextVipAddBuildQueue(GetVipInfo(vip_level).BuyBuildQueue);
}

// Relies on the map running from low to high levels. The candidate is set before the test, so the
// last level remains when none allows more. If levels 0 to 3 allow 0, 0, 1 and 2 queues, build_num
// 1 gives level 3; an empty map gives 0.
int32_t GetNextVipAddBuildQueue(int32_t build_num) {
    int32_t candidate = 0;
    for (const auto& [level, rights] : CommonMB::VipRightInfo_Map) {
        candidate = level;
        if (rights.BuyBuildQueue > build_num) break;
    }
    return candidate;
}

// Levels count from 1: with base 100 and growth 20, level 3 gives 140.
uint32_t GetComOfChar(uint32_t lord_level) {
    return CommonMB::CharTemplate_Info.BaseCom + CommonMB::CharTemplate_Info.GrowCom * (lord_level - 1);
}

uint32_t GetAddCom(uint32_t command_skill_level) {
    return ToCount(GetSkillInfoFromMb(kCommandSkill, command_skill_level).Effect);
}

}  // namespace ZelCmn
}  // namespace ostrevan
