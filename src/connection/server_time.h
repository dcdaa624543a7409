#pragma once

#include <cstdint>
#include <string>

namespace ostrevan {

// The values of the define TIME_ZONE.
enum class TIME_ZONE_TYPE : int32_t { UTC = 0, PST = 1, CHINA = 2 };

namespace DataConvert {

// The server's distance from GMT in seconds, from the server-time reply. Every time shown includes it.
extern int32_t TimeOffset;

// The client's clock in Unix seconds. An end time is this plus the seconds left that the server reports.
int64_t DateTimeToInt();

// A server time shifted for display, and that as "2023/11/14 22:13:20", "11/14 22:13" and "22:13".
uint32_t ConvertTimeByZone(uint32_t time);
std::string TimeIntToStr(uint32_t time);
std::string TimeIntToSMPStr(uint32_t time);
std::string WorldTimeIntStr(uint32_t time);

}  // namespace DataConvert
}  // namespace ostrevan
