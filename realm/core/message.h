#pragma once

#include <cstdint>
#include <vector>

#include "connection/wire/codec.h"
#include "records/game_command.h"

namespace ostrevan::realm {

// The parts back to back. Each is a record, a WireList, a number, a vector of them or Bytes.
template <class... Part>
Bytes Encode(const Part&... parts) {
    WireWriter writer;
    [[maybe_unused]] const auto write = [&writer]<class T>(const T& part) {
        if constexpr (requires { part.begin(); }) {
            writer.WriteArray(part);
        } else {
            writer.Write(part);
        }
    };
    (write(parts), ...);
    return writer.Finish();
}

// A reply or notice behind its head.
Bytes GameRecord(GAME_MSG command, ByteView payload);

// Becomes the reply record or WireList that a handler returns, with this result and every other field 0.
class Refuse {
public:
    explicit Refuse(auto result) : result_(static_cast<int32_t>(result)) {}

    template <class Reply>
    requires requires(Reply reply) { reply.nRst1; }
    operator Reply() const {
        Reply reply{};
        reply.nRst1 = static_cast<decltype(reply.nRst1)>(result_);
        return reply;
    }

    template <auto Count, class Unit>
    operator WireList<Count, Unit>() const {
        WireList<Count, Unit> reply;
        reply.head.nRst1 = static_cast<decltype(reply.head.nRst1)>(result_);
        return reply;
    }

private:
    int32_t result_;
};

}  // namespace ostrevan::realm
