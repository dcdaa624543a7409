#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "records/game_msg.h"

namespace ostrevan {

// Spends a special item, or diamonds in its place, on new tries or on more command. The reply closes it.
class UseItemWin : public Window<UseItemWin> {
public:
    static constexpr auto kPath = PrefabName::UseItemWin;

    void InitialBTData();
    void InitialVPData();
    void InitialWCData();
    void InitialComData();

private:
    OPERATIONS(UseItem, BuyUseItem);
    WIDGET(Label, title_label);
    WIDGET(Sprite, item_icon);
    WIDGET(Label, item_name_label);
    WIDGET(Label, item_desc_label);
    WIDGET(Label, have_num_label);
    WIDGET(Label, need_num_label);
    WIDGET(Button, use_btn);
    WIDGET(Button, buy_use_btn);
    WIDGET(Label, diamond_num_label);

    void OfferReset(std::string_view title, uint32_t item_id, GAME_MSG command);
    void Offer(std::string_view title, uint32_t item_id, uint32_t needed);
    void UseItem();
    void BuyUseItem();

    uint64_t item_price = 0;  // of the items that are missing
    std::function<void(bool buy_use)> use_;
};

}  // namespace ostrevan
