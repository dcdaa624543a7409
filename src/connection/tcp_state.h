#pragma once

#include <cstdint>

namespace ostrevan {

enum class TcpSate : int32_t {
    nothing = 0,
    INVARDO = 1,  // on the access server
    INCLS = 2,    // on the logic server
    CLOSE = 3,    // lost; the next frame resets it
};

}  // namespace ostrevan
