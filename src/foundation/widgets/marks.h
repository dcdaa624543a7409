#pragma once

#include <cstdint>

#include "engine/ui/sprite.h"

namespace ostrevan::ZelCmn {

// A tick for a requirement that is met, else a cross.
void ShowIsOkIcon(Sprite& icon, bool IsOk);

// Fills a <row> with a half star for each step of the quality.
void ShowEquipStar(Widget& star_obj, int32_t quality);
void ShowCrystalStar(Widget& star_obj, int32_t quality);

}  // namespace ostrevan::ZelCmn
