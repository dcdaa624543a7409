#include "engine/text_direction.h"

#include <gtest/gtest.h>

namespace ostrevan {

void PrintTo(const DirectedRun& run, std::ostream* out) {
    *out << '"' << run.text << '"' << (run.right_to_left ? " from the right" : "");
}

namespace test {
namespace {

std::vector<DirectedRun> Runs(std::initializer_list<std::pair<const char*, bool>> runs) {
    std::vector<DirectedRun> list;
    for (const auto& [text, right_to_left] : runs) list.push_back({text, right_to_left});
    return list;
}

TEST(TextDirection, RightToLeftWordsStandInTheOrderTheyAreRead) {
    constexpr bool kLtr = false;
    constexpr bool kRtl = true;
    const struct {
        const char* line;
        std::vector<DirectedRun> seen;
    } cases[] = {
        {"Lord Åsa 12", Runs({{"Lord Åsa 12", kLtr}})},
        {"שלום", Runs({{"שלום", kRtl}})},
        // The last word written stands leftmost.
        {"שלום עולם", Runs({{"שלום עולם", kRtl}})},
        {"Hi שלום עולם!", Runs({{"Hi ", kLtr}, {"שלום עולם", kRtl}, {"!", kLtr}})},
        {"שלום Hi there.", Runs({{".", kRtl}, {"Hi there", kLtr}, {"שלום ", kRtl}})},
        // A number reads left to right among Arabic words, and so do Arabic figures.
        {"مرحبا 123", Runs({{"123", kLtr}, {"مرحبا ", kRtl}})},
        // A figure's key goes with the figure, as any mark goes with its letter.
        {"שלום 1\uFE0F\u20E3", Runs({{"1\uFE0F\u20E3", kLtr}, {"שלום ", kRtl}})},
        {"Lord: مرحبا ١٢ go", Runs({{"Lord: ", kLtr}, {"١٢", kLtr}, {"مرحبا ", kRtl}, {" go", kLtr}})},
        // A sign between the digits of one number is part of it: a time, coordinates, a decimal or a date reads whole.
        {"الهجوم 12:30", Runs({{"12:30", kLtr}, {"الهجوم ", kRtl}})},
        {"في [100,200]", Runs({{"]", kRtl}, {"100,200", kLtr}, {"في [", kRtl}})},
        {"غدا [08:00] (all)", Runs({{")", kRtl}, {"all", kLtr}, {"] (", kRtl}, {"08:00", kLtr}, {"غدا [", kRtl}})},
        {"Lord: مرحبا 2.5 go", Runs({{"Lord: ", kLtr}, {"2.5", kLtr}, {"مرحبا ", kRtl}, {" go", kLtr}})},
        {"שלום 30/12/2026", Runs({{"30/12/2026", kLtr}, {"שלום ", kRtl}})},
        // A plus or minus joins digits written the European way, but not those that follow Arabic words.
        {"שלום 3-1", Runs({{"3-1", kLtr}, {"שלום ", kRtl}})},
        {"مرحبا 3-1", Runs({{"1", kLtr}, {"-", kRtl}, {"3", kLtr}, {"مرحبا ", kRtl}})},
        // A number opening a line joins its signs as one anywhere else does, and so does one written in keycaps; digits
        // of two kinds are two numbers.
        {"1:30 ש", Runs({{" ש", kRtl}, {"1:30", kLtr}})},
        {"ש 3\uFE0F\u20E3-1\uFE0F\u20E3", Runs({{"3\uFE0F\u20E3-1\uFE0F\u20E3", kLtr}, {"ש ", kRtl}})},
        {"ש 1:١", Runs({{"١", kLtr}, {":", kRtl}, {"1", kLtr}, {"ש ", kRtl}})},
        // Signs written before or after a European number, and the marks on them, read with it.
        {"מגדל[Iron]#\uFE0F\u20E37", Runs({{"#\uFE0F\u20E37", kLtr}, {"]", kRtl}, {"Iron", kLtr}, {"מגדל[", kRtl}})},
        {"שלום 50% ok", Runs({{"ok", kLtr}, {" ", kRtl}, {"50%", kLtr}, {"שלום ", kRtl}})},
        {"ש #7", Runs({{"#7", kLtr}, {"ש ", kRtl}})},
        {"ש 20°±2", Runs({{"20°±2", kLtr}, {"ש ", kRtl}})},
        {"ש 50٪", Runs({{"50٪", kLtr}, {"ש ", kRtl}})},
        // Digits after Arabic words are Arabic ones, which no such sign joins: it reads with the words.
        {"مرحبا %50%", Runs({{"%", kRtl}, {"50", kLtr}, {"مرحبا %", kRtl}})},
        // The Arabic thousands and decimal signs are part of an Arabic number, and the Arabic comma parts one.
        {"مرحبا ١٬٠٠٠٫٥ ذهب", Runs({{" ذهب", kRtl}, {"١٬٠٠٠٫٥", kLtr}, {"مرحبا ", kRtl}})},
        {"مرحبا ١٢،٣٤", Runs({{"١٢،٣٤", kLtr}, {"مرحبا ", kRtl}})},
        // A character that is never seen and steers nothing, such as a zero-width space, is passed over.
        {"ש 12\u200B:30", Runs({{"12:30", kLtr}, {"ש ", kRtl}})},
        // A mark standing alone reads as what stands before it.
        {"abc \u0651 ש", Runs({{"abc \u0651 ", kLtr}, {"ש", kRtl}})},
        // The marks that would embed words or turn them round are left out: a name cannot turn the words around it.
        {"\u202E1 abc", Runs({{"1 abc", kLtr}})},
        // Marks that only steer the direction are never seen, but they steer it.
        {"\u200F", Runs({})},
        {"a\u200Fb", Runs({{"ab", kLtr}})},
        {"\u200F12 ok", Runs({{"ok", kLtr}, {" ", kRtl}, {"12", kLtr}})},
        {"ไทย हिन्दी", Runs({{"ไทย हिन्दी", kLtr}})},
        // A pair of brackets reads as what it holds where the words before it read so too, however the line reads.
        {"لة Orders(Alliance)", Runs({{"Orders(Alliance)", kLtr}, {"لة ", kRtl}})},
        {"שלום hi [a {b}]", Runs({{"hi [a {b}]", kLtr}, {"שלום ", kRtl}})},
        // A closing bracket closes the nearest one of its kind, and leaves those opened inside it unpaired.
        {"שלום (a (b) c) d", Runs({{"d", kLtr}, {") ", kRtl}, {"a (b) c", kLtr}, {"שלום (", kRtl}})},
        {"שלום [a (b] c) d", Runs({{"c) d", kLtr}, {"] ", kRtl}, {"a (b", kLtr}, {"שלום [", kRtl}})},
        // Pairs are taken in the order they open, however deep they nest: the outer one, read as the line, is what
        // stands before the inner.
        {"ש a ((b) ש)", Runs({{") ש)", kRtl}, {"b", kLtr}, {" ((", kRtl}, {"a", kLtr}, {"ש ", kRtl}})},
        {"ש x ((((a)))) ש", Runs({{" ש", kRtl}, {"x ((((a))))", kLtr}, {"ש ", kRtl}})},
        // A pair holding words of the line's direction, up to its last letter, reads as the line, both halves and
        // any mark on them; a number inside reads as right to left, and one after left-to-right words as they do.
        {"ש x (a ש)", Runs({{" ש)", kRtl}, {"a", kLtr}, {" (", kRtl}, {"x", kLtr}, {"ש ", kRtl}})},
        {"a ש (12) b", Runs({{"a ", kLtr}, {")", kRtl}, {"12", kLtr}, {"ש (", kRtl}, {" b", kLtr}})},
        {"ש a (b)\u0301ש", Runs({{"ש", kRtl}, {"a (b)\u0301", kLtr}, {"ש ", kRtl}})},
        {"שלום hi (12) ok", Runs({{"hi (12) ok", kLtr}, {"שלום ", kRtl}})},
        // A pair holding no word is left to its neighbours.
        {"שלום x ( ) ש", Runs({{" ( ) ש", kRtl}, {"x", kLtr}, {"שלום ", kRtl}})},
        // Words set apart from the line by marks do not decide which way it reads.
        {"\u2068مراد\u2069 founded the alliance.", Runs({{"مراد", kRtl}, {" founded the alliance.", kLtr}})},
        // Words set apart are laid out by themselves, as their own first letter says, and stand in the line as one
        // sign: a mixed name reads as it does alone, and a number after it is the line's.
        {"\u2068مراد7\uFE0F\u20E3Lord\u2069 founded it.",
         Runs({{"7\uFE0F\u20E3Lord", kLtr}, {"مراد", kRtl}, {" founded it.", kLtr}})},
        {"مراد7\uFE0F\u20E3Lord", Runs({{"7\uFE0F\u20E3Lord", kLtr}, {"مراد", kRtl}})},
        {"Lord \u2068مراد\u2069 12", Runs({{"Lord ", kLtr}, {"مراد", kRtl}, {" 12", kLtr}})},
        {"שלום \u2066ab 12\u2069 ok", Runs({{"ok", kLtr}, {" ", kRtl}, {"ab 12", kLtr}, {"שלום ", kRtl}})},
        // Each closing mark ends the nearest stretch still open, or nothing where none is; the line reads as the first
        // letter outside them all.
        {"\u2069\u2068x\u2069 שלום", Runs({{" שלום", kRtl}, {"x", kLtr}})},
        {"\u2068\u2068x\u2069y\u2069 ש", Runs({{" ש", kRtl}, {"x", kLtr}, {"y", kLtr}})},
        {"\u2066x\u2069 שלום", Runs({{" שלום", kRtl}, {"x", kLtr}})},
        {"x\u2069 שלום", Runs({{"x ", kLtr}, {"שלום", kRtl}})},
        // A stretch reads as its mark says, or left to right where it holds no letter.
        {"x \u2066a ש\u2069 \u2067a ש\u2069",
         Runs({{"x ", kLtr}, {"a ", kLtr}, {"ש", kRtl}, {" ", kLtr}, {" ש", kRtl}, {"a", kLtr}})},
        {"ש \u20681 2\u2069", Runs({{"1 2", kLtr}, {"ש ", kRtl}})},
        // An Arabic name with digits set apart in a Hebrew line: its number turns within the name, the name within
        // the line.
        {"ש \u2068مراد 12\u2069", Runs({{"12", kLtr}, {"مراد ", kRtl}, {"ש ", kRtl}})},
        // Stretches set apart side by side stand in the line's order, each read by itself.
        {"\u2068مراد\u2069\u2068שלום\u2069 ok", Runs({{"مراد", kRtl}, {"שלום", kRtl}, {" ok", kLtr}})},
        // However deep stretches lie within one another, each reads by itself.
        {"a \u2068\u2068\u2068\u2068ש b\u2069\u2069\u2069\u2069", Runs({{"a ", kLtr}, {"b", kLtr}, {"ש ", kRtl}})},
    };
    for (const auto& [line, seen] : cases) {
        const std::vector<DirectedRun> runs = VisualRuns(line);
        EXPECT_EQ(runs, seen) << line;
    }
}

}  // namespace
}  // namespace test
}  // namespace ostrevan
