#pragma once

#include <cstdint>

#include "engine/ui/input.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Moves the city to a tapped or typed tile, for an item or its price. The item manager closes it once that is done.
class MoveCityWin : public Window<MoveCityWin> {
public:
    static constexpr auto kPath = PrefabName::MoveCityWin;

    void SetTarget(int32_t x, int32_t y);

private:
    OPERATIONS(MoveCity, BuyUseItem);
    WIDGET(Label, title_label);
    WIDGET(Sprite, item_icon);
    WIDGET(Label, item_name_label);
    WIDGET(Label, item_desc_label);
    WIDGET(Label, have_num_label);
    WIDGET(Label, need_num_label);
    WIDGET(Button, use_btn);
    WIDGET(Button, buy_use_btn);
    WIDGET(Label, price_label);
    WIDGET(Input, xPosCol);
    WIDGET(Input, yPosCol);

    void OnCreated() override { InitialLocateMoveData(); }
    void InitialLocateMoveData();
    void MoveCity() { AskToMove(false); }
    void BuyUseItem() { AskToMove(true); }
    void AskToMove(bool buy_first);
};

}  // namespace ostrevan
