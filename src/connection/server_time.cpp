/*
 * Turns server times into display text by adding the configured zone's shift and then TimeOffset.
 * The three formatters share Shown, so they cannot disagree about the shift.
 */
#include "connection/server_time.h"

#include <fmt/chrono.h>

#include "engine/clock.h"
#include "tables/server_tables.h"

namespace ostrevan::DataConvert {
namespace {

constexpr uint32_t kEightHours = 8 * 60 * 60;

uint32_t InConfiguredZone(uint32_t time) {
    switch (TIME_ZONE_TYPE{ZelCmn::GetCmnDefNum(CMN_DEF::TIME_ZONE)}) {
        case TIME_ZONE_TYPE::UTC: return time;
        case TIME_ZONE_TYPE::PST: return time - kEightHours;
        case TIME_ZONE_TYPE::CHINA: return time + kEightHours;
    }
    return 0;
}

// The shift is already in the number, so it is split as GMT; local time would add the computer's
// own zone. With TimeOffset 0, 1700000000 shows as 22:13 for UTC, 14:13 for PST and 06:13 the next
// day for CHINA.
std::tm Shown(uint32_t time) { return fmt::gmtime(std::time_t{ConvertTimeByZone(time)}); }

}  // namespace

int32_t TimeOffset = 0;

int64_t DateTimeToInt() { return Clock::Now(); }

// A negative offset works through unsigned wrap-around: adding -3600 as uint32_t takes an hour
// off.
uint32_t ConvertTimeByZone(uint32_t time) { return InConfiguredZone(time) + static_cast<uint32_t>(TimeOffset); }

std::string TimeIntToStr(uint32_t time) { return fmt::format("{:%Y/%m/%d %H:%M:%S}", Shown(time)); }
std::string TimeIntToSMPStr(uint32_t time) { return fmt::format("{:%m/%d %H:%M}", Shown(time)); }
std::string WorldTimeIntStr(uint32_t time) { return fmt::format("{:%H:%M}", Shown(time)); }

}  // namespace ostrevan::DataConvert
