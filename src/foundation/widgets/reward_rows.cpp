/*
 * Turns reward entries into rows with an icon, a name and an amount. SetRewards replaces the rows
 * and settles the amount style by the kind of loot, while Add appends a single row with the style
 * as given. Extra entries must therefore be added after SetRewards, which would clear them.
 */
#include "foundation/widgets/reward_rows.h"

#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/reward_names.h"
#include "foundation/widgets/row_list.h"

namespace ostrevan {
namespace {

std::string AmountText(int32_t amount, RewardRows::Amounts amounts) {
    using enum RewardRows::Amounts;
    // Negative amounts leave here whatever the style, so the cast to unsigned below never sees one
    // and a loss gets no "x" or "+" in front.
    if (amount < 0 || amounts == kPlus || amounts == kPlusDiamondsInFull) return ZelCmn::GetSignedNumStr(amount);
    const std::string in_full = std::to_string(amount);
    const std::string short_form = ZelCmn::GetNumStr(static_cast<uint32_t>(amount));
    switch (amounts) {
        case kPlusInFull: return "+" + in_full;
        case kTimesInFull: return "x" + in_full;
        case kTimes: return "x" + short_form;
        case kShort: return short_form;
        default: return in_full;
    }
}

// What a kind of loot asks of the amounts that depend on it.
RewardRows::Amounts AmountsOf(const LootUnit& unit, RewardRows::Amounts amounts) {
    using enum RewardRows::Amounts;
    // 1500 diamonds become kPlusInFull and read "+1500"; other loot keeps the style and takes the
    // signed short form in AmountText.
    if (amounts == kPlusDiamondsInFull && unit.nType1 == LOOT_TYPE::DIAMOND) return kPlusInFull;
    if (amounts != kResourcesShort) return amounts;
    // Relies on the order of LOOT_TYPE: the resources must stay together from FOOD to GOLD.
    return unit.nType1 >= LOOT_TYPE::FOOD && unit.nType1 <= LOOT_TYPE::GOLD ? kShort : kInFull;
}

class RewardItem : public Component {
public:
    void InitialData(const LootUnit& unit, RewardRows::Amounts amounts) {
        Name->SetText(LootName(unit));
        ShowAmount(ZelCmn::GetIconNameFromLootUnit(unit), unit.nNum3, AmountsOf(unit, amounts));
    }

    void ShowAmount(std::string_view icon, int32_t amount, RewardRows::Amounts amounts) {
        Icon->SetSprite(icon);
        Num->Show(amounts != RewardRows::Amounts::kNone);
        // The text is set for kNone too, but the label is hidden then.
        Num->SetText(AmountText(amount, amounts));
    }

private:
    WIDGET(Sprite, Icon);
    WIDGET(Label, Name);
    WIDGET(Label, Num);
};

}  // namespace

COMPONENT(RewardItem);
COMPONENT(RewardRows);

void RewardRows::Add(std::string_view icon, int32_t amount, Amounts amounts) {
    // AmountsOf is not asked here, as there is no loot type: kResourcesShort ends in the default
    // case and gives the full figure. The name label is left alone.
    AddRow(*reward_cells, *reward_item).Get<RewardItem>()->ShowAmount(icon, amount, amounts);
}

void RewardRows::SetRewards(std::span<const LootUnit> rewards, Amounts amounts) {
    FillRows<RewardItem>(*reward_cells, *reward_item, rewards,
                         [amounts](RewardItem& row, const LootUnit& unit) { row.InitialData(unit, amounts); });
}

}  // namespace ostrevan
