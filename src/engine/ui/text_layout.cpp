#include "engine/ui/text_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <span>

#include "engine/line_breaks.h"
#include "engine/text_direction.h"
#include "engine/utf8.h"

namespace ostrevan {
namespace {

constexpr size_t kRgbDigits = 6;
constexpr float kShrinkStep = 0.5f;
constexpr float kTolerance = 0.01f;  // a text fits the width that was measured for it, whatever the rounding
constexpr std::string_view kEllipsis = "…";
constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr float kRoomless = 0.05f;  // in ems: a word that changes no more keeps its letters where they were

std::optional<Color> ColorMarkAt(std::string_view text) {
    if (text.size() < kRgbDigits + 2 || text.front() != '[' || text[kRgbDigits + 1] != ']') return std::nullopt;
    return ParseRgb(text.substr(1, kRgbDigits));
}

// The size of the longest start of `text` that fits, ending where a line may end.
size_t FittingCharacters(std::string_view text, float width, float size, const TextMeasure& measure) {
    size_t end = 0;
    for (size_t next = utf8::Next(text, 0); next > end; next = utf8::Next(text, next)) {
        if (!MayBreakBefore(text, next)) continue;
        if (measure(text.substr(0, next), size) > width + kTolerance) break;
        end = next;
    }
    return end;
}

// The first sign of a text whole: a letter with its marks.
size_t FirstSign(std::string_view text) {
    size_t end = utf8::Next(text, 0);
    while (!MayBreakBefore(text, end)) end = utf8::Next(text, end);
    return end;
}

size_t FirstLineSize(std::string_view paragraph, float width, float size, const TextMeasure& measure) {
    if (width >= kUnbounded || measure(paragraph, size) <= width + kTolerance) return paragraph.size();
    size_t end = 0;
    for (const size_t word_end : WordEnds(paragraph)) {
        if (measure(paragraph.substr(0, word_end), size) > width + kTolerance) break;
        end = word_end;
    }
    return end > 0 ? end : std::max(FittingCharacters(paragraph, width, size, measure), FirstSign(paragraph));
}

constexpr std::string_view kJoiner = "\u200D";

struct Piece {
    size_t begin = 0;  // in the line
    size_t end = 0;
    std::optional<Color> color;
};

// Whether two pieces meet inside what is shaped as one: a word whose letters join, or one sign, such as a letter
// with its marks, a Devanagari conjunct or a Thai cluster.
bool ShapedTogether(std::string_view written, size_t offset) {
    return InsideAJoinedWord(written, offset) || !MayBreakBefore(written, offset);
}

// Where a piece of marks that take no room, such as a Thai tone mark, is seen: over the sign it belongs to. The word
// begins at `begin` and ends at `end`; without the piece, the rest of it stands where it stood.
void SeeOverItsLetter(TextBlock::Run& run, std::string_view written, std::span<const Piece> pieces, size_t piece,
                      size_t begin, size_t end, bool right_to_left, float size, const TextMeasure& measure) {
    std::string cover = std::string(written.substr(begin, pieces[piece].begin - begin)) +
                        std::string(written.substr(pieces[piece].end, end - pieces[piece].end));
    if (std::abs(measure(cover, size) - run.word_width) > kRoomless * size) return;
    size_t sign = pieces[piece].begin;
    while (sign > begin && !MayBreakBefore(written, sign)) sign = utf8::Previous(written, sign);
    size_t sign_end = pieces[piece].end;
    while (sign_end < end && !MayBreakBefore(written, sign_end)) sign_end = utf8::Next(written, sign_end);
    const auto through = [&](size_t at) {
        if (at <= begin) return 0.f;
        if (at >= end) return run.word_width;
        return std::clamp(measure(std::string(written.substr(begin, at - begin)) + std::string(kJoiner), size), 0.f,
                          run.word_width);
    };
    const float from = through(sign);
    const float to = std::max(from, through(sign_end));
    run.seen_left = right_to_left ? run.word_width - to : from;
    run.seen_width = to - from;
    run.cover = std::move(cover);
    run.cover_color = std::ranges::find_if(pieces, [&](const Piece& each) { return each.end > sign; })->color;
}

// The pieces of one stretch that reads one way, as they are written. Those of what is shaped as one share the whole
// word, and each is as wide as its letters are in it.
std::vector<TextBlock::Run> SetStretch(std::string_view written, std::span<const Piece> pieces, bool right_to_left,
                                       float size, const TextMeasure& measure) {
    std::vector<TextBlock::Run> runs;
    for (size_t first = 0; first < pieces.size();) {
        size_t last = first;
        while (last + 1 < pieces.size() && ShapedTogether(written, pieces[last].end)) ++last;
        const auto text_of = [&](size_t i) { return written.substr(pieces[i].begin, pieces[i].end - pieces[i].begin); };
        if (last == first) {
            runs.push_back(
                {std::string(text_of(first)), pieces[first].color, measure(text_of(first), size), right_to_left});
            ++first;
            continue;
        }
        const size_t begin = pieces[first].begin;
        const std::string word(written.substr(begin, pieces[last].end - begin));
        const float word_width = measure(word, size);
        float before = 0;  // the width of the word's letters written before the piece, in their joined forms
        for (size_t i = first; i <= last; ++i) {
            const std::string start = std::string(written.substr(begin, pieces[i].end - begin)) + std::string(kJoiner);
            const float through = i == last ? word_width : std::clamp(measure(start, size), before, word_width);
            const float left = right_to_left ? word_width - through : before;
            TextBlock::Run& run = runs.emplace_back(TextBlock::Run{
                std::string(text_of(i)), pieces[i].color, through - before, right_to_left, word, word_width, left});
            if (i > first && !MayBreakBefore(written, pieces[i].begin)) {
                SeeOverItsLetter(run, written, pieces, i, begin, pieces[last].end, right_to_left, size, measure);
            }
            before = through;
        }
        first = last + 1;
    }
    if (right_to_left) std::ranges::reverse(runs);
    return runs;
}

// A line of one colour is handed to the drawing whole, which orders its stretches of either direction itself. A line
// of several is cut where the colour or the direction changes, and its pieces stand as the stretches they belong to
// are read.
TextBlock::Line SetLine(const StyledText& text, TextRange range, bool ellipsis, bool right_to_left, float size,
                        const TextMeasure& measure) {
    std::string written = text.plain.substr(range.begin, range.end - range.begin);
    std::vector<Piece> pieces;
    std::optional<Color> color;
    const auto add_up_to = [&](size_t end) {
        const size_t begin = pieces.empty() ? 0 : pieces.back().end;
        if (end > begin) pieces.push_back({begin, end, color});
    };
    for (const StyledText::ColorChange& change : text.changes) {
        if (change.offset >= range.end) break;
        if (change.offset > range.begin) add_up_to(change.offset - range.begin);
        color = change.color;
    }
    add_up_to(written.size());
    if (ellipsis) {
        written += kEllipsis;
        add_up_to(written.size());
    }

    TextBlock::Line line;
    line.right_to_left = right_to_left;
    if (pieces.size() <= 1) {
        line.runs.push_back({written, color, measure(written, size), right_to_left});
    } else {
        for (const DirectedSpan& span : VisualSpans(written, right_to_left)) {
            std::vector<Piece> within;
            for (const Piece& piece : pieces) {
                const Piece part{std::max(piece.begin, span.begin), std::min(piece.end, span.end), piece.color};
                if (part.begin < part.end) within.push_back(part);
            }
            std::ranges::move(SetStretch(written, within, span.right_to_left, size, measure),
                              std::back_inserter(line.runs));
        }
    }
    for (const TextBlock::Run& run : line.runs) line.width += run.width;
    return line;
}

// Whether a line ends inside a word rather than between two words or at the end of its paragraph.
bool EndsInsideAWord(std::string_view text, TextRange line) {
    if (line.end >= text.size() || text[line.end] == '\n') return false;
    const std::string_view paragraph = ParagraphAround(text, line.begin);
    const size_t end = line.end - static_cast<size_t>(paragraph.data() - text.data());
    const std::vector<size_t> ends = WordEnds(paragraph);
    return std::ranges::find(ends, end) == ends.end();
}

size_t MostLines(const TextBlock::Limits& limits, float size) {
    const auto room = static_cast<size_t>(std::max(1.f, (limits.room.y + kTolerance) / (size * kLineHeight)));
    return limits.lines > 0 ? std::min(limits.lines, room) : room;
}

}  // namespace

std::string_view ParagraphAround(std::string_view text, size_t offset) {
    const size_t begin = offset == 0 ? 0 : text.rfind('\n', offset - 1) + 1;  // npos + 1 is 0
    return text.substr(begin, text.find('\n', begin) - begin);
}

std::optional<Color> ParseRgb(std::string_view digits) {
    uint32_t rgb = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != kRgbDigits || std::from_chars(digits.data(), end, rgb, 16).ptr != end) return std::nullopt;
    return Color::Rgb(rgb);
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        if (byte == '[' || byte == '\\') escaped += '\\';
        escaped += byte;
    }
    return escaped;
}

