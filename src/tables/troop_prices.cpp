/*
 * Works out what troops cost from their table rows. A price is the difference between two rows,
 * and training or summoning is an upgrade from a row of zeros. The batch methods multiply a price
 * for one troop by a count and turn the result into a whole number through Whole().
 */
#include "tables/troop_prices.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tables/city_tables.h"

namespace ostrevan {
namespace {

constexpr uint32_t kDefaultTopLevel = 4;

// Zero, negative amounts and NaN give 0. The cap comes before the cast because converting a float
// that does not fit is undefined; it is compared as a double, which holds the int32_t maximum
// exactly.
uint32_t Whole(float amount) {
    return amount > 0 ? static_cast<uint32_t>(std::min<double>(amount, std::numeric_limits<int32_t>::max())) : 0;
}

// A decrease counts as 0 instead of wrapping round: from 5 to 3 gives 3 - 3.
uint32_t Increase(uint32_t from, uint32_t to) { return to - std::min(from, to); }

}  // namespace

TroopPrice TroopPrice::OfTraining(const SoldierMBInfo& troop) { return OfUpgrade(SoldierMBInfo{}, troop); }

TroopPrice TroopPrice::OfUpgrade(const SoldierMBInfo& from, const SoldierMBInfo& to) {
    // A target without an instant price gets 0 diamonds, not a negative difference. Medals and
    // runes take the target's item IDs, whatever the items of `from` were.
    return {
        .Food = to.Food - from.Food,
        .Wood = to.Wood - from.Wood,
        .Ore = to.Ore - from.Ore,
        .Gold = to.Gold - from.Gold,
        .seconds = to.TrainTime - from.TrainTime,
        .diamonds = to.InstantTrainDiamond > 0 ? to.InstantTrainDiamond - from.InstantTrainDiamond : 0,
        .develop_points = to.DevelopPoint - from.DevelopPoint,
        .medals = {to.MedalExcelID, Increase(from.MedalNum, to.MedalNum)},
        .runes = {to.RuneExcelID, Increase(from.RuneNum, to.RuneNum)},
    };
}

TroopPrice TroopPrice::OfSummoning(const SpecialTroopInfo& troop) { return OfUpgrade(SpecialTroopInfo{}, troop); }

TroopPrice TroopPrice::OfUpgrade(const SpecialTroopInfo& from, const SpecialTroopInfo& to) {
    // Medals are charged by difference, but runes at the target's full number.
    return {.medals = {ItemExcelID::MEDAL, Increase(from.Medal, to.Medal)}, .runes = {to.RuneID, to.RuneNum}};
}

uint32_t TroopPrice::Seconds(uint32_t count, uint32_t barrack_level) const {
    // With a TrainAcc of 0.25, 100 seconds become 80 each. The fraction is kept until the whole
    // batch is rounded up once.
    const float each = static_cast<float>(seconds) / (ZelCmn::GetBarrackInfo(barrack_level).TrainAcc + 1);
    return Whole(std::ceil(each * static_cast<float>(count)));
}

uint32_t TroopPrice::Diamonds(uint32_t count) const { return Whole(std::ceil(diamonds * static_cast<float>(count))); }

// Fractions are dropped here, where Diamonds() rounds up: four troops at 0.3 give 1 point but cost
// 2 diamonds.
uint32_t TroopPrice::DevelopPoints(uint32_t count) const { return Whole(develop_points * static_cast<float>(count)); }

bool IsSpecialLevel(const SoldierMBInfo& troop) { return troop.MedalExcelID != 0 && troop.RuneExcelID != 0; }

uint32_t TopBarrackTroopLevel(const ServerControl& control) {
    return control.Value != 0 ? control.Value : kDefaultTopLevel;
}

uint32_t HealingDiamonds(const SoldierMBInfo& troop, uint32_t count) {
    return Whole(std::ceil(troop.TreatDiamond * static_cast<float>(count)));
}

}  // namespace ostrevan
