/*
 * Converts between army blocks, a placement keyed by position and its stored text, and checks a
 * placement against the troops on hand. AvailableTroops builds the stock and FitToTroops deals it
 * out. Nothing here keeps state between calls; the roster comes from SoldierManager and the troop
 * table from ZelCmn.
 */
#include "world/deploy/placement.h"

#include <fmt/format.h>

#include <algorithm>

#include "tables/reward_text.h"
#include "tables/troop_tables.h"
#include "troops/soldier_manager.h"

namespace ostrevan {

Selection SelectionOf(std::span<const ArmyDeploy> army) {
    Selection placement;
    for (const ArmyDeploy& block : army) {
        // Both bounds are needed: a column past the edge would otherwise spill into the next row's
        // positions.
        if (block.nRow1 >= kArmyPositions / kArmyColumns || block.nCol2 >= kArmyColumns) continue;
        placement[static_cast<int32_t>(block.nRow1 * kArmyColumns + block.nCol2)] = StackOf(block);
    }
    return placement;
}

StackMap AvailableTroops(std::span<const ArmyDeploy> stationed) {
    StackMap troops = SoldierManager::instance().SoldierMap;
    for (const ArmyDeploy& block : stationed) AddToStacks(troops, StackOf(block));
    return troops;
}

bool FitToTroops(Selection& placement, StackMap available) {
    bool cut = false;
    for (auto& [position, stack] : placement) {
        const auto found = available.find(StackKey(stack));
        // With 100 of a stack left and two positions asking for 70 each, the first keeps 70, the
        // second gets 30, and the result is true.
        const uint32_t left = found == available.end() ? 0 : found->second.nNum3;
        cut = cut || left < stack.nNum3 || left == 0;
        stack.nNum3 = std::min(stack.nNum3, left);
        TakeFromStacks(available, stack);
    }
    return cut;
}

uint64_t LoadOf(std::span<const ArmyDeploy> army) {
    uint64_t load = 0;
    for (const ArmyDeploy& block : army) {
        const SoldierMBInfo& troop =
            ZelCmn::GetSoldierInfoFromMb(static_cast<int32_t>(block.nExcelID3), static_cast<int32_t>(block.nLevel4));
        // Widened before multiplying, so a large stack cannot wrap at 32 bits; a negative Traffic
        // counts as 0.
        load += uint64_t{block.nNum5} * static_cast<uint32_t>(std::max(troop.Traffic, 0));
    }
    return load;
}

std::string FormationText(const Selection& placement) {
    std::string text;
    for (const auto& [position, stack] : placement) {
        if (!text.empty()) text += ':';
        text += fmt::format("{}*{}*{}*{}", position, stack.nExcelID1, stack.nLevel2, stack.nNum3);
    }
    return text;
}

Selection ParseFormation(std::string_view text) {
    constexpr size_t kFields = 4;
    Selection placement;
    for (const std::string_view entry : SplitCell(text, ':')) {
        const auto groups = ParseNumberGroups(entry, kFields);
        // One bad entry discards everything parsed so far.
        if (groups.size() != 1 || groups[0][0] >= kArmyPositions) return {};
        const std::vector<uint32_t>& fields = groups[0];
        placement[static_cast<int32_t>(fields[0])] = {fields[1], fields[2], fields[3]};
    }
    return placement;
}

}  // namespace ostrevan
