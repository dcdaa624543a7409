/*
 * Computes MD5 digests, by folding 64-byte blocks into a four-word state, and CRC-32 checksums
 * with a one-byte fold of them. Each call takes its whole input and keeps nothing for the next.
 * MD5 copies words to and from memory as they lie, so its results depend on the little-endian
 * machine that codec.h asserts.
 */
#include "connection/wire/digest.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ostrevan::MD5 {
namespace {

constexpr size_t kBlockSize = 64;
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
constexpr uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

using State = std::array<uint32_t, 4>;

void AddBlock(State& state, const uint8_t* block) {
    uint32_t words[16];
    std::memcpy(words, block, kBlockSize);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    // The caller works out `mixed` before the four words shift, so it sees what the previous step
    // left.
    const auto step = [&](size_t i, uint32_t mixed, size_t word) {
        const uint32_t sum = a + mixed + kSines[i] + words[word % 16];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kRotations[i / 16][i % 4]);
    };
    for (size_t i = 0; i < 16; ++i) step(i, (b & c) | (~b & d), i);
    // The index is cut to 0..15 inside step: i = 16 gives 81, so word 1, and then 6, 11 and 0
    // follow.
    for (size_t i = 16; i < 32; ++i) step(i, (d & b) | (~d & c), 5 * i + 1);
    for (size_t i = 32; i < 48; ++i) step(i, b ^ c ^ d, 3 * i + 5);
    for (size_t i = 48; i < 64; ++i) step(i, c ^ (b | ~d), 7 * i);
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

}  // namespace

Digest CalcMD5(ByteView data) {
    State state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    // Taken before the loop shortens `data`, since the padding holds the length of the whole
    // message.
    const uint64_t bit_count = uint64_t{data.size()} * 8;
    for (; data.size() >= kBlockSize; data = data.subspan(kBlockSize)) AddBlock(state, data.data());

    uint8_t tail[2 * kBlockSize] = {};
    std::ranges::copy(data, tail);
    tail[data.size()] = 0x80;
    // The 0x80 byte and the eight length bytes must fit behind the remainder: 55 bytes left over
    // fill one block exactly, 56 need a second.
    const size_t tail_size = data.size() + sizeof(bit_count) < kBlockSize ? kBlockSize : 2 * kBlockSize;
    std::memcpy(tail + tail_size - sizeof(bit_count), &bit_count, sizeof(bit_count));
    for (size_t offset = 0; offset < tail_size; offset += kBlockSize) AddBlock(state, tail + offset);
    return std::bit_cast<Digest>(state);
}

std::string CalcMD5String(ByteView data) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : CalcMD5(data)) text += {kDigits[byte >> 4], kDigits[byte & 0x0F]};
    return text;
}

std::string CalcMD5String(std::string_view text) { return CalcMD5String(AsBytes(text)); }

}  // namespace ostrevan::MD5

namespace ostrevan::DataConvert {
namespace {

constexpr auto crc_32_tab = [] {
    // Entry i is what eight single-bit steps make of the byte i, lowest bit first, which lets
    // CRC32 go a byte at a time.
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < table.size(); ++i) {
        table[i] = i;
        for (int bit = 0; bit < 8; ++bit) table[i] = table[i] >> 1 ^ (table[i] & 1 ? 0xEDB88320 : 0);
    }
    return table;
}();

}  // namespace

uint32_t CRC32(ByteView s) {
    uint32_t crc = 0xFFFFFFFF;
    for (const uint8_t byte : s) crc = crc_32_tab[(crc ^ byte) & 0xFF] ^ crc >> 8;
    return ~crc;
}

uint8_t CRC8(ByteView buff) {
    const uint32_t crc = CRC32(buff);
    // The cast keeps the lowest byte, where all four meet: 0x12345678 gives 0x12 ^ 0x34 ^ 0x56 ^
    // 0x78 = 0x08.
    return static_cast<uint8_t>(crc ^ crc >> 8 ^ crc >> 16 ^ crc >> 24);
}

}  // namespace ostrevan::DataConvert
