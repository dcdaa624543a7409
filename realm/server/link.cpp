#include "realm/server/link.h"

#include <algorithm>
#include <utility>

#include "realm/core/message.h"
#include "realm/server/secrets.h"

namespace ostrevan::realm {
namespace {

constexpr size_t kKeySize = 16;

// The client drops a link that has been silent for six seconds.
constexpr Seconds kTickPeriod = 2;

}  // namespace

Link::Link(int32_t connection_id, const Timers& clock)
    : connection_id_(connection_id), clock_(clock), key_(RandomBytes(kKeySize)) {
    const CMN_MSG_EXCHANGEKEY_T greeting{.KATimeout2 = kTickPeriod, .szKey4 = key_};
    SendBytes(DataConvert::PackageData(Encode(greeting), connection_id_, MSG_HEAD::MSG_EXCHANGE_KEY));
}

void Link::Receive(ByteView bytes) {
    splitter_.Feed(bytes);
    while (!finished_) {
        const auto frame = splitter_.Next();
        if (!frame) break;
        if (!OnFrame(*frame)) Close();
    }
    if (splitter_.Broken()) Close();
}

bool Link::OnFrame(const Frame& frame) {
    switch (frame.command) {
        case MSG_HEAD::MSG_EXCHANGE_KEY: {
            const auto echo = DataConvert::ByteToStruct<CMN_MSG_EXCHANGEKEY_T>(frame.body);
            return !std::exchange(answered_, true) && echo && echo->szKey4 == key_ && OnKeyAnswer(frame.body);
        }
        case MSG_HEAD::MSG_KA: return true;
        case MSG_HEAD::MSG_DATA: return answered_ && OnData(frame.body);
        default: return false;
    }
}

Bytes Link::TakeOutput() {
    if (clock_.Now() - last_sent_ >= kTickPeriod) {
        SendBytes(DataConvert::PackageData({}, connection_id_, MSG_HEAD::MSG_KA));
    }
    return std::exchange(output_, {});
}

void Link::SendBytes(ByteView bytes) {
    if (finished_) return;
    output_.insert(output_.end(), bytes.begin(), bytes.end());
    last_sent_ = clock_.Now();
}

}  // namespace ostrevan::realm
