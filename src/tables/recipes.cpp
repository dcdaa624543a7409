/*
 * Brings rows of three workshop tables into one Recipe, from which SecondsFor computes the time of
 * a batch.
 */
#include "tables/recipes.h"

#include <algorithm>

#include "tables/reward_text.h"

namespace ostrevan {

Recipe Recipe::Of(const WorkShopItem& row) { return {.gold = row.Gold, .medals = row.Medal, .seconds = row.MakeTime}; }

Recipe Recipe::Of(const WorkShopCrystalItem& row, uint32_t workshop_level) {
    return {.materials = {{row.CrystalID, row.CrystalNum}},
            .seconds = row.MakeTime,
            .speed_bonus = ZelCmn::GetWorkshopInfo(workshop_level).Acc};
}

Recipe Recipe::Of(const EquipMakeInfo& row, uint32_t workshop_level) {
    Recipe recipe{
        .gold = row.Gold, .seconds = row.MakeTime, .speed_bonus = ZelCmn::GetWorkshopInfo(workshop_level).Acc};
    for (const auto& pair : ParseNumberGroups(row.ItemStr, 2)) {
        // Medals are listed among the items but kept apart from the materials. A second medal pair
        // would replace the first, not add to it.
        if (pair[0] == ItemExcelID::MEDAL) {
            recipe.medals = pair[1];
        } else {
            recipe.materials.push_back({pair[0], pair[1]});
        }
    }
    return recipe;
}

int32_t Recipe::SecondsFor(uint32_t count) const {
    constexpr float kLongest = 1e9f;
    // Three products of 600 seconds with a bonus of 0.5 take 1800 / 1.5 = 1200 seconds. A negative
    // bonus counts as 0, so the divisor is at least 1.
    const float total = static_cast<float>(seconds) * static_cast<float>(count) / (std::max(speed_bonus, 0.f) + 1);
    // Clamped before the cast, since converting a float beyond the int32_t range is undefined.
    return static_cast<int32_t>(std::clamp(total, 0.f, kLongest));
}

}  // namespace ostrevan
