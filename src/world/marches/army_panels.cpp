/*
 * Fills the list of armies that are out and the list of wounded from what the managers hold at the
 * moment of the call. SituationPanel rebuilds its rows from scratch, and each row passes through
 * NewRow. TreatPanel keeps handles to its rows, and a change in a row comes back through a
 * callback that adds up the prices again. The treat buttons read the same rows through Chosen, so
 * the price shown and the troops treated have one source.
 */
#include "world/marches/army_panels.h"

#include "alliance_events/crystal/alliance_crystal_manager.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/texts.h"
#include "foundation/widgets/row_list.h"
#include "modes/buried_treasure/bt_manager.h"
#include "tables/lord_tables.h"
#include "tables/troop_prices.h"
#include "troops/soldier_manager.h"
#include "troops/windows/treat_soldier_item.h"
#include "world/defense_manager.h"
#include "world/march_manager.h"
#include "world/marches/march_situation_item.h"

namespace ostrevan {
namespace {

// The overview goes by the lord's place in a team, the deployment window by whether its hunt is on.
bool IsHuntingTreasure(bool overview) {
    constexpr uint32_t kLastTeamStatus = 3;
    constexpr uint32_t kLastHuntStatus = 2;
    const auto& hunt = BTManager::instance().bt_status;
    const uint32_t status =
        overview ? static_cast<uint32_t>(hunt.nStatus4) : static_cast<uint32_t>(hunt.nInstanceStatus9);
    // Zero rules a hunt out, and the two statuses end at different values: a 3 still counts in the
    // overview but not in the deployment window.
    return status != 0 && status <= (overview ? kLastTeamStatus : kLastHuntStatus);
}

}  // namespace

COMPONENT(SituationPanel);
COMPONENT(TreatPanel);

void SituationPanel::InitialData(bool overview) {
    const MarchManager& marches = MarchManager::instance();
    // Treasure, crystal and defense get rows below but are not counted here. With 2 marches, 1
    // stay and 1 siege the overview shows 4 and the deployment window 3, though both list the
    // siege.
    const size_t out = marches.MarchMap.size() + marches.CollectMap.size() + marches.SentAssistMap.size() +
                       (overview ? marches.SiegeMap.size() : 0);
    const auto& rights = ZelCmn::GetVipInfo(static_cast<int32_t>(CommonData::player_online_info.Vip));
    march_label->SetText(Text(MB_TEXT::MARCH_QUEUE, out, rights.MarchNum));

    situation_grid->Clear();
    // The first NewRow hides this again, so it stays only when none of the sources below gives a
    // row.
    no_marches->Show(true);
    if (IsHuntingTreasure(overview)) NewRow().InitialBTData();
    if (AllianceCrystalManager::instance().occupy_cave_id != 0) NewRow().InitialAllianceCrystalData();
    if (!DefenseManager::instance().defense_soldier_map.empty()) NewRow().InitialDefenseData();
    for (const auto& [key, help] : marches.SentAssistMap) NewRow().InitialAssistData(help);
    for (const auto& [lord, siege] : marches.SiegeMap) NewRow().InitialSiegeData(siege);
    for (const auto& [id, stay] : marches.CollectMap) NewRow().InitialCollectData(stay);
    for (const auto& [id, march] : marches.MarchMap) NewRow().InitialMarchData(march);
}

MarchSituationItem& SituationPanel::NewRow() {
    no_marches->Show(false);
    return *AddRow(*situation_grid, *situation_item).Get<MarchSituationItem>();
}

void TreatPanel::InitialData() {
    const StackMap& hurt = SoldierManager::instance().HurtSoldierMap;
    std::vector<ArmyUnit> wounded;
    for (auto each = hurt.rbegin(); each != hurt.rend(); ++each) wounded.push_back(each->second);
    // The old handles go before the new rows come, since Chosen would otherwise count the earlier
    // rows too.
    treat_item_list.clear();
    FillRows<TreatSoldierItem>(*treat_grid, *treat_item, wounded, [this](TreatSoldierItem& row, const ArmyUnit& unit) {
        row.InitialTreatData(unit);
        row.on_change = [this] { RefreshTreaGoldAndDiamond(); };
        treat_item_list.emplace_back(&row);
    });
    no_wounded->Show(wounded.empty());
    // Needed even when nobody is wounded: it brings both prices to zero and turns both buttons
    // off.
    RefreshTreaGoldAndDiamond();
}

std::vector<ArmyUnit> TreatPanel::Chosen() const {
    std::vector<ArmyUnit> chosen;
    for (const auto& row : treat_item_list) {
        if (row->chosen().nNum3 > 0) chosen.push_back(row->chosen());
    }
    return chosen;
}

void TreatPanel::RefreshTreaGoldAndDiamond() {
    const std::vector<ArmyUnit> chosen = Chosen();
    uint64_t gold = 0;
    uint64_t diamonds = 0;
    for (const ArmyUnit& unit : chosen) {
        const auto& troop =
            ZelCmn::GetSoldierInfoFromMb(static_cast<int32_t>(unit.nExcelID1), static_cast<int32_t>(unit.nLevel2));
        // Widened to 64 bits before the product: 100000 soldiers at 50000 gold make 5000000000,
        // more than 32 bits hold.
        gold += uint64_t{unit.nNum3} * static_cast<uint32_t>(troop.TreatGold);
        diamonds += HealingDiamonds(troop, unit.nNum3);
    }
    gold_treat_label->SetText(ZelCmn::GetNumStr(gold));
    diamond_treat_label->SetText(std::to_string(diamonds));
    gold_treat_btn->SetEnabled(!chosen.empty());
    diamond_treat_btn->SetEnabled(!chosen.empty());
}

void TreatPanel::Treat(bool use_diamond) {
    // Chosen returns copies, so the loop does not depend on the rows while the calls run, one for
    // each chosen stack.
    for (const ArmyUnit& unit : Chosen()) {
        SoldierManager::instance().TreatSoldier(unit.nExcelID1, unit.nLevel2, unit.nNum3, use_diamond);
    }
}

}  // namespace ostrevan
