#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "connection/wire/bytes.h"
#include "records/link_records.h"

// The frames on a link, the same in both directions. docs/protocol.md has their layout.
namespace ostrevan {

// Each direction of the logic link has its own copy, which every data frame rolls.
using LinkKey = std::array<uint8_t, 16>;

// Both ends derive the same first key from the bytes of the logic server's greeting.
LinkKey DeriveLinkKey(ByteView server_key);

struct Frame {
    int32_t connection_id = 0;
    MSG_HEAD command{};
    Bytes body;
};

// Cuts a byte stream into frames, however it was split on its way.
class FrameSplitter {
public:
    static constexpr int32_t socketbuffsize = 1 << 20;  // the largest frame, head included

    void Feed(ByteView bytes);
    // The next whole frame, once it has arrived.
    std::optional<Frame> Next();
    // Next() met a head with an impossible size. Nothing after that can be trusted.
    bool Broken() const { return broken_; }

private:
    Bytes buffer_;
    size_t consumed_ = 0;
    bool broken_ = false;
};

namespace DataConvert {

// A key exchange, a heart tick or a close frame.
Bytes PackageData(ByteView data, int32_t CntrID, MSG_HEAD BaseCmd);

// A data frame of the logic link. Rolls `key`.
Bytes PackageData(ByteView data, int32_t CntrID, SUBCMD SubCmd, LinkKey& key);

// A data frame of the access server, whose records begin with their sub-command and travel plain.
Bytes PackagePlainData(ByteView unit, int32_t CntrID);

// The unit (sub-command, then record) of a data frame's body, or nothing when its check byte is wrong.
// `key` is null for a plain frame, and is rolled otherwise.
std::optional<Bytes> UnpackData(ByteView body, LinkKey* key);

}  // namespace DataConvert
}  // namespace ostrevan
