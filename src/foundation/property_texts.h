#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ostrevan {

struct EquipInfo;
struct SoldierMBInfo;

struct PropertyIconInfo {
    std::string icon_name;
    std::string title;
    uint32_t num = 0;  // percent
};

namespace ZelCmn {

// The properties that a piece of equipment raises, from attack to accuracy.
std::vector<PropertyIconInfo> GetEquipValidProperty(const EquipInfo& equip_info);

// The line that names a troop's talent: the last of its bonuses, if it has any.
std::string GetSoldierTalentStr(const SoldierMBInfo& soldier);

}  // namespace ZelCmn
}  // namespace ostrevan
