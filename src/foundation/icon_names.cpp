/*
 * Chooses the picture name for characters, soldiers, properties, resources, buildings, cities and
 * rewards. Some names are built from an id; the others are looked up by IconOf, which falls back
 * on the transparent picture. Rewards given by type and id are first made into a LootUnit, so they
 * follow the same choice as other loot.
 */
#include "foundation/icon_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "tables/item_tables.h"
#include "tables/reward_text.h"

namespace ostrevan::ZelCmn {
namespace {

// An entry whose icon is empty is passed over, so a table row without a picture also ends in the
// transparent one.
template <class Key>
std::string IconOf(Key key, std::initializer_list<std::pair<Key, std::string>> icons) {
    for (const auto& [candidate, icon] : icons) {
        if (candidate == key && !icon.empty()) return icon;
    }
    return GetTransparentPic();
}

}  // namespace

// Id 0 is raised to 1 and shows "junzhu1"; other ids are not checked.
std::string GetCharIconName(uint32_t model_id) { return fmt::format("junzhu{}", std::max(model_id, 1u)); }

std::string GetCharSmpIconName(uint32_t model_id) { return GetCharIconName(model_id); }

// Every id but 2, 4 and 6 counts as male, 0 included.
bool CheckMale(uint32_t head_id) { return head_id != 2 && head_id != 4 && head_id != 6; }

std::string GetIconFromSoldierID(uint32_t excel_id, uint32_t level) {
    return fmt::format("soldier{}_{}", excel_id, level);
}

std::string GetPropertyIconName(uint32_t type) {
    using enum PropertyType;
    // The raw number is cast unchecked, which does no harm here: a value outside the list matches
    // no entry.
    return IconOf(static_cast<PropertyType>(type), {{ATK, "atk_icon"},
                                                    {DEF, "def_icon"},
                                                    {CRIT, "crit_icon"},
                                                    {RESIST, "resist_icon"},
                                                    {AVOID, "avoid_icon"},
                                                    {ACCURATE, "accurate_icon"}});
}

std::string GetResIconName(RESOURCE_TYPE res_type) {
    using enum RESOURCE_TYPE;
    return IconOf(
        res_type,
        {{FOOD, GetFoodIconName()}, {WOOD, GetWoodIconName()}, {ORE, GetOreIconName()}, {GOLD, GetGoldIconName()}});
}

std::string GetBuildingIcon(uint32_t ID) {
    // Ids without an entry, such as 5, get the transparent picture.
    return IconOf(ID, {{1, "castle"},
                       {2, "university"},
                       {3, "warehouse"},
                       {4, "barrack"},
                       {6, "workshop"},
                       {7, "market"},
                       {8, "citywall"},
                       {100, "farm"},
                       {101, "sawmill"},
                       {102, "smelter"},
                       {200, "mint"}});
}

std::string GetHolyCityIcon(uint32_t type) { return fmt::format("holycity{}", type); }

std::string GetDarkCityIcon(uint32_t type) { return fmt::format("darkcity{}", type); }

std::string GetIconNameFromLootUnit(const LootUnit& unit) {
    using enum LOOT_TYPE;
    // The cast relies on the loot types up to GOLD having the same numbers as RESOURCE_TYPE, so
    // the two enums must change together.
    if (unit.nType1 <= GOLD) return GetResIconName(static_cast<RESOURCE_TYPE>(unit.nType1));
    // The whole list is built before the search. nExtData2 is therefore looked up both as an item
    // and as equipment whatever the type is, and both lookups have to accept ids that are not
    // theirs.
    return IconOf(unit.nType1, {{DIAMOND, GetDiamondIconName()},
                                {ITEM, GetItemInfo(unit.nExtData2).IconName},
                                {EXP, GetExpIconName()},
                                {EQUIP, GetEquipDesc(unit.nExtData2).IconName},
                                {CHAMPION_SCORE, "champion_score"},
                                {GRAIL, GetHolyGrailIcon()},
                                {DRAGON_MEDAL, GetDragonMedalIcon()},
                                {SUMMON_MEDAL, GetDragonMedalIcon()},
                                {DARK_MEDAL, "darkmedal"},
                                {PROSPERITY, "prosperity_icon"}});
}

std::string GetIconNameFromLotteryUnit(const LotteryUnit& unit) {
    // Here too both lookups run for each award, and an award of another type gets the transparent
    // picture.
    return IconOf(unit.nAwardType2, {{LOTTERY_AWARD_TYPE::ITEM, GetItemInfo(unit.nAwardID3).IconName},
                                     {LOTTERY_AWARD_TYPE::EQUIP, GetEquipDesc(unit.nAwardID3).IconName}});
}

std::string GetIconNameByTypeID(uint32_t type, uint32_t excel_id) {
    // The last argument does not affect the result, since the icon is chosen from nType1 and
    // nExtData2 alone.
    return GetIconNameFromLootUnit(LootByTypeID(type, excel_id, 1));
}

}  // namespace ostrevan::ZelCmn
