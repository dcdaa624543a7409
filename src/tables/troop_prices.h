#pragma once

#include <cstdint>

#include "records/reward_records.h"
#include "tables/rule_tables.h"
#include "tables/troop_tables.h"

namespace ostrevan {

// From one level of the storm altar to the next.
inline constexpr uint32_t kSpecialLevelStep = 5;

// What it takes to train, upgrade or summon one troop.
struct TroopPrice {
    int32_t Food = 0;
    int32_t Wood = 0;
    int32_t Ore = 0;
    int32_t Gold = 0;
    int32_t seconds = 0;
    float diamonds = 0;  // in place of the resources and the time
    float develop_points = 0;
    ItemUnit medals;
    ItemUnit runes;

    static TroopPrice OfTraining(const SoldierMBInfo& troop);
    static TroopPrice OfUpgrade(const SoldierMBInfo& from, const SoldierMBInfo& to);
    static TroopPrice OfSummoning(const SpecialTroopInfo& troop);
    static TroopPrice OfUpgrade(const SpecialTroopInfo& from, const SpecialTroopInfo& to);

    // For a batch of `count`.
    uint32_t Seconds(uint32_t count, uint32_t barrack_level) const;
    uint32_t Diamonds(uint32_t count) const;
    uint32_t DevelopPoints(uint32_t count) const;
};

// Whether the level costs medals and runes besides resources.
bool IsSpecialLevel(const SoldierMBInfo& troop);

// The highest level that a barrack lists, given the server's control of it.
uint32_t TopBarrackTroopLevel(const ServerControl& control);

uint32_t HealingDiamonds(const SoldierMBInfo& troop, uint32_t count);

}  // namespace ostrevan
