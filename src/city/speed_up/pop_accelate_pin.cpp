/*
 * Prices four fixed lengths and the whole remaining time of one countdown, then passes the chosen
 * seconds to processAccelDelegate. SetAccel supplies the end and the cost unit that the prices and
 * the choice rely on.
 */
#include "city/speed_up/pop_accelate_pin.h"

#include <fmt/format.h>

#include <utility>

#include "tables/server_tables.h"

namespace ostrevan {
namespace {

constexpr int32_t kMinute = 60;
constexpr int32_t kHour = 60 * kMinute;
constexpr int32_t kDefaultCurrency = 0;

}  // namespace

COMPONENT(PopAccelatePin);

void PopAccelatePin::SetAccel(int64_t endTimeSecs) {
    AccelEndTimeSecs = endTimeSecs;
    // Set before any price is worked out. PriceOf divides by it, so a table value of 0 or less
    // leaves the unit as it was.
    if (const int32_t unit = ZelCmn::GetCmnDefNum(CMN_DEF::MARKET_RESET_TIME); unit > 0) AccelCostUnit = unit;
    price_10min->SetNumber(PriceOf(10 * kMinute));
    price_1hour->SetNumber(PriceOf(kHour));
    price_2hours->SetNumber(PriceOf(2 * kHour));
    price_4hours->SetNumber(PriceOf(4 * kHour));
    RestTime->Start({.end = endTimeSecs, .text = [this](int32_t left) { return TimeCountdown(left); }});
}

void PopAccelatePin::clickBtnAccelDelegate() {
    // Emptied before the call, so a second tap reports nothing and just closes the window.
    const ProcessAccelDelegate report = std::exchange(processAccelDelegate, nullptr);
    if (!report) return DismissPanel();
    report(kDefaultCurrency, ChosenSeconds());
}

std::string PopAccelatePin::TimeCountdown(int32_t left) {
    if (left < 1) DismissPanel();
    now_price->SetNumber(PriceOf(left));
    return fmt::format("{:02}:{:02}:{:02}", left / kHour, left % kHour / kMinute, left % kMinute);
}

int32_t PopAccelatePin::ChosenSeconds() {
    if (chk10min->checked()) return 10 * kMinute;
    if (chk1hours->checked()) return kHour;
    if (chk2hours->checked()) return 2 * kHour;
    if (chk4hours->checked()) return 4 * kHour;
    // With no box ticked the choice is all the time that is left, measured at the tap.
    return SecondsUntil(AccelEndTimeSecs);
}

int32_t PopAccelatePin::PriceOf(int32_t seconds) const {
    // Rounds up, so a part of a unit costs a whole one: with a unit of 50, 600 seconds cost 12 and
    // 601 cost 13.
    return seconds / AccelCostUnit + (seconds % AccelCostUnit != 0);
}

}  // namespace ostrevan
