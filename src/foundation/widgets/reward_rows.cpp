#include "foundation/widgets/reward_rows.h"

#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/reward_names.h"
#include "foundation/widgets/row_list.h"

namespace ostrevan {
namespace {

class RewardItem : public Component {
public:
    void InitialData(const LootUnit& unit) {
        Icon->SetSprite(ZelCmn::GetIconNameFromLootUnit(unit));
        Name->SetText(LootName(unit));
        Num->SetText(unit.nNum3 < 0 ? ZelCmn::GetSignedNumStr(unit.nNum3)
                                    : "x" + ZelCmn::GetNumStr(static_cast<uint32_t>(unit.nNum3)));
    }

private:
    WIDGET(Sprite, Icon);
    WIDGET(Label, Name);
    WIDGET(Label, Num);
};

}  // namespace

COMPONENT(RewardItem);
COMPONENT(RewardRows);

void RewardRows::SetRewards(std::span<const LootUnit> rewards) {
    FillRows<RewardItem>(*reward_cells, *reward_item, rewards);
}

}  // namespace ostrevan
