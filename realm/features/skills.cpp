// The lord's skills.

#include <algorithm>

#include "realm/core/feature.h"
#include "records/skill_records.h"
#include "tables/item_tables.h"
#include "tables/skill_tables.h"

namespace ostrevan::realm {
namespace {

// The command skill is kept in a reset, so a lord who has nothing else is refused before he pays.
bool HasSkillToForget(const Stock<uint32_t>& skills) {
    return std::ranges::any_of(skills, [](const auto& skill) { return skill.first != kCommandSkill; });
}

SkillList GetSkills(Lord& lord, const CTS_GAMECMD_GET_SKILL_T&) {
    SkillList reply;
    for (const auto& [skill, level] : lord.skills) reply.units.push_back({skill, level});
    return reply;
}

SkillUpgradeReply Learn(Lord& lord, const CTS_GAMECMD_UPGRADE_SKILL_T& request) {
    using enum STC_GAMECMD_UPGRADE_SKILL_T::enum_rst;
    // Asks for the row one level above the learned one; an ExcelID of 0 means that there is none.
    const SkillInfo& next = ZelCmn::GetSkillInfoFromMb(request.nExcelID3, lord.skills.Count(request.nExcelID3) + 1);
    if (next.ExcelID == 0) return Refuse(RST_SKILL_TOP);
    if (lord.level < next.CharLevel) return Refuse(RST_CHAR_LEVEL_LOW);

    SkillUpgradeReply reply{{.nExcelID2 = next.ExcelID, .nLevel3 = next.SkillLevel}};
    if (request.bUseDiamond4) {
        // The items he has are used, and those he lacks bought at the shop's price.
        const uint32_t owned = std::min(lord.items.Count(next.ItemID), next.ItemNum);
        // With 5 needed, 3 owned and a shop price of 10, he pays 20 diamonds and gives his 3
        // items. With all 5 in his bag the price is 0.
        const uint32_t price = (next.ItemNum - owned) * ZelCmn::GetShopInfo(next.ItemID).Price;
        // Paid before the items are taken, so that a refusal leaves his bag as it was.
        if (!lord.Pay({.diamonds = price})) return Refuse(RST_LACK_DIAMOND);
        if (owned > 0) {
            lord.TakeItem(next.ItemID, owned, Notice::kSilent);
            reply.units.push_back({next.ItemID, owned});
        }
        reply.head.bUseDiamond4 = true;
        reply.head.nDiamond5 = price;
    } else {
        if (!lord.TakeItem(next.ItemID, next.ItemNum, Notice::kSilent)) return Refuse(RST_LACK_ITEM);
        reply.units.push_back({next.ItemID, next.ItemNum});
    }
    lord.skills.Set(next.ExcelID, next.SkillLevel);
    return reply;
}

// Gives back the items of every level that he forgets. With nothing to forget the price would buy nothing.
SkillResetReply Reset(Lord& lord, const CTS_GAMECMD_RESET_SKILL_T&) {
    using enum STC_GAMECMD_RESET_SKILL_T::enum_rst;
    if (!HasSkillToForget(lord.skills)) return Refuse(RST_NOTHING_TO_FORGET);
    // The refund, counted in full, and all of it room in the bag before anything is paid.
    std::map<uint32_t, uint64_t> refund;
    for (const auto& [skill, learned] : lord.skills) {
        if (skill == kCommandSkill) continue;
        for (uint32_t level = 1; level <= learned; ++level) {
            const SkillInfo& row = ZelCmn::GetSkillInfoFromMb(skill, level);
            // Skills and levels that need the same item are added together: levels costing 2, 4
            // and 6 give back 12. Rows that cost no items leave no entry, so the reply lists none
            // with a count of 0.
            if (row.ItemNum > 0) refund[row.ItemID] += row.ItemNum;
        }
    }
    for (const auto& [item, count] : refund) {
        if (!lord.HasRoomFor(item, count)) return Refuse(ADD_ITEM_FAIL);
    }
    // Comes after the checks and before the first change, so each refusal leaves skills, items and
    // diamonds alone.
    if (!lord.Pay({.diamonds = CommonMB::ResetSkillDiamond})) return Refuse(DIAMOND_NOT_ENOUGH);
    // Loops over a copy, because Set changes the stock that is being read.
    for (const auto& [skill, learned] : Stock(lord.skills)) {
        if (skill != kCommandSkill) lord.skills.Set(skill, 0);
    }
    SkillResetReply reply{{.nDiamond2 = CommonMB::ResetSkillDiamond}};
    for (const auto& [item, count] : refund) {
        // The count was put to HasRoomFor at its full width before it is narrowed here.
        lord.GrantItem(item, static_cast<uint32_t>(count), Notice::kSilent);
        reply.units.push_back({item, static_cast<uint32_t>(count)});
    }
    return reply;
}

const Feature kSkills("skills", {GetSkills, Learn, Reset});

}  // namespace
}  // namespace ostrevan::realm
