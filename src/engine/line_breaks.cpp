#include "engine/line_breaks.h"

#include <algorithm>
#include <initializer_list>

#include "engine/utf8.h"
#include "engine/word_list.h"

namespace ostrevan {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kVirama = 0x094D;

using utf8::In;

char32_t CodeAt(std::string_view text, size_t at) {
    const std::string_view character = text.substr(at, utf8::Next(text, at) - at);
    const auto lead = static_cast<uint8_t>(character[0]);
    char32_t code = character.size() == 1 ? lead : lead & (0x7Fu >> character.size());
    for (const char byte : character.substr(1)) code = code << 6 | (static_cast<uint8_t>(byte) & 0x3Fu);
    return code;
}

// Marks written over, under or after a letter, joiners and the like, which belong to the letter before them. In Thai
// also the vowels that follow their consonant and the sign of repetition.
bool BelongsToTheLetterBefore(char32_t code) {
    return In(code, {{0x0300, 0x036F}, {0x0591, 0x05BD},   {0x05BF, 0x05BF},  {0x05C1, 0x05C2}, {0x05C4, 0x05C5},
                     {0x05C7, 0x05C7}, {0x0610, 0x061A},   {0x064B, 0x065F},  {0x0670, 0x0670}, {0x06D6, 0x06DC},
                     {0x06DF, 0x06E4}, {0x06E7, 0x06E8},   {0x06EA, 0x06ED},  {0x0900, 0x0903}, {0x093A, 0x093C},
                     {0x093E, 0x094F}, {0x0951, 0x0957},   {0x0962, 0x0963},  {0x0E30, 0x0E3A}, {0x0E45, 0x0E4E},
                     {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},   {0x200C, 0x200D},  {0x20D0, 0x20FF}, {0xFE00, 0xFE0F},
                     {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}, {0xE0100, 0xE01EF}});
}

// Thai vowels written before the consonant they follow in speech, and signs that bind the letter after them.
bool BindsTheLetterAfter(char32_t code) { return In(code, {{0x0E40, 0x0E44}}) || code == kJoiner || code == kVirama; }

bool IsFlagLetter(char32_t code) { return In(code, {{0x1F1E6, 0x1F1FF}}); }

constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kEmojiForm = 0xFE0F;
bool IsKeycapFigure(char32_t code) { return In(code, {{'0', '9'}}) || code == '#' || code == '*'; }

// Whether the flag letter before `offset` is the first of a pair: the letters of a run pair off from its start, the
// first with the second, the third with the fourth.
bool AwaitsItsPair(std::string_view text, size_t offset) {
    bool awaits = false;
    for (size_t at = offset; at > 0 && IsFlagLetter(CodeAt(text, utf8::Previous(text, at)));) {
        at = utf8::Previous(text, at);
        awaits = !awaits;
    }
    return awaits;
}

}  // namespace

bool MayBreakBefore(std::string_view text, size_t offset) {
    if (offset == 0 || offset >= text.size()) return true;
    if (IsFlagLetter(CodeAt(text, offset)) && AwaitsItsPair(text, offset)) return false;
    return !BelongsToTheLetterBefore(CodeAt(text, offset)) &&
           !BindsTheLetterAfter(CodeAt(text, utf8::Previous(text, offset)));
}

size_t SignStartBefore(std::string_view text, size_t offset) {
    size_t at = utf8::Previous(text, std::min(offset, text.size()));
    while (!MayBreakBefore(text, at)) at = utf8::Previous(text, at);
    return at;
}

size_t SignEndAfter(std::string_view text, size_t offset) {
    size_t at = utf8::Next(text, offset);
    while (!MayBreakBefore(text, at)) at = utf8::Next(text, at);
    return at;
}

size_t LastTypedBefore(std::string_view text, size_t offset) {
    const auto never_alone = [&](size_t at) {
        return In(CodeAt(text, at), {{0x200C, 0x200D}, {0xFE00, 0xFE0F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE01EF}});
    };
    size_t at = utf8::Previous(text, std::min(offset, text.size()));
    while (at > 0 && never_alone(at)) at = utf8::Previous(text, at);
    if (IsFlagLetter(CodeAt(text, at)) && !MayBreakBefore(text, at)) at = utf8::Previous(text, at);
    while (at > 0 && CodeAt(text, utf8::Previous(text, at)) == kJoiner) at = utf8::Previous(text, at);
    return at;
}

size_t WholeSignsEnd(std::string_view text, size_t offset, std::string_view refused) {
    if (refused.empty()) return offset;
    const bool joins_a_virama =
        In(CodeAt(refused, 0), {{0x0915, 0x0939}, {0x0958, 0x095F}, {0x0978, 0x097F}, {0x200C, 0x200D}});
    size_t at = std::min(offset, text.size());
    if (IsFlagLetter(CodeAt(refused, 0)) && AwaitsItsPair(text, at)) return utf8::Previous(text, at);
    const size_t mark = CodeAt(refused, 0) == kEmojiForm ? utf8::Next(refused, 0) : 0;
    if (mark < refused.size() && CodeAt(refused, mark) == kKeycap) {
        // The figure that the key was to go around goes, with the emoji form asked for it, whichever came apart.
        const size_t form =
            at > 0 && CodeAt(text, utf8::Previous(text, at)) == kEmojiForm ? utf8::Previous(text, at) : at;
        const size_t figure = form > 0 ? utf8::Previous(text, form) : form;
        if (form > 0 && IsKeycapFigure(CodeAt(text, figure))) return figure;
    }
    while (at > 0) {
        const size_t before = utf8::Previous(text, at);
        const char32_t code = CodeAt(text, before);
        if (!BindsTheLetterAfter(code) || (code == kVirama && !joins_a_virama)) break;
        at = before;
    }
    return at;
}

std::vector<size_t> WordEnds(std::string_view paragraph) {
    std::vector<size_t> ends;
    size_t thai = std::string_view::npos;  // where the run of Thai letters began
    for (size_t at = 0; at <= paragraph.size(); at = at < paragraph.size() ? utf8::Next(paragraph, at) : at + 1) {
        const bool is_thai = at < paragraph.size() && In(CodeAt(paragraph, at), {{0x0E01, 0x0E5B}});
        if (is_thai && thai == std::string_view::npos) thai = at;
        if (!is_thai && thai != std::string_view::npos) {
            for (const size_t end : ThaiWordEnds(paragraph.substr(thai, at - thai))) ends.push_back(thai + end);
            thai = std::string_view::npos;
        }
        if (at == paragraph.size()) break;
        if (paragraph[at] == ' ' && at > 0) ends.push_back(at);
        if (CodeAt(paragraph, at) == kZeroWidthSpace) ends.push_back(utf8::Next(paragraph, at));
    }
    return ends;
}

}  // namespace ostrevan
