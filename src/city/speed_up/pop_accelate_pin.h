#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/toggle.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/widgets/countdown_label.h"

namespace ostrevan {

// Offers fixed lengths of time to take off one countdown, each at its price, and reports the choice to a callback.
// It closes when the countdown ends.
class PopAccelatePin : public Window<PopAccelatePin> {
public:
    static constexpr auto kPath = "PopWindow/PopAccelatePin";

    using ProcessAccelDelegate = std::function<void(int32_t money_type, int32_t nTime)>;

    void SetAccel(int64_t endTimeSecs);
    void Depth(float depth) { object().position.z = depth; }
    void NewbieDoArmyAccel() { clickBtnAccelDelegate(); }

    // Called at most once.
    ProcessAccelDelegate processAccelDelegate;

private:
    OPERATIONS(clickBtnAccelDelegate, NewbieDoArmyAccel);

    void clickBtnAccelDelegate();
    std::string TimeCountdown(int32_t left);
    int32_t ChosenSeconds();
    int32_t PriceOf(int32_t seconds) const;

    WIDGET(CountdownLabel, RestTime);
    WIDGET(Toggle, chk10min);
    WIDGET(Toggle, chk1hours);
    WIDGET(Toggle, chk2hours);
    WIDGET(Toggle, chk4hours);
    WIDGET(Label, now_price);
    WIDGET(Label, price_10min);
    WIDGET(Label, price_1hour);
    WIDGET(Label, price_2hours);
    WIDGET(Label, price_4hours);

    int64_t AccelEndTimeSecs = 0;
    int32_t AccelCostUnit = 50;  // seconds that one diamond buys
};

}  // namespace ostrevan
