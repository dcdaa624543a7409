/*
 * Fills the entries of the troop lists and runs the panels that train or summon the chosen troop.
 * RevealPanel copies the troop into now_info through Reveal, then works out the largest number the
 * player can pay for and hands it to the chooser with the price. An order reads the number back
 * with Require and goes to SoldierManager with the ID and level from now_info. The limits and
 * upgrade checks read now_info too, so Reveal has to run before them.
 */
#include "troops/windows/troop_panels.h"

#include <algorithm>
#include <utility>

#include "city/building_manager.h"
#include "foundation/selected_server.h"
#include "foundation/texts.h"
#include "quests/newbie_quest_manager.h"
#include "troops/soldier_manager.h"
#include "troops/windows/upgrade_windows.h"
#include "world/marches/army_detail_info_win.h"

namespace ostrevan {
namespace {

// The guide has a newcomer train a tenth of what he can pay for.
constexpr uint32_t kGuidedParts = 10;

// Serves both barrack upgrade windows, which take the troop through the same InitialData. A window
// that did not open is skipped.
template <class UpgradeWin>
void OpenUpgrade(const SoldierMBInfo& troop) {
    if (auto* window = UpgradeWin::OpenWindow()) window->InitialData(troop);
}

}  // namespace

COMPONENT(SoldierClass);
COMPONENT(TrainSoldierPanel);
COMPONENT(TrainSpecialTroopsPanel);
COMPONENT(SummonTroopPanel);

void SoldierClass::InitialData(const SoldierMBInfo& troop, std::function<void()> on_chosen) {
    // An ID or level of 0 or less leaves the entry as it was, its callback included.
    if (troop.ExcelID <= 0 || troop.Level <= 0) return;
    on_chosen_ = std::move(on_chosen);
    ShowTroop(troop, *soldier_icon, *soldier_name);
    soldier_desc->SetText(ZelCmn::GetSoldierDescFromMb(troop.ExcelID, troop.Level).Desc);
    soldier_num->SetText(OwnedText(troop));
    if (HeldOf(troop) == 0) soldier_num->SetColor(Ink::kMuted);
}

void SoldierClass::Lock(int32_t barrack_level) {
    // OpenTrainSoldierWin checks this flag, so a tap on a locked entry does nothing. Nothing in
    // the class sets it back to true.
    can_train = false;
    lock_icon->Show();
    open_icon->Hide();
    soldier_desc->Hide();
    unlock_label->Show();
    unlock_label->SetText(Text(MB_TEXT::UNLOCK_SOLDIER_NEED_LEVEL, barrack_level));
}

void SoldierClass::OpenTrainSoldierWin() {
    if (can_train) Fire(on_chosen_);
}

void TroopPanel::Reveal(const SoldierMBInfo& troop) {
    // Stored first because ShowOwned reads it. RefreshUI passes now_info itself, so this may be a
    // copy onto itself.
    now_info = troop;
    // The slide starts only for a hidden panel; refreshing an open one changes its figures without
    // moving it.
    if (!IsShown()) {
        Show();
        slide->Restart();
    }
    soldier_name->SetText(troop.Name);
    ShowOwned();
    card->InitialData(troop);
}

void TroopPanel::ShowOwned() { have_soldier_label->SetText(OwnedText(now_info)); }

void TroopPanel::OpenSoldierDetailWin() {
    // The stack names only the kind and level of troop, so its number is 0.
    const ArmyUnit stack{static_cast<uint32_t>(now_info.ExcelID), static_cast<uint32_t>(now_info.Level), 0};
    if (auto* window = ArmyDetailInfoWin::OpenWindow()) window->InitialData(stack);
}

void TrainSoldierPanel::RevealPanel(const SoldierMBInfo& troop) {
    // Must come first: CanUpgrade and GetMaxTrainNum look at now_info, not at the argument.
    Reveal(troop);
    upgrade_btn->SetEnabled(CanUpgrade());
    chooser->OfferOrShowShortage(TroopPrice::OfTraining(troop), GetMaxTrainNum());
    if (auto& guide = NewbieQuestManager::instance(); guide.IsTrainSoldier()) {
        // Comes after the offer, since the part is taken from the maximum set there: 45 affordable
        // troops give 45 / 10 = 4.
        chooser->ChoosePart(kGuidedParts);
        guide.GuideTrainSoldierBtn();
    }
}

void TrainSoldierPanel::RefreshUI() {
    // A hidden panel is left alone, because RevealPanel would bring it back into view.
    if (IsShown()) RevealPanel(now_info);
}

const SoldierMBInfo& TrainSoldierPanel::NextLevel() const {
    return ZelCmn::GetSoldierInfoFromMb(now_info.ExcelID, now_info.Level + 1);
}

uint32_t TrainSoldierPanel::GetMaxTrainNum() const { return MostByResources(TroopPrice::OfTraining(now_info)); }

bool TrainSoldierPanel::ServerAllows(const SoldierMBInfo& next) const {
    const uint32_t top = ZelCmn::GetServerControl(GAME_FEATURE::TROOP_LEVEL).Value;
    // A server value of 0 means no limit. The level is signed and the limit unsigned, so they are
    // compared by value, without conversion.
    return top == 0 || std::cmp_less_equal(next.Level, top);
}

bool TrainSoldierPanel::CanUpgrade() const {
    // An ExcelID of 0 marks that there is no next level. Otherwise the barrack must have reached
    // the level that the next one asks for, and the server must allow it.
    const SoldierMBInfo& next = NextLevel();
    return next.ExcelID != 0 && std::cmp_greater_equal(BuildingManager::BarrackLevel, next.BarrackLevel) &&
           ServerAllows(next);
}

void TrainSoldierPanel::TrainSoldier() {
    // A count of 0 ends here, after the warning, with no order sent and the guide's arrow still in
    // place.
    if (const uint32_t count = chooser->Require(MB_TEXT::TRAIN_NUM_IS_NULL)) {
        SoldierManager::instance().TrainSoldier(now_info.ExcelID, now_info.Level, count);
        NewbieQuestManager::instance().HideUIPromptArrow();
    }
}

void TrainSoldierPanel::InstantTrainSoldier() {
    if (const uint32_t count = chooser->Require(MB_TEXT::TRAIN_NUM_IS_NULL)) {
        SoldierManager::instance().InstantTrainSoldier(now_info.ExcelID, now_info.Level, count);
        NewbieQuestManager::instance().HideUIPromptArrow();
    }
}

void TrainSoldierPanel::UpgradeSoldier() {
    // The next level decides the window, not the present one: the step into a special level is
    // paid for with medals and runes as well.
    if (IsSpecialLevel(NextLevel())) return OpenUpgrade<UpgradeSpecialTroopsWin>(now_info);
    OpenUpgrade<UpgradeSoldierWin>(now_info);
}

void TrainSoldierPanel::CloseTrainSoldierWin() {
    Hide();
    ZelCmn::SendMessage(PrefabName::BarrackWin, "RefreshData");
    NewbieQuestManager::instance().HideUIPromptArrow();
}

uint32_t TrainSpecialTroopsPanel::GetMaxTrainNum() const {
    // Both limits hold at once: resources for 30 troops but medals and runes for 12 give 12. The
    // base class's RevealPanel reaches this through the virtual call.
    return std::min(TrainSoldierPanel::GetMaxTrainNum(), MostByItems(TroopPrice::OfTraining(now_info)));
}

void TrainSpecialTroopsPanel::UpgradeSoldier() { OpenUpgrade<UpgradeSoldierWin>(now_info); }

void SummonTroopPanel::RevealPanel(const SpecialTroopInfo& special, const SoldierMBInfo& troop) {
    // Set before GetMaxSummonNum, which takes its price from here; CheckUpgrade in turn needs the
    // now_info that Reveal stores.
    now_special_troop_info = special;
    Reveal(troop);
    CheckUpgrade();
    chooser->OfferOrShowShortage(TroopPrice::OfSummoning(special), GetMaxSummonNum());
}

uint32_t SummonTroopPanel::GetMaxSummonNum() const {
    // Only medals and runes limit a summoning, not food, wood, ore or gold.
    return MostByItems(TroopPrice::OfSummoning(now_special_troop_info));
}

void SummonTroopPanel::CheckUpgrade() {
    // Levels of the altar's troops lie kSpecialLevelStep apart, so the next one is not simply
    // Level + 1. The button is disabled when the server's value for it is 0.
    const uint32_t next_level = now_info.Level + kSpecialLevelStep;
    upgrade_btn->SetEnabled(ZelCmn::GetSpecialTroopServerControl(now_info.ExcelID, next_level).Value != 0);
}

void SummonTroopPanel::SummonSoldier() {
    if (const uint32_t count = chooser->Require(MB_TEXT::SUMMON_NUM_IS_NULL)) {
        SoldierManager::instance().SummonSpecialTroop(now_info.ExcelID, now_info.Level, count);
    }
}

void SummonTroopPanel::UpgradeSoldier() {
    // The window needs both records: the special one for the price, the other for the level, the
    // portrait and the number owned.
    if (auto* window = UpgradeSpecialTroopWin::OpenWindow()) window->InitialData(now_special_troop_info, now_info);
}

// Only sends the message; unlike CloseTrainSoldierWin, it does not hide the panel itself.
void SummonTroopPanel::CloseSummonSoldierWin() { ZelCmn::SendMessage(PrefabName::StormAltarWin, "InitialData"); }

}  // namespace ostrevan
