#include "foundation/widgets/reward_rows.h"

#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/reward_names.h"
#include "foundation/widgets/row_list.h"

namespace ostrevan {
namespace {

std::string AmountText(int32_t amount, RewardRows::Amounts amounts) {
    if (amount < 0 || amounts == RewardRows::Amounts::kPlus || amounts == RewardRows::Amounts::kPlusDiamondsInFull) {
        return ZelCmn::GetSignedNumStr(amount);
    }
    if (amounts == RewardRows::Amounts::kPlusInFull) return "+" + std::to_string(amount);
    if (amounts == RewardRows::Amounts::kTimesInFull) return "x" + std::to_string(amount);
    return "x" + ZelCmn::GetNumStr(static_cast<uint32_t>(amount));
}

class RewardItem : public Component {
public:
    void InitialData(const LootUnit& unit, RewardRows::Amounts amounts) {
        Name->SetText(LootName(unit));
        const bool in_full = amounts == RewardRows::Amounts::kPlusDiamondsInFull && unit.nType1 == LOOT_TYPE::DIAMOND;
        ShowAmount(ZelCmn::GetIconNameFromLootUnit(unit), unit.nNum3,
                   in_full ? RewardRows::Amounts::kPlusInFull : amounts);
    }

    void ShowAmount(std::string_view icon, int32_t amount, RewardRows::Amounts amounts) {
        Icon->SetSprite(icon);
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
    AddRow(*reward_cells, *reward_item).Get<RewardItem>()->ShowAmount(icon, amount, amounts);
}

void RewardRows::SetRewards(std::span<const LootUnit> rewards, Amounts amounts) {
    FillRows<RewardItem>(*reward_cells, *reward_item, rewards,
                         [amounts](RewardItem& row, const LootUnit& unit) { row.InitialData(unit, amounts); });
}

}  // namespace ostrevan
