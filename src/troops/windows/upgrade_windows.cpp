/*
 * Prepares the windows that raise troops to a higher level and sends their orders. InitialData
 * calls ShowStep first, which stores the present and the next level, then prices the step and
 * limits the number to what the player owns and can pay for. The orders take their levels from
 * those stored records, so InitialData must run before them.
 */
#include "troops/windows/upgrade_windows.h"

#include <algorithm>

#include "foundation/common_data.h"
#include "troops/soldier_manager.h"
#include "troops/windows/troop_card.h"

namespace ostrevan {

COMPONENT(UpgradeSoldierWin);
COMPONENT(UpgradeSpecialTroopsWin);
COMPONENT(UpgradeSpecialTroopWin);

void TroopUpgradeWindow::ShowStep(const SoldierMBInfo& troop, int32_t levels) {
    now_soldier_info = troop;
    // The step is 1 in the barrack and kSpecialLevelStep for troops of the storm altar.
    next_soldier_info = ZelCmn::GetSoldierInfoFromMb(troop.ExcelID, troop.Level + levels);
    ShowTroop(now_soldier_info, *from_soldier_icon, *from_soldier_label);
    ShowTroop(next_soldier_info, *to_soldier_icon, *to_soldier_label);
    have_soldier_num->SetText(OwnedText(troop));
}

void BarrackUpgradeWindow::InitialData(const SoldierMBInfo& troop) {
    ShowStep(troop, 1);
    const auto price = TroopPrice::OfUpgrade(troop, next_soldier_info);
    const uint32_t held = HeldOf(troop);
    const uint32_t paid = std::min(GetMaxTrainNum(price), held);
    // With 100 held, resources for 20 and diamonds for 60, `paid` is 20 and the maximum 60: the
    // main button works up to 20, the instant one covers the rest. Where MostAtOnce is 0, the
    // maximum is just `paid`.
    chooser->OfferOrShowShortage(price, std::max(paid, std::min(MostAtOnce(price), held)), paid);
}

// Upgrading at once spends diamonds alone.
uint32_t UpgradeSoldierWin::MostAtOnce(const TroopPrice& price) const {
    const uint32_t diamonds = CommonData::player_online_info.Diamond;
    // A free upgrade has no limit of its own and must not reach the division; the caller still
    // cuts the result to the troops held.
    if (price.diamonds <= 0) return UINT32_MAX;
    // A first estimate: 100 diamonds at 30 each give 3. The cap of 4e9 keeps the cast within 32
    // bits, and the loop then steps down while the actual price exceeds what the player has.
    auto most = static_cast<uint32_t>(std::min(static_cast<float>(diamonds) / price.diamonds, 4e9f));
    while (most > 0 && price.Diamonds(most) > diamonds) --most;
    return most;
}

void BarrackUpgradeWindow::UpgradeSoldier() {
    if (const uint32_t count = chooser->Require(MB_TEXT::UPGRADE_NUM_IS_NULL)) {
        const SoldierMBInfo& troop = now_soldier_info;
        SoldierManager::instance().UpgradeSoldier(troop.ExcelID, troop.Level, troop.Level + 1, count);
    }
}

void UpgradeSoldierWin::InstantUpgradeSoldier() {
    if (const uint32_t count = chooser->Require(MB_TEXT::UPGRADE_NUM_IS_NULL)) {
        SoldierManager::instance().InstantUpgradeSoldier(now_soldier_info.ExcelID, now_soldier_info.Level, count);
    }
}

uint32_t UpgradeSpecialTroopsWin::GetMaxTrainNum(const TroopPrice& price) const {
    // Both kinds of payment are due, so the smaller number counts.
    return std::min(MostByResources(price), MostByItems(price));
}

void UpgradeSpecialTroopWin::InitialData(const SpecialTroopInfo& special, const SoldierMBInfo& troop) {
    ShowStep(troop, kSpecialLevelStep);
    // The price comes from the special records, found by their own ID, while ShowStep looked up
    // the soldier record for display.
    const SpecialTroopInfo& next = ZelCmn::GetSpecialTroopInfoFromMb(special.ID, troop.Level + kSpecialLevelStep);
    const auto price = TroopPrice::OfUpgrade(special, next);
    chooser->OfferOrShowShortage(price, std::min(MostByItems(price), HeldOf(troop)));
}

void UpgradeSpecialTroopWin::UpgradeSoldier() {
    if (const uint32_t count = chooser->Require(MB_TEXT::UPGRADE_NUM_IS_NULL)) {
        const SoldierMBInfo& troop = now_soldier_info;
        SoldierManager::instance().UpgradeSpecialTroop(troop.ExcelID, troop.Level, next_soldier_info.Level, count);
    }
}

}  // namespace ostrevan
