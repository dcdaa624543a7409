#pragma once

#include <optional>

#include "connection/wire/codec.h"
#include "records/raid_records.h"

namespace ostrevan {

inline constexpr uint32_t kTargetPageSize = 10;

// False for a refusal, which means that the map is out of date: says so, and has it loaded anew.
bool TargetStands(ByteView reply);

// A refusal may end after its result.
template <class Reply>
std::optional<Reply> ReadTarget(ByteView reply) {
    if (!TargetStands(reply)) return std::nullopt;
    return DataConvert::ByteToStruct<Reply>(reply);
}

}  // namespace ostrevan
