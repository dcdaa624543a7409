#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/ui/box.h"

namespace ostrevan {

inline constexpr float kLineHeight = 1.25f;  // in ems
inline constexpr float kSmallestText = 8;

// "RRGGBB", or nothing.
std::optional<Color> ParseRgb(std::string_view digits);

// Another player's text, made safe to put inside a text with markup.
std::string EscapeMarkup(std::string_view text);

// A text with its colour marks taken out.
struct StyledText {
    struct ColorChange {
        size_t offset = 0;
        std::optional<Color> color;  // none: back to the label's own
    };

    // "[RRGGBB]" starts a colour, "[-]" ends it and a backslash with "n" breaks the line. All else is text.
    static StyledText FromMarkup(std::string_view markup);

    std::string plain;
    std::vector<ColorChange> changes;
};

// The width of a text at a size.
using TextMeasure = std::function<float(std::string_view text, float size)>;

struct TextRange {
    size_t begin = 0;
    size_t end = 0;

    std::string_view In(std::string_view text) const { return text.substr(begin, end - begin); }
};

// The paragraph that the character at `offset` belongs to, without its line feeds.
std::string_view ParagraphAround(std::string_view text, size_t offset);

// Breaks at line feeds, then at spaces, and inside a word only where it is wider than a line.
std::vector<TextRange> BreakLines(std::string_view text, float width, float size, const TextMeasure& measure);

// The text with its spaces made ones that no line ends at, so that it wraps as one word: a name with its count, which
// the player reads together.
std::string OnOneLine(std::string_view text);

// A text set into a rectangle: wrapped, then shrunk, and as a last resort cut with an ellipsis.
struct TextBlock {
    struct Limits {
        float size = 10;
        Vec2 room{kUnbounded, kUnbounded};
        bool wrap = false;
        size_t lines = 0;  // 0: as many as there is room for
    };
    // A piece of one colour that reads one way. A piece of a word whose letters join, such as an Arabic one, is drawn
    // as the whole word, shaped whole, of which only its own part is seen.
    struct Run {
        std::string text;
        std::optional<Color> color;
        float width = 0;
        bool right_to_left = false;
        std::string word;  // the whole word, or nothing
        float word_width = 0;
        float word_left = 0;  // how far left of the piece the word begins
        // A piece of marks that take no room, such as a Thai tone mark, is seen over the letter it sits on: the word
        // in the piece's colour, then the word without the piece in the letter's colour, both seen only through the
        // letter's place, from `seen_left` of the word's left for `seen_width`.
        std::string cover;
        std::optional<Color> cover_color;
        float seen_left = 0;
        float seen_width = 0;
    };
    struct Line {
        std::vector<Run> runs;  // from the left
        float width = 0;
        bool right_to_left = false;  // as its paragraph reads
    };

    static TextBlock Fit(const StyledText& text, const Limits& limits, const TextMeasure& measure);

    std::vector<Line> lines;
    float size = 0;
    Vec2 extent;
    bool cut = false;
    // Whether a word wider than the room was broken over two lines.
    bool word_broken = false;
};

}  // namespace ostrevan
