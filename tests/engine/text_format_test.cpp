#include "engine/text_format.h"

#include <gtest/gtest.h>

#include "engine/text_direction.h"

namespace ostrevan {
namespace {

TEST(Format, FillsPlaceholders) {
    EXPECT_EQ(Format("{1} took {0} from {1}", 25u, std::string("Ada")), "Ada took 25 from Ada");
    EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:d3}", 7, 123, -4), "07:123:-004");
    EXPECT_EQ(Format("{0}% {1:F1} {2:N0} {3:F}", 0.1f, 2.26, -1234567, uint8_t{3}), "0.1% 2.3 -1,234,567 3.00");
    EXPECT_EQ(Format("{{{0}}} {1}", "{1}", UINT64_MAX), "{{1}} 18446744073709551615");
}

// A name written in Arabic or Hebrew, filled into the game's words, leaves them reading as they do.
TEST(Format, ANameFromTheRightLeavesTheSentenceReadingAsItDoes) {
    for (const char* name : {"مراد7️⃣Lord", "שלום", " (مراد)"}) {
        const std::string sentence = Format("{0} founded the alliance.", name);
        EXPECT_FALSE(ReadsRightToLeft(sentence)) << name;
        std::string seen;
        for (const DirectedRun& run : VisualRuns(sentence)) seen += run.text;
        EXPECT_TRUE(seen.ends_with(" founded the alliance.")) << seen;
    }
    EXPECT_EQ(Format("{0} founded the alliance.", "Pip"), "Pip founded the alliance.");
}

// A name reads as it does alone, and the marks a player typed into it, to end or begin a stretch set apart, reach no
// further than the name: the words after it, with the brackets and number among them, read as they do.
TEST(Format, ANameReadsAsItDoesAloneWhateverMarksItHolds) {
    const auto seen = [](std::string_view line) {
        std::string text;
        for (const DirectedRun& run : VisualRuns(line)) text += run.text;
        return text;
    };
    for (const char* name : {"مراد7️⃣Lord", "\u2069مراد", "\u2069\u2069שלום", "\u2066مراد", "\u2068مراد",
                             "مراد\u2068x", "\u2067x", "x\u2067", "[KSA]مراد", "Pipשלום"}) {
        const std::string sentence = Format("{0} [12] founded the alliance.", name);
        EXPECT_FALSE(ReadsRightToLeft(sentence)) << name;
        EXPECT_EQ(seen(sentence), seen(name) + " [12] founded the alliance.");
    }
}

TEST(Format, LeavesBadPatternsAsTheyStand) {
    for (const char* pattern : {"{", "}", "{}", "{1}", "{-1}", "{x}", "{0", "{0:Q}", "{0:D999999999999999999999}"}) {
        EXPECT_EQ(Format(pattern, 5), pattern);
    }
    EXPECT_EQ(Format("{ {0} {0}"), "{ {0} {0}");
}

}  // namespace
}  // namespace ostrevan
