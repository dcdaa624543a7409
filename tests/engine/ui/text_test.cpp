#include <gtest/gtest.h>

#include "engine/ui/text_editor.h"
#include "engine/ui/text_layout.h"
#include "engine/utf8.h"
#include "engine/word_list.h"

namespace ostrevan {
namespace {

// Every character is one em wide.
float Monospaced(std::string_view text, float size) { return static_cast<float>(utf8::Length(text)) * size; }

// Lines are parted by "|", and a coloured run is shown as <red value:text>.
std::string Set(std::string_view markup, TextBlock::Limits limits = {}) {
    std::string shown;
    for (const TextBlock::Line& line : TextBlock::Fit(StyledText::FromMarkup(markup), limits, Monospaced).lines) {
        for (const TextBlock::Run& run : line.runs) {
            shown += run.color ? fmt::format("<{}:{}>", run.color->r, run.text) : run.text;
        }
        shown += '|';
    }
    return shown;
}

TEST(Text, MarkupNestsAndAnythingElseIsText) {
    EXPECT_EQ(Set("a[010000]b[020000]c[-]d[-]e[-]"), "a<1:b><2:c><1:d>e|");
    EXPECT_EQ(Set("[ff0000]open\\nend"), "<255:open>|<255:end>|");
    EXPECT_EQ(Set("[12,345] [-12345] [FF00] [GG0000] ["), "[12,345] [-12345] [FF00] [GG0000] [|");
    EXPECT_EQ(Set("[010000]" + EscapeMarkup("[-][FF0000]\\n\\") + "[-]!"), "<1:[-][FF0000]\\n\\>!|");
}

TEST(Text, WrapsAtSpacesAndInsideLongWords) {
    const TextBlock::Limits five{.room = {50, kUnbounded}, .wrap = true};
    EXPECT_EQ(Set("ab cd efg\n\nh", five), "ab cd|efg||h|");
    EXPECT_EQ(Set("a [010000]城堡城堡城堡[-] b", five), "a|<1:城堡城堡城>|<1:堡> b|");
    EXPECT_EQ(Set("ab", {.size = 8, .room = {0, kUnbounded}, .wrap = true}), "…|…|");
    // What is kept on one line wraps as one word; a word broken for want of room is told.
    EXPECT_EQ(Set("x " + OnOneLine("ab cd"), five), "x|ab\u00A0cd|");
    EXPECT_FALSE(TextBlock::Fit({"ab cd efg"}, five, Monospaced).word_broken);
    EXPECT_TRUE(TextBlock::Fit({"ab " + OnOneLine("cd efg")}, five, Monospaced).word_broken);
}

// Thai is written without spaces between words: a line ends between two words that the distribution's word list
// knows, and inside a word only where the word is wider than a line. A line never ends inside a sign: a Thai consonant
// keeps the vowel and tone marks over and after it, and the vowel written before it; a Devanagari conjunct, Hebrew
// points and accents stay with their letters. A zero-width space is where a line may end too.
TEST(Text, BreaksBetweenThaiWordsAndNeverInsideASign) {
    const struct {
        const char* text;
        float ems;
        const char* lines;
    } cases[] = {
        {"สวัสดีครับ", 8, "สวัสดี|ครับ|"},
        {"ภาษาไทยไม่มีช่องว่างระหว่างคำ", 10, "ภาษาไทยไม่|มีช่องว่าง|ระหว่างคำ|"},
        {"สวัสดีครับ", 5, "สวัส|ดี|ครับ|"},
        {"ไปเที่ยว", 4, "ไป|เที่|ยว|"},
        {"ทำไม", 3, "ทำ|ไม|"},
        {"नमस्ते दोस्त", 4, "नम|स्ते|दो|स्त|"},
        {"שָׁלוֹם", 3, "שָׁ|לוֹ|ם|"},
        {"Cafe\u0301s", 4, "Caf|e\u0301s|"},
        {"สวัสดี\u200Bครับ", 8, "สวัสดี\u200B|ครับ|"},
    };
    for (const auto& [text, ems, lines] : cases) {
        EXPECT_EQ(Set(text, {.room = {ems * 10, kUnbounded}, .wrap = true}), lines) << text;
    }
    EXPECT_EQ(Set("สวัสดีครับ", {.room = {48, 10}}), "สวัส…|") << "nor where it is cut";
}

// A word list cut short or of another kind is no list, and the lines break as they would without one.
TEST(Text, AWordListThatIsCutShortIsNone) {
    const std::string letters("\xD9\xFC\xD9\xFC\0\0\0\1\0\0\x0E\x01\0\0\x0E\x5B", 16);
    const std::string cells("\xDA\xFC\xDA\xFC\0\0\0\3\0\0\0\0\0\0\0\0\0\0\0\1\0\0\0\2", 24);
    for (const std::string& bytes : {std::string(), std::string("word"), letters, letters + cells,
                                     letters + cells + std::string("\xDF\xFC\xDF\xFC\0\0\0\0\0\0\0\5", 12)}) {
        EXPECT_FALSE(WordList::Read(bytes)) << bytes.size() << " bytes";
    }
    EXPECT_TRUE(WordList::Read(letters + cells + std::string("\xDF\xFC\xDF\xFC\0\0\0\0\0\0\0\0", 12)));
}

TEST(Text, ShrinksToEightAndOnlyThenIsCut) {
    const TextBlock shrunk = TextBlock::Fit({"abcdef"}, {.room = {54, 20}}, Monospaced);
    EXPECT_EQ(shrunk.size, 9);
    EXPECT_FALSE(shrunk.cut);
    const TextBlock cut = TextBlock::Fit({"abcdef"}, {.room = {40, 20}}, Monospaced);
    EXPECT_EQ(cut.size, 8);
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(Set("äöüäöü", {.room = {40, 20}}), "äöüä…|");
    EXPECT_EQ(Set("aaa bbb ccc", {.room = {40, 100}, .wrap = true, .lines = 2}), "aaa|bbb…|");
}

TEST(Text, MalformedBytesAreReplaced) {
    EXPECT_EQ(utf8::Repair("é\xC3 \xC0\x80 \xED\xA0\x80 \xF0\x9F\x8F\xB0\xE5\x9F"), "é? ?? ??? 🏰??");
}

// Servers count texts in 16-bit units: a character beyond the basic plane counts two and is never split.
TEST(Text, IsCountedInSixteenBitUnitsAsServersCountIt) {
    for (const auto& [text, units] : {std::pair{"", 0u}, {"abc", 3u}, {"é城", 2u}, {"🏰", 2u}, {"a🏰é😀", 6u}}) {
        EXPECT_EQ(utf8::Utf16Length(text), units) << text;
    }
    EXPECT_EQ(utf8::Utf16Prefix("a🏰é", 2), "a");
    EXPECT_EQ(utf8::Utf16Prefix("a🏰é", 3), "a🏰");
    EXPECT_EQ(utf8::Utf16Prefix("a🏰é", 9), "a🏰é");
}

TEST(TextEditor, EditsWholeCharactersWithinItsRules) {
    TextEditor editor;
    editor.rules.limit = 4;
    editor.Type("a城\r\né🏰");
    EXPECT_EQ(editor.text(), "a城 é");
    for (const Key key : {Key::kLeft, Key::kLeft, Key::kBackspace, Key::kHome, Key::kBackspace, Key::kDelete}) {
        editor.Press(key);
    }
    editor.Type("ßxy");
    EXPECT_EQ(editor.text(), "ßx é");

    editor.rules = {.digits_only = true};
    editor.SetText("1,2");
    editor.Type("-3é4");
    EXPECT_EQ(editor.text(), "1,234");
    // A lone 0, a field's starting figure, gives way to what is typed, wherever the caret stands in it, and the caret
    // stands after what was typed. In a field of text a 0 is the player's own and stays.
    const struct {
        const char* held;
        size_t caret;
        const char* typed;
        const char* expected;
        size_t caret_after;
        bool figures_only = true;
    } figures[] = {
        {"0", 0, "50000", "50000", 5}, {"0", 1, "50000", "50000", 5}, {"0", 0, "0", "0", 1},
        {"0", 0, "x", "0", 0},         {"10", 0, "5", "510", 1},      {"20", 2, "0", "200", 3},
        {"0", 1, "a", "0a", 2, false}, {"0", 0, "7", "70", 1, false},
    };
    for (const auto& [held, caret, typed, expected, caret_after, figures_only] : figures) {
        SCOPED_TRACE(fmt::format("{} with {} typed at {}", held, typed, caret));
        editor.rules = {.digits_only = figures_only};
        editor.SetText(held);
        editor.MoveCaret(caret);
        editor.Type(typed);
        EXPECT_EQ(editor.text(), expected);
        EXPECT_EQ(editor.caret(), caret_after);
    }

    // A field kept in a fixed number of bytes stops at the last whole character that fits.
    editor.rules = {.byte_limit = 6};
    editor.SetText("ab");
    editor.Type("城🏰x");
    EXPECT_EQ(editor.text(), "ab城");
    editor.Type("y");
    EXPECT_EQ(editor.text(), "ab城y");
}

}  // namespace
}  // namespace ostrevan
