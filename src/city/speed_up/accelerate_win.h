#pragma once

#include <cstdint>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/countdown_label.h"
#include "records/speed_up_records.h"

namespace ostrevan {

// Shortens a running task with an item, or finishes it for diamonds. It closes when the task's time is up.
class AccelerateWin : public Window<AccelerateWin> {
public:
    static constexpr auto kPath = PrefabName::AccelerateWin;

    void InitialData(int64_t end_time, int64_t total_time, uint64_t event_id, TIME_EVENT event_type);
    void AccUseItemRst(uint32_t acc_time);

private:
    OPERATIONS(InstantAcc);

    void InstantAcc();
    std::string Countdown(int32_t left);
    void ListItems();

    WIDGET(CountdownLabel, time_label);
    WIDGET(ProgressBar, time_slider);
    WIDGET(Button, instant_btn);
    WIDGET(ScrollView, acc_grid);
    WIDGET(Template, acc_item);

    int64_t now_end_time = 0;
    int64_t now_total_time = 0;
    uint64_t now_event_id = 0;
    TIME_EVENT now_event_type{};
};

}  // namespace ostrevan
