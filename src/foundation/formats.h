#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace ostrevan {
namespace ZelCmn {

// A short count: "999", "1.05K", "12.3K", "123K", "1.23M".
std::string GetNumStr(uint32_t num);
std::string GetNumStr(uint64_t num);
// Arithmetic makes numbers signed unnoticed, so say which is meant: cast, or call GetSignedNumStr.
std::string GetNumStr(std::signed_integral auto num) = delete;
// A gain or a loss: "+1.5K", or "-1.5K" in red.
std::string GetSignedNumStr(int32_t num);
// Whole thousands: "1K" for 1999.
std::string GetNumThousand(uint32_t num);
// Two decimals, less up to `CutZeroNum` trailing zeros.
std::string GetFloatStr(float fnum, int32_t CutZeroNum);

// At least 1.
int32_t GetPageNum(int32_t num, int32_t num_per_page);

// Each example is for 3601 seconds.
std::string GetTimeStrFromSec(int32_t sec);        // "1h1s"; empty for 0
std::string GetFullTimeStrFromSec(int32_t sec);    // "1h0m1s"; no seconds from a day on
std::string GetSmpTimeStrFromSec(int32_t sec);     // "1h0m"; "1m" for less than a minute
std::string GetTwoNumTimeStrFromSec(int32_t sec);  // "1h0m"; no minutes from a day on

}  // namespace ZelCmn

// The text in the markup of a shortage.
std::string InRed(std::string_view text);

// A cost line, "12K/1.5K", with the held amount in red when it falls short, unless `mark_short` is false.
std::string HeldOfNeeded(uint64_t held, uint64_t needed, bool mark_short = true);

// "Lv.12".
std::string LevelText(uint32_t level);

// A place on the world map, written one way wherever the player reads it: "[193,196]".
std::string CoordinatesText(int64_t x, int64_t y);

// "Today", "3d ago", "Over a week ago".
std::string LastLoginText(uint32_t seconds_ago);

}  // namespace ostrevan
