#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/widgets/countdown_label.h"

// What the war's windows have in common.
namespace ostrevan {

// Having no alliance does not make what nobody holds one's own.
bool IsOwnAlliance(uint64_t alliance);
std::string CastleKindText(bool is_main);
const char* CastleSprite(bool is_main);
std::string ProductionText(uint32_t area_class, bool is_main);
// Closes all that the war has put in front of the world map, and centres that on the tile.
void LocateFromWar(uint32_t x, uint32_t y);

// Makes countdowns that ask the server again at their end, but give up on one that keeps naming a time that is past.
class Renewal {
public:
    // It must not outlive this object.
    Countdown Until(int64_t end, std::function<void()> ask);

private:
    int32_t asked_ = 0;  // since the last time that lay ahead
};

}  // namespace ostrevan
