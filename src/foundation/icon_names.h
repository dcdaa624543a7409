#pragma once

#include <cstdint>
#include <string>

#include "records/reward_records.h"
#include "records/shared_types.h"

// The sprite of each thing, so that all windows show the same one. What has no picture is "transparent".
namespace ostrevan::ZelCmn {

inline std::string GetDiamondIconName() { return "diamond_icon"; }
inline std::string GetGoldIconName() { return "goldicon"; }
inline std::string GetFoodIconName() { return "foodicon"; }
inline std::string GetWoodIconName() { return "woodicon"; }
inline std::string GetOreIconName() { return "oreicon"; }
inline std::string GetExpIconName() { return "exp"; }
inline std::string GetHolyGrailIcon() { return "grail"; }
inline std::string GetDragonMedalIcon() { return "dragon_medal"; }
inline std::string GetTransparentPic() { return "transparent"; }
inline std::string GetCrystalMineIcon() { return "crystalmine"; }
inline std::string GetPegasusCityIcon() { return "pegasuscity"; }

inline constexpr uint32_t kPortraitCount = 8;
std::string GetCharIconName(uint32_t model_id);
std::string GetCharSmpIconName(uint32_t model_id);
bool CheckMale(uint32_t head_id);

std::string GetIconFromSoldierID(uint32_t excel_id, uint32_t level);
std::string GetPropertyIconName(uint32_t type);
std::string GetResIconName(RESOURCE_TYPE res_type);
std::string GetBuildingIcon(uint32_t ID);
std::string GetHolyCityIcon(uint32_t type);
std::string GetDarkCityIcon(uint32_t type);

std::string GetIconNameFromLootUnit(const LootUnit& unit);
std::string GetIconNameFromLotteryUnit(const LotteryUnit& unit);
// For the tables that number their rewards 1 diamonds, 2 item, 3 equipment, 4 resource.
std::string GetIconNameByTypeID(uint32_t type, uint32_t excel_id);

}  // namespace ostrevan::ZelCmn
