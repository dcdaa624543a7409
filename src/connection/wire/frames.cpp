/*
 * Builds frames and cuts them out of a stream: a head with a size and a connection id, a command
 * byte, then the content. In a data frame the content is a check byte and a unit. The check covers
 * the plain unit, so a sender computes it before scrambling and a receiver compares it after
 * unscrambling. Both steps roll the key, so units must be unpacked in the order they were packed.
 */
#include "connection/wire/frames.h"

#include <utility>

#include "connection/wire/codec.h"
#include "connection/wire/digest.h"
#include "connection/wire/scrambler.h"

namespace ostrevan {
namespace {

constexpr int32_t kHeadSize = WireSize<CMN_MSG_HEAD_T>();

Bytes DataFrame(uint8_t check, ByteView unit, int32_t connection_id) {
    const Bytes body = WireWriter().Write(check).WriteArray(unit).Finish();
    return DataConvert::PackageData(body, connection_id, MSG_HEAD::MSG_DATA);
}

}  // namespace

LinkKey DeriveLinkKey(ByteView server_key) {
    MD5::Digest digest = MD5::CalcMD5(server_key);
    std::swap(digest[1], digest[14]);
    std::swap(digest[6], digest[9]);
    return MD5::CalcMD5(digest);
}

void FrameSplitter::Feed(ByteView bytes) {
    if (broken_) return;
    // Frames already handed out are dropped here and not in Next(), so a burst of them costs one
    // move of the remainder.
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<ptrdiff_t>(std::exchange(consumed_, 0)));
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<Frame> FrameSplitter::Next() {
    WireReader reader(ByteView(buffer_).subspan(consumed_));
    const auto head = reader.Read<CMN_MSG_HEAD_T>();
    if (!head) return std::nullopt;
    // The size leaves out the head but counts the command byte, hence at least 1. A bad head is
    // not consumed, so later calls stop at it again.
    broken_ = head->nSize1 < 1 || head->nSize1 > socketbuffsize - kHeadSize;
    if (broken_ || std::cmp_less(reader.Rest().size(), head->nSize1)) return std::nullopt;

    const ByteView content = reader.Rest().first(static_cast<size_t>(head->nSize1));
    consumed_ += kHeadSize + content.size();
    return Frame{head->CntrID2, MSG_HEAD{content.front()}, Bytes(content.begin() + 1, content.end())};
}

namespace DataConvert {

Bytes PackageData(ByteView data, int32_t CntrID, MSG_HEAD BaseCmd) {
    const auto size = static_cast<int32_t>(WireSize<CMN_MSG_BASE_T>() + data.size());
    return WireWriter().Write(CMN_MSG_HEAD_T{size, CntrID}).Write(CMN_MSG_BASE_T{BaseCmd}).WriteArray(data).Finish();
}

Bytes PackageData(ByteView data, int32_t CntrID, SUBCMD SubCmd, LinkKey& key) {
    Bytes unit = WireWriter().Write(CMN_MSG_SUBCMD_T{SubCmd}).WriteArray(data).Finish();
    const uint8_t check = CRC8(unit);
    CSM::encode2(unit, key);
    return DataFrame(check, unit, CntrID);
}

Bytes PackagePlainData(ByteView unit, int32_t CntrID) { return DataFrame(CRC8(unit), unit, CntrID); }

std::optional<Bytes> UnpackData(ByteView body, LinkKey* key) {
    if (body.size() < 2) return std::nullopt;
    Bytes unit(body.begin() + 1, body.end());
    // This rolls the key even if the check below then fails.
    if (key) CSM::decode2(unit, *key);
    if (CRC8(unit) != body.front()) return std::nullopt;
    return unit;
}

}  // namespace DataConvert
}  // namespace ostrevan
