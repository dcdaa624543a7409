#pragma once

#include <cstdint>

#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Every queue is busy: offers another queue, or the refused build for diamonds.
class LackBuildQueueWin : public Window<LackBuildQueueWin> {
public:
    static constexpr auto kPath = PrefabName::LackBuildQueueWin;
    void InitialData(uint32_t excel_id, uint32_t level, uint32_t auto_id);

private:
    OPERATIONS(BuyBuildQueue, InstantBuild);

    void BuyBuildQueue();
    void InstantBuild();

    uint32_t now_excel_id = 0;
    uint32_t now_auto_id = 0;

    WIDGET(Label, pop_text);
    WIDGET(Widget, buy_queue_cost);
    WIDGET(Label, buy_queue_price);
    WIDGET(Label, instant_build_price);
};

}  // namespace ostrevan