StyledText StyledText::FromMarkup(std::string_view markup) {
    StyledText text;
    std::vector<Color> open;
    while (!markup.empty()) {
        if (const std::optional<Color> color = ColorMarkAt(markup)) {
            open.push_back(*color);
            text.changes.push_back({text.plain.size(), color});
            markup.remove_prefix(kRgbDigits + 2);
        } else if (markup.starts_with("[-]")) {
            if (!open.empty()) open.pop_back();
            text.changes.push_back({text.plain.size(), open.empty() ? std::nullopt : std::optional(open.back())});
            markup.remove_prefix(3);
        } else if (markup.starts_with("\\n")) {
            text.plain += '\n';
            markup.remove_prefix(2);
        } else {
            if (markup.starts_with("\\[") || markup.starts_with("\\\\")) markup.remove_prefix(1);
            text.plain += markup.front();
            markup.remove_prefix(1);
        }
    }
    return text;
}

std::vector<TextRange> BreakLines(std::string_view text, float width, float size, const TextMeasure& measure) {
    std::vector<TextRange> lines;
    for (size_t begin = 0; begin <= text.size();) {
        const std::string_view paragraph = text.substr(begin, text.find('\n', begin) - begin);
        const size_t end = begin + FirstLineSize(paragraph, width, size, measure);
        lines.push_back({begin, end});
        const bool at_separator = end == text.size() || text[end] == '\n' || text[end] == ' ';
        begin = at_separator ? end + 1 : end;
    }
    return lines;
}

