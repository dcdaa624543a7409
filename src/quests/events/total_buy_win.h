#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "quests/events/event_detail_wins.h"

namespace ostrevan {

// The next gift for all purchases together.
class TotalBuyWin : public Window<TotalBuyWin> {
public:
    static constexpr auto kPath = PrefabName::TotalBuyWin;

    // Closes again at once when every gift has been earned.
    static void OpenWindow();

private:
    OPERATIONS(BuyGems);
    WIDGET(Label, term_desc);
    WIDGET(GiftPanel, gift);
    WIDGET(ProgressBar, progress_bar);
    WIDGET(Label, progress_label);
    WIDGET(Label, need_label);

    void InitialData();
    void BuyGems();
};

}  // namespace ostrevan
