#pragma once

#include <span>

#include "engine/ui/widgets.h"
#include "records/reward_records.h"

namespace ostrevan {

// The entries of a reward. "Shared/RewardTiles" shows icons with their amounts side by side; "Shared/RewardList" shows
// a line with the name for each.
class RewardRows : public Component {
public:
    // How 1500 reads: "x1.5K", "x1500", "+1.5K", "+1500", "1.5K" or "1500"; kPlusDiamondsInFull gives "+1500" for
    // diamonds and "+1.5K" for the rest, kResourcesShort "1.5K" for food, wood, ore and gold and "1500" for the rest.
    // kNone shows no amount, for a choice of which one falls.
    enum class Amounts {
        kTimes,
        kTimesInFull,
        kPlus,
        kPlusInFull,
        kPlusDiamondsInFull,
        kShort,
        kInFull,
        kResourcesShort,
        kNone
    };

    void SetRewards(std::span<const LootUnit> rewards, Amounts amounts = Amounts::kTimes);
    // One more entry, for what is not loot.
    void Add(std::string_view icon, int32_t amount, Amounts amounts);

private:
    WIDGET(Widget, reward_cells);
    WIDGET(Template, reward_item);
};

}  // namespace ostrevan