std::string OnOneLine(std::string_view text) {
    std::string kept;
    for (const char byte : text) {
        if (byte == ' ') {
            kept += kNoBreakSpace;
        } else {
            kept += byte;
        }
    }
    return kept;
}

TextBlock TextBlock::Fit(const StyledText& text, const Limits& limits, const TextMeasure& measure) {
    TextBlock block;
    const auto too_wide = [&](TextRange range) {
        return limits.room.x < kUnbounded && measure(range.In(text.plain), block.size) > limits.room.x + kTolerance;
    };
    std::vector<TextRange> ranges;
    for (block.size = limits.size;; block.size = std::max(block.size - kShrinkStep, kSmallestText)) {
        ranges = BreakLines(text.plain, limits.wrap ? limits.room.x : kUnbounded, block.size, measure);
        block.cut = ranges.size() > MostLines(limits, block.size) || std::ranges::any_of(ranges, too_wide);
        if (!block.cut || block.size <= kSmallestText) break;
    }

    const size_t shown = std::min(ranges.size(), MostLines(limits, block.size));
    block.word_broken = std::ranges::any_of(std::span(ranges).first(shown),
                                            [&](TextRange range) { return EndsInsideAWord(text.plain, range); });
    for (size_t i = 0; i < shown; ++i) {
        TextRange range = ranges[i];
        const bool ellipsis = block.cut && (too_wide(range) || (i + 1 == shown && shown < ranges.size()));
        if (ellipsis) {
            const float width = limits.room.x - measure(kEllipsis, block.size);
            range.end = range.begin + FittingCharacters(range.In(text.plain), width, block.size, measure);
        }
        const bool right_to_left = ReadsRightToLeft(ParagraphAround(text.plain, range.begin));
        block.lines.push_back(SetLine(text, range, ellipsis, right_to_left, block.size, measure));
        block.extent.x = std::max(block.extent.x, block.lines.back().width);
    }
    block.extent.y = static_cast<float>(shown) * block.size * kLineHeight;
    return block;
}

}  // namespace ostrevan
