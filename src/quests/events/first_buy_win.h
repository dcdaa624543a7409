/*
 * Declares the window for the first-purchase gift, which reuses GiftPanel for the diamonds and
 * items.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "quests/events/event_detail_wins.h"

namespace ostrevan {

// The gift for a first purchase.
class FirstBuyWin : public Window<FirstBuyWin> {
public:
    static constexpr auto kPath = PrefabName::FirstBuyWin;

    // Hides the base's version and returns nothing, as the window fills itself.
    static void OpenWindow();

private:
    OPERATIONS(BuyGems);
    WIDGET(Label, desc_label);
    WIDGET(GiftPanel, gift);

    void InitialData();
    void BuyGems();
};

}  // namespace ostrevan
