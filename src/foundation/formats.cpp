/*
 * Turns numbers and durations into the short texts that the player reads. Counts go through
 * InUnitsOf, which picks the number of decimals by size, and FixedPoint and CutZeros do its
 * rounding and trimming. The time formats split their seconds with Duration and differ in which
 * parts they show, the fuller ones falling back on GetSmpTimeStrFromSec.
 */
#include "foundation/formats.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "foundation/texts.h"

namespace ostrevan {
namespace {

constexpr uint32_t kThousand = 1000;
constexpr uint32_t kMillion = 1000 * kThousand;

// Rounds to a float's seven significant digits first and then half away from zero, so that 1.005 reads "1.01"
// although the nearest float is a little less.
std::string FixedPoint(float number, int decimals) {
    if (!std::isfinite(number)) return fmt::to_string(number);
    const double scale = std::pow(10.0, decimals);
    // For 1.005 and two decimals this prints 1.005000e+02, which is read back as 100.5, rounded to
    // 101 and divided to 1.01.
    const std::string digits = fmt::format("{:.6e}", number * scale);
    double scaled = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), scaled);
    const double rounded = std::round(scaled);
    // The test also catches negative zero, so -0.001 reads "0.00" without a minus sign.
    return fmt::format("{:.{}f}", rounded == 0 ? 0 : rounded / scale, decimals);
}

// Stops at the decimal point even if more zeros are allowed, so whole digits survive: "100.00"
// with 3 becomes "100". With 1, "2.00" becomes "2.0".
std::string CutZeros(std::string text, int zeros) {
    for (; zeros > 0 && text.ends_with('0'); --zeros) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string InUnitsOf(uint64_t num, uint32_t unit) {
    if (num % unit == 0) return fmt::to_string(num / unit);
    const float units = static_cast<float>(num) / static_cast<float>(unit);
    // From 100 units on the fraction is dropped, not rounded, so 999999 gives 999 thousands and
    // never 1000. Below that it is rounded: 1999 gives "2".
    if (units >= 100) return fmt::to_string(static_cast<uint64_t>(units));
    const int decimals = units < 10 ? 2 : 1;
    return CutZeros(FixedPoint(units, decimals), decimals);
}

// A negative duration has no part above zero, and its seconds keep the sign.
struct Duration {
    explicit Duration(int32_t sec)
        : days(sec / 86400), hours(sec / 3600 % 24), minutes(sec / 60 % 60), seconds(sec % 60) {}

    int32_t days;
    int32_t hours;
    int32_t minutes;
    int32_t seconds;
};

}  // namespace

namespace ZelCmn {

std::string GetNumStr(uint32_t num) { return GetNumStr(uint64_t{num}); }

std::string GetNumStr(uint64_t num) {
    if (num < kThousand) return fmt::to_string(num);
    if (num < kMillion) return InUnitsOf(num, kThousand) + Text(MB_TEXT::THOUSAND);
    return InUnitsOf(num, kMillion) + Text(MB_TEXT::MILLION);
}

std::string GetSignedNumStr(int32_t num) {
    // Widened before abs, because the lowest 32-bit number has no positive counterpart in 32 bits.
    const std::string amount = GetNumStr(static_cast<uint64_t>(std::abs(int64_t{num})));
    return num < 0 ? InRed("-" + amount) : "+" + amount;
}

std::string GetNumThousand(uint32_t num) {
    return num < kThousand ? fmt::to_string(num) : fmt::to_string(num / kThousand) + Text(MB_TEXT::THOUSAND);
}

std::string GetFloatStr(float fnum, int32_t CutZeroNum) { return CutZeros(FixedPoint(fnum, 2), CutZeroNum); }

int32_t GetPageNum(int32_t num, int32_t num_per_page) {
    // Taking 1 off first keeps a full last page from opening another: at 10 a page, 20 entries
    // give 2 pages and 21 give 3.
    return num < 1 || num_per_page < 1 ? 1 : (num - 1) / num_per_page + 1;
}

std::string GetTimeStrFromSec(int32_t sec) {
    const Duration time(sec);
    const auto piece = [](int32_t count, char unit) { return count > 0 ? fmt::to_string(count) + unit : ""; };
    return piece(time.days, 'd') + piece(time.hours, 'h') + piece(time.minutes, 'm') + piece(time.seconds, 's');
}

std::string GetFullTimeStrFromSec(int32_t sec) {
    const Duration time(sec);
    if (time.days > 0) return GetSmpTimeStrFromSec(sec);
    const std::string seconds = fmt::format("{}s", time.seconds);
    return time.hours > 0 || time.minutes > 0 ? GetSmpTimeStrFromSec(sec) + seconds : seconds;
}

std::string GetSmpTimeStrFromSec(int32_t sec) {
    const Duration time(sec);
    if (time.days > 0) return fmt::format("{}d{}h{}m", time.days, time.hours, time.minutes);
    if (time.hours > 0) return fmt::format("{}h{}m", time.hours, time.minutes);
    if (time.minutes > 0) return fmt::format("{}m", time.minutes);
    // 1 to 59 seconds count as a minute, so time that is still left does not read as none.
    return sec < 1 ? "0m" : "1m";
}

std::string GetTwoNumTimeStrFromSec(int32_t sec) {
    const Duration time(sec);
    return time.days > 0 ? fmt::format("{}d{}h", time.days, time.hours) : GetSmpTimeStrFromSec(sec);
}

}  // namespace ZelCmn

std::string InRed(std::string_view text) { return fmt::format("[FF0000]{}[-]", text); }

std::string HeldOfNeeded(uint64_t held, uint64_t needed, bool mark_short) {
    const std::string have = ZelCmn::GetNumStr(held);
    // The exact amounts are compared, not their texts: 12340 of 12345 reads "12.3K/12.3K" with the
    // first in red.
    return (mark_short && held < needed ? InRed(have) : have) + "/" + ZelCmn::GetNumStr(needed);
}

std::string LevelText(uint32_t level) { return fmt::format("Lv.{}", level); }

std::string LastLoginText(uint32_t seconds_ago) {
    constexpr uint32_t kOneDay = 86400;
    // Each limit belongs to the nearer group: exactly 86400 seconds still counts as the first day,
    // and exactly seven days still gives a number of days.
    if (seconds_ago <= kOneDay) return Text(MB_TEXT::HOURS_24);
    if (seconds_ago <= 7 * kOneDay) return Text(MB_TEXT::XX_DAY_AGO, seconds_ago / kOneDay);
    return Text(seconds_ago <= 30 * kOneDay ? MB_TEXT::ONE_WEEK_AGO : MB_TEXT::ONE_MONTH_AGO);
}

std::string CoordinatesText(int64_t x, int64_t y) { return fmt::format("[{},{}]", x, y); }

}  // namespace ostrevan
