/*
 * Measures how fast link data is scrambled and unscrambled, and how long a ranking reply of 400
 * units takes to parse.
 */
#include <benchmark/benchmark.h>

#include "connection/wire/codec.h"
#include "connection/wire/frames.h"
#include "connection/wire/scrambler.h"

namespace ostrevan {
namespace {

// Target: 50 MB/s.
template <auto Transform>
void Scrambler(benchmark::State& state) {
    Bytes data(64 * 1024, 0x5A);
    LinkKey key = DeriveLinkKey(AsBytes("bench"));
    for (auto _ : state) Transform(data, key);
    // Each pass handles 65,536 bytes, and this total lets the library print a rate to hold against
    // the target.
    state.SetBytesProcessed(state.iterations() * std::ssize(data));
}
BENCHMARK(Scrambler<CSM::encode2>);
BENCHMARK(Scrambler<CSM::decode2>);

struct RankHead {
    int32_t nRst1 = 0;
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};

struct RankUnit {
    uint32_t nRank1 = 0;
    uint64_t nCharID2 = 0;
    uint32_t nScore3 = 0;
    FixedText<32> szName5;
    FixedText<32> szGuildName7;
    WIRE_FIELDS(nRank1, nCharID2, nScore3, szName5, szGuildName7);
};

// Target: 50 microseconds.
void ReadReplyOf400Units(benchmark::State& state) {
    using Ranks = WireList<&RankHead::nNum2, RankUnit>;
    const RankUnit unit{1, 2, 3, "Edmund.Ashford", "Wardens of the North"};
    // Encoded once before the loop, so that only the parsing is timed.
    const Bytes reply = DataConvert::StructToByte(Ranks{.units = std::vector(400, unit)});
    for (auto _ : state) benchmark::DoNotOptimize(DataConvert::ByteToStruct<Ranks>(reply));
}
BENCHMARK(ReadReplyOf400Units)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrevan
