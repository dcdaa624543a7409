#pragma once

#include <cstdint>
#include <span>

// What lords own when they enter the realm.
namespace ostrevan::realm {

class Lord;

struct SeededLord {
    const char* name;
    uint32_t portrait;
    uint32_t castle_level;
    uint32_t reach;        // how far from the heartland the city may lie
    const char* alliance;  // or null; its first lord is the chief, its second the vice-chief
};

std::span<const SeededLord> SeededLords();

// Gives the level, buildings, technologies, troops and stores that go with a castle level.
void Develop(Lord& lord, uint32_t castle_level);

void StartAsNewcomer(Lord& lord);
void StartAsVeteran(Lord& lord);

}  // namespace ostrevan::realm
