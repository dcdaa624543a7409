#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/widgets.h"

namespace ostrevan {

// The row Items/UsableItem: an item to use or, when none is held, to buy and use.
class UsableItem : public Component {
public:
    void InitialData(uint32_t excel_id, const std::function<void(bool buy_first)>& use);

private:
    WIDGET(Sprite, item_icon);
    WIDGET(Label, title_label);
    WIDGET(Label, desc_label);
    WIDGET(Button, use_btn);
    WIDGET(Button, buy_use_btn);
    WIDGET(Label, have_label);
    WIDGET(Object, diamond_obj);
    WIDGET(Label, price_label);
};

}  // namespace ostrevan
