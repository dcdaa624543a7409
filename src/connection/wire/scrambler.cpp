#include "connection/wire/scrambler.h"

#include <array>
#include <numeric>
#include <utility>

#include "connection/wire/bytes.h"

// A pass slides a two-nibble window along the data, one nibble at a time and round to the first nibble again, and
// substitutes what it covers under the next key byte. The window lies either on a whole byte or astride two
// neighbours, which lets the passes work on the bytes as they are instead of on unpacked nibbles.
namespace ostrevan::CSM {
namespace {

using Table = std::array<uint8_t, 256>;

// A fixed shuffle. The servers and every cached table depend on its exact result.
constexpr Table m_e = [] {
    Table table{};
    std::iota(table.begin(), table.end(), uint8_t{0});
    uint32_t state = 0x4F535452;
    for (size_t i = table.size() - 1; i > 0; --i) {
        state = state * 1664525 + 1013904223;
        std::swap(table[i], table[(state >> 16) % (i + 1)]);
    }
    return table;
}();

constexpr Table m_d = [] {
    Table table{};
    for (size_t i = 0; i < table.size(); ++i) table[m_e[i]] = static_cast<uint8_t>(i);
    return table;
}();

// Walks round the key in either direction.
class KeyCursor {
public:
    KeyCursor(ByteView key, size_t steps_taken) : key_(key), index_(steps_taken % key.size()) {}

    uint8_t Next() {
        const uint8_t byte = key_[index_];
        if (++index_ == key_.size()) index_ = 0;
        return byte;
    }

    uint8_t Previous() {
        if (index_ == 0) index_ = key_.size();
        return key_[--index_];
    }

private:
    ByteView key_;
    size_t index_;
};

uint8_t Astride(uint8_t left, uint8_t right) { return static_cast<uint8_t>(left << 4 | right >> 4); }

// `left` and `right` are the same byte when the data has only one.
void SetAstride(uint8_t& left, uint8_t& right, uint8_t value) {
    left = static_cast<uint8_t>((left & 0xF0) | value >> 4);
    right = static_cast<uint8_t>(value << 4 | (right & 0x0F));
}

void _4bit_encode(std::span<uint8_t> data, ByteView key) {
    KeyCursor cursor(key, 0);
    uint8_t byte = data.front();
    for (size_t i = 0; i + 1 < data.size(); ++i) {
        uint8_t next = data[i + 1];
        byte = m_e[byte ^ cursor.Next()];
        SetAstride(byte, next, m_e[Astride(byte, next) ^ cursor.Next()]);
        data[i] = std::exchange(byte, next);
    }
    data.back() = m_e[byte ^ cursor.Next()];
    SetAstride(data.back(), data.front(), m_e[Astride(data.back(), data.front()) ^ cursor.Next()]);
}

void _4bit_decode(std::span<uint8_t> data, ByteView key) {
    KeyCursor cursor(key, 2 * data.size());
    SetAstride(data.back(), data.front(), m_d[Astride(data.back(), data.front())] ^ cursor.Previous());
    uint8_t byte = m_d[data.back()] ^ cursor.Previous();
    for (size_t i = data.size() - 1; i > 0; --i) {
        uint8_t previous = data[i - 1];
        SetAstride(previous, byte, m_d[Astride(previous, byte)] ^ cursor.Previous());
        data[i] = byte;
        byte = m_d[previous] ^ cursor.Previous();
    }
    data.front() = byte;
}

}  // namespace

void encode2(std::span<uint8_t> dat, std::span<uint8_t> key) {
    if (dat.empty() || key.empty()) return;
    _4bit_encode(dat, key);
    _4bit_encode(dat, key);
    _4bit_encode(key, dat);
}

void decode2(std::span<uint8_t> dat, std::span<uint8_t> key) {
    if (dat.empty() || key.empty()) return;
    const Bytes unrolled(key.begin(), key.end());
    _4bit_encode(key, dat);
    _4bit_decode(dat, unrolled);
    _4bit_decode(dat, unrolled);
}

}  // namespace ostrevan::CSM
