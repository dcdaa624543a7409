/*
 * Checks the way from a record to a frame and back: digests, the scrambler, packing, and cutting
 * the incoming stream into frames. PackageData with a key scrambles the body and rolls that key,
 * and UnpackData rolls the receiver's copy in step, so both ends must handle the same frames in
 * the same order. FrameSplitter comes before unpacking and keeps incomplete input between calls.
 */
#include "connection/wire/frames.h"

#include <gtest/gtest.h>

#include "connection/wire/codec.h"
#include "connection/wire/digest.h"
#include "connection/wire/scrambler.h"
#include "tests/support/hex.h"

namespace ostrevan::test {
namespace {

using DataConvert::PackageData;
using DataConvert::StrToBytes;
using DataConvert::UnpackData;

const Bytes kServerKey = Hex("000102030405060708090a0b0c0d0e0f");
const Bytes kRequest = Hex("06 1b270000 0807060504030201");

TEST(Digest, MatchesThePublishedVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},  // the shortest that needs a second padding block
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(MD5::CalcMD5String(text), digest) << text;
    EXPECT_EQ(DataConvert::CRC32(AsBytes("123456789")), 0xCBF43926);
    EXPECT_EQ(DataConvert::CRC8(AsBytes("123456789")), 0x20);
    EXPECT_EQ(DataConvert::CRC8({}), 0);
}

TEST(Scrambler, BothEndsRollTheKeyAlike) {
    const struct {
        const char *plain, *key, *scrambled, *rolled;
    } cases[] = {{"A", "k", "7c", "bc"}, {"Ostrevan", "key", "43db05c65a192c07", "ce8b4e"}, {"", "k", "", "6b"}};
    for (const auto& c : cases) {
        // The receiver's key is copied before encode2 runs, because encode2 changes both the data
        // and the key it is given. Empty data leaves the key as it was: "k" stays 6b.
        Bytes data = StrToBytes(c.plain), sender = StrToBytes(c.key), receiver = sender;
        CSM::encode2(data, sender);
        EXPECT_EQ(data, Hex(c.scrambled));
        EXPECT_EQ(sender, Hex(c.rolled));
        CSM::decode2(data, receiver);
        EXPECT_EQ(data, StrToBytes(c.plain));
        EXPECT_EQ(receiver, sender);
    }
}

TEST(Frames, PlainFramesHaveTheirExactBytes) {
    EXPECT_EQ(PackageData({}, 5, MSG_HEAD::MSG_KA), Hex("01000000 05000000 02"));
    const CMN_MSG_VARDO_EXCHANGEKEY_T answer{{3, 30, kServerKey}};
    // The last field is not set above, and its default supplies the final 01000000. The size 21 is
    // 33: the command, four 4-byte numbers and 16 key bytes.
    EXPECT_EQ(PackageData(DataConvert::StructToByte(answer), 5, MSG_HEAD::MSG_EXCHANGE_KEY),
              Hex("21000000 05000000 01 03000000 1e000000 10000000 000102030405060708090a0b0c0d0e0f 01000000"));
}

TEST(Frames, DataFramesOpenOnlyInTheOrderSent) {
    // Three equal keys: one rolls with the sending, one with the receiving, and skipping stays at
    // the start, as a receiver does that missed the first frame.
    LinkKey sender = DeriveLinkKey(kServerKey), receiver = sender, skipping = sender;
    // The same request gives two bodies, since the key has rolled in between. The leading 79 is
    // the same in both, so it does not depend on the key.
    const Bytes first = Hex("79 39e41ff70f419f09e65a622661b1"), second = Hex("79 9dfb1cc135e774da8831dfe079dc");
    for (const Bytes& body : {first, second}) {
        EXPECT_EQ(PackageData(kRequest, 5, SUBCMD::CLIENT_CLS4Web_DATA, sender),
                  WireWriter().WriteArray(Hex("10000000 05000000 04")).WriteArray(body).Finish());
        // Unpacking drops the leading 79 and gives back 14 bytes: 66, which PackageData had put in
        // front, and the 13 of the request.
        EXPECT_EQ(UnpackData(body, &receiver), Hex("66 06 1b270000 0807060504030201"));
    }
    EXPECT_FALSE(UnpackData(second, &skipping));
    EXPECT_FALSE(UnpackData(Hex("00"), nullptr));
}

TEST(Frames, TheStreamMayBeSplitAtAnyByte) {
    const Bytes stream = Hex("01000000 05000000 02  03000000 06000000 04 aabb");
    // The stream is 9 + 11 bytes, so there are 21 cuts. At the first and the last one piece is
    // empty, and the others fall inside a size, an id or a body as well as between the frames.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameSplitter splitter;
        std::vector<Frame> frames;
        for (const ByteView piece : {ByteView(stream).first(cut), ByteView(stream).subspan(cut)}) {
            splitter.Feed(piece);
            while (auto frame = splitter.Next()) frames.push_back(*frame);
        }
        ASSERT_EQ(frames.size(), 2u) << cut;
        EXPECT_EQ(frames[0].command, MSG_HEAD::MSG_KA);
        EXPECT_EQ(frames[1].connection_id, 6);
        EXPECT_EQ(frames[1].body, Hex("aabb"));
    }
}

TEST(Frames, AnImpossibleSizeBreaksTheStream) {
    // Sizes from 1 to 0ffff8, which is 1,048,568, are accepted; with the 8 bytes in front that
    // makes exactly 1 MiB. The accepted frame is merely incomplete, so Next yields nothing while
    // the stream stays whole.
    const std::pair<const char*, bool> cases[] = {
        {"00000000", true}, {"ffffffff", true}, {"f9ff0f00", true}, {"f8ff0f00", false}};
    for (const auto& [size, broken] : cases) {
        FrameSplitter splitter;
        splitter.Feed(Hex(std::string(size) + "00000000 02"));
        EXPECT_FALSE(splitter.Next());
        EXPECT_EQ(splitter.Broken(), broken) << size;
    }
}

}  // namespace
}  // namespace ostrevan::test
