#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "connection/wire/codec.h"
#include "records/raid_records.h"

namespace ostrevan {

inline constexpr uint32_t kTargetPageSize = 10;

// False for a refusal, which means that the map is out of date: says so, and has it loaded anew.
bool TargetStands(ByteView reply);

// A refused page of the standings at a target, shown as any refusal is; the window then keeps the page it shows. The
// realm's "no such target" means the target is gone: said as TargetStands says it, and `window` closes, since its
// Attack could only be refused now.
void ShowStandingsRefusal(int32_t result, std::string_view window);

// A refusal may end after its result.
template <class Reply>
std::optional<Reply> ReadTarget(ByteView reply) {
    if (!TargetStands(reply)) return std::nullopt;
    return DataConvert::ByteToStruct<Reply>(reply);
}

}  // namespace ostrevan
