/*
 * Checks the layout of records on the wire by writing small structs to bytes and reading them
 * back. WIRE_FIELDS lists the fields that travel, in the order of the numbers that end their
 * names. Numbers are little-endian and unpadded, and a text or list of variable length follows its
 * own 4-byte count. A read that fails yields nothing, not a half-filled record.
 */
#include "connection/wire/codec.h"

#include <gtest/gtest.h>

#include "records/login_records.h"
#include "tests/support/hex.h"

namespace ostrevan::test {
namespace {

using DataConvert::ByteToStruct;
using DataConvert::StructToByte;

struct JoinRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_JOIN_GUILD;
    uint64_t nGuildID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nGuildID3);
};

// The members are declared out of order on purpose, since the order in WIRE_FIELDS decides. A
// number is skipped before each text, list and array, and local is not listed, so it stays off the
// wire.
struct EveryKind {
    float fRate2 = 0;
    int16_t nShort1 = 0;
    FixedText<4> szName4;
    std::string szText6;
    std::vector<uint64_t> nIds8;
    std::array<uint16_t, 2> nPair10{};
    bool local = false;
    WIRE_FIELDS(nShort1, fRate2, szName4, szText6, nIds8, nPair10);
};
// 32 bytes: 2 for -2, 4 for 1.0, 4 for the fixed name, 4 + 2 for "hi", 4 + 8 for one id and 2 + 2
// for the pair, which has no count of its own.
constexpr std::string_view kEveryKind = "feff 0000803f 61626300 02000000 6869 01000000 0700000000000000 0100 0200";

struct Head {
    int32_t nRst1 = 0;
    uint32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
struct Unit {
    uint8_t nId1 = 0;
    std::string szText3;
    WIRE_FIELDS(nId1, szText3);
};
using List = WireList<&Head::nNum2, Unit>;

using NumberThenText = wire::Layout<uint8_t, std::string>;
// The text takes number 2 for its length and 3 for itself. The number is read at the end of the
// name, so the 6 in "V6" does not matter.
static_assert(NumberThenText::IsNumbered("nId1, szV6Text3"));
static_assert(!NumberThenText::IsNumbered("nId1, szText2"), "no room for the length");
static_assert(!NumberThenText::IsNumbered("nId2, szText4"), "does not start at 1");
static_assert(!NumberThenText::IsNumbered("nId1, szText"), "no ordinal");

TEST(Codec, WritesFieldsInOrdinalOrderWithoutGaps) {
    EXPECT_EQ(StructToByte(JoinRequest{.nGuildID3 = 0x0102030405060708}), Hex("06 1b270000 0807060504030201"));
    EXPECT_EQ(StructToByte(EveryKind{1.0f, -2, "abc", "hi", {7}, {1, 2}, true}), Hex(kEveryKind));
    // A fixed text that is too long is cut to its four bytes, with no zero at the end.
    EXPECT_EQ(StructToByte(EveryKind{.szName4 = "abcdef"}), Hex("0000 00000000 61626364 00000000 00000000 00000000"));
    EXPECT_EQ(StructToByte(QRN_CLIENT_LPGAMEPLAY_LOGIN_T{.szPass9 = std::string(32, 'f')}).size(), 141u);
}

TEST(Codec, ReadsEveryKindAndIgnoresWhatFollows) {
    size_t size = 0;
    const auto record = ByteToStruct<EveryKind>(Hex(std::string(kEveryKind) + "ffff"), size);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->szName4, "abc");
    EXPECT_EQ(StructToByte(*record), Hex(kEveryKind));
    // The size is what the record used, 32, not the 34 bytes that were handed in.
    EXPECT_EQ(size, 32u);
}

TEST(Codec, ATruncatedRecordIsDroppedWhole) {
    const Bytes whole = Hex(kEveryKind);
    for (size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(ByteToStruct<EveryKind>(ByteView(whole).first(size))) << size;
    }
}

TEST(Codec, AListCarriesItsOwnCount) {
    const Bytes bytes = Hex("00000000 02000000 01 01000000 61 02 00000000");
    // nNum2 is left at 0 in the list, yet 2 is written: the count comes from the units themselves.
    EXPECT_EQ(StructToByte(List{.units = {{1, "a"}, {2, ""}}}), bytes);
    const auto list = ByteToStruct<List>(bytes);
    ASSERT_TRUE(list);
    EXPECT_EQ(StructToByte(*list), bytes);

    // A first number of -4 marks a refusal, so the count of 9 is not followed and the read
    // succeeds without units.
    const auto refusal = ByteToStruct<List>(Hex("fcffffff 09000000"));
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->units.empty());
}

TEST(Codec, ImpossibleCountsAndLengthsFailTheRead) {
    // In turn: a count of ffffffff, a count of two with one unit present, a text length with all
    // bits set, and one of 7fffffff with a single byte behind it.
    for (const char* bytes : {"00000000 ffffffff 01 00000000", "00000000 02000000 01 00000000",
                              "00000000 01000000 01 ffffffff", "00000000 01000000 01 ffffff7f 61"}) {
        EXPECT_FALSE(ByteToStruct<List>(Hex(bytes))) << bytes;
    }
    EXPECT_FALSE(DataConvert::ByteToStructArray<Unit>(Hex("01 00000000"), -1));
    EXPECT_FALSE(DataConvert::ByteToStructArrayByOffset<Unit>(Hex("01"), 0, 2));
}

TEST(Codec, TextEndsAtItsFirstZeroAndIsAlwaysValid) {
    EXPECT_EQ(DataConvert::BytesToStr(Hex("61 62 63 00 64")), "abc");
    // c3a9 is a whole UTF-8 letter and is kept, while the lone ff is replaced by U+FFFD and
    // reading goes on after it.
    EXPECT_EQ(DataConvert::BytesToStr(Hex("c3a9 ff 61")), "é\uFFFDa");
}

// A fixed text is padded with whatever its sender had there. A text of its own length that goes on after a zero hides
// the rest from every peer that reads up to the zero; this one shows that something was left out.
TEST(Codec, ATextOfItsOwnLengthMarksWhatFollowsItsFirstZero) {
    // In the first case the name drops its "d" after the zero silently, while the text "hi", zero,
    // "there" gets the mark. In the second just zeros follow "hi", so nothing was hidden and no
    // mark is added.
    const struct {
        std::string_view name_and_text;
        std::string_view name;
        std::string_view text;
    } cases[] = {
        {"61620064 08000000 6869007468657265", "ab", "hi\uFFFD"},
        {"61626364 04000000 68690000", "abcd", "hi"},
        {"00626364 03000000 006869", "", "\uFFFD"},
    };
    for (const auto& [name_and_text, name, text] : cases) {
        const auto record = ByteToStruct<EveryKind>(
            Hex("feff 0000803f " + std::string(name_and_text) + " 01000000 0700000000000000 0100 0200"));
        ASSERT_TRUE(record) << name_and_text;
        EXPECT_EQ(record->szName4, name) << name_and_text;
        EXPECT_EQ(record->szText6, text) << name_and_text;
    }
}

}  // namespace
}  // namespace ostrevan::test
