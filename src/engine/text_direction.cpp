#include "engine/text_direction.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <utility>

#include "engine/utf8.h"

namespace ostrevan {
namespace {

enum class Kind : uint8_t { kLeft, kRight, kNumber, kNeutral, kFollowing };

constexpr char32_t kLeftMark = 0x200E;
constexpr char32_t kRightMark = 0x200F;
// The marks that open a stretch set apart from its line (left to right, right to left, or as its first letter), and
// the one that closes it.
constexpr char32_t kFirstSetApart = 0x2066;
constexpr char32_t kEndOfSetApart = 0x2069;

using utf8::In;

char32_t Decode(std::string_view character) {
    const auto lead = static_cast<uint8_t>(character[0]);
    char32_t code = character.size() == 1 ? lead : lead & (0x7Fu >> character.size());
    for (const char byte : character.substr(1)) code = code << 6 | (static_cast<uint8_t>(byte) & 0x3Fu);
    return code;
}

// The figures of an Arabic number and the signs that belong to one: its decimal and thousands signs, and those written
// before it, such as the sign of a year or of a page.
bool IsArabicNumber(char32_t code) {
    return In(code, {{0x0600, 0x0605}, {0x0660, 0x0669}, {0x066B, 0x066C}, {0x06DD, 0x06DD}, {0x08E2, 0x08E2}});
}

// Marks written on the letter before them: accents, the points and vowels of Hebrew and Arabic, the vowel signs of
// Devanagari and Thai that stand over or under a letter, a figure's key, joiners, variation selectors and skin tones.
bool IsWrittenOnTheLetterBefore(char32_t code) {
    return In(
        code,
        {{0x0300, 0x036F}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2}, {0x05C4, 0x05C5}, {0x05C7, 0x05C7},
         {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8},
         {0x06EA, 0x06ED}, {0x0711, 0x0711}, {0x0730, 0x074A}, {0x07A6, 0x07B0}, {0x07EB, 0x07F3}, {0x07FD, 0x07FD},
         {0x0898, 0x089F}, {0x08CA, 0x08E1}, {0x08E3, 0x0902}, {0x093A, 0x093A}, {0x093C, 0x093C}, {0x0941, 0x0948},
         {0x094D, 0x094D}, {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},
         {0x200C, 0x200D}, {0x20D0, 0x20FF}, {0xFB1E, 0xFB1E}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}});
}

// Characters that are never seen and steer nothing, passed over as if they were not there, so that a zero-width space
// inside a time leaves it whole. The marks that would embed words or turn them round are among them: a piece of text,
// such as a name, can't turn the words around it.
bool IsPassedOver(char32_t code) {
    return In(code, {{0x200B, 0x200B}, {0x202A, 0x202E}, {0x2060, 0x2064}, {0xFEFF, 0xFEFF}});
}

// Signs in the Arabic block that read as the words around them, as signs elsewhere do: its comma, which also parts the
// figures of a number, its percent and per mille signs, and a few others.
bool IsArabicSign(char32_t code) {
    return In(code, {{0x0606, 0x0607},
                     {0x0609, 0x060A},
                     {0x060C, 0x060C},
                     {0x060E, 0x060F},
                     {0x066A, 0x066A},
                     {0x06DE, 0x06DE},
                     {0x06E9, 0x06E9}});
}

// A short form of the characters' directions, enough for the scripts that players write in.
Kind KindOf(char32_t code) {
    if (code == kLeftMark) return Kind::kLeft;
    if (code == kRightMark || code == 0x061C) return Kind::kRight;
    if (In(code, {{U'0', U'9'}, {0x06F0, 0x06F9}}) || IsArabicNumber(code)) return Kind::kNumber;
    if (IsWrittenOnTheLetterBefore(code)) return Kind::kFollowing;
    if (IsArabicSign(code)) return Kind::kNeutral;
    // Hebrew, Arabic, Syriac, Thaana, N'Ko and the Arabic presentation forms.
    if (In(code, {{0x0590, 0x08FF}, {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFF}})) return Kind::kRight;
    if (code < 0x80) return std::isalpha(static_cast<int>(code)) ? Kind::kLeft : Kind::kNeutral;
    if (In(code, {{0x0080, 0x00A9},
                  {0x00AB, 0x00B4},
                  {0x00B6, 0x00B9},
                  {0x00BB, 0x00BF},
                  {0x00D7, 0x00D7},
                  {0x00F7, 0x00F7},
                  {0x2000, 0x2BFF},
                  {0x3000, 0x303F},
                  {0xFE10, 0xFE6F},
                  {0xFF01, 0xFF20},
                  {0x1F000, 0x1FAFF}})) {
        return Kind::kNeutral;
    }
    return Kind::kLeft;
}

struct Letter {
    std::string_view text;
    Kind kind;
    int level = 0;
};

}  // namespace

bool IsInvisibleMark(char32_t code) {
    return In(code, {{0x061C, 0x061C},
                     {0x200B, 0x200B},
                     {0x200E, 0x200F},
                     {0x202A, 0x202E},
                     {0x2060, 0x2064},
                     {0x2066, 0x2069},
                     {0xFEFF, 0xFEFF}});
}

namespace {

std::vector<Letter> LettersOf(std::string_view line) {
    std::vector<Letter> letters;
    for (size_t at = 0; at < line.size();) {
        const size_t next = utf8::Next(line, at);
        const std::string_view character = line.substr(at, next - at);
        Kind kind = KindOf(Decode(character));
        if (kind == Kind::kFollowing) {
            const auto before = std::ranges::find_if(
                letters | std::views::reverse, [](const Letter& letter) { return !IsPassedOver(Decode(letter.text)); });
            kind = before != letters.rend() ? before->kind : Kind::kNeutral;
        }
        letters.push_back({character, kind});
        at = next;
    }
    return letters;
}

std::optional<Kind> FirstStrong(std::span<const Letter> letters) {
    int apart = 0;
    for (const Letter& letter : letters) {
        const char32_t code = Decode(letter.text);
        if (code >= kFirstSetApart && code < kEndOfSetApart) {
            ++apart;
        } else if (code == kEndOfSetApart) {
            apart = std::max(apart - 1, 0);
        } else if (apart == 0 && (letter.kind == Kind::kLeft || letter.kind == Kind::kRight)) {
            return letter.kind;
        }
    }
    return std::nullopt;
}

// The closing bracket of an opening one, or nothing where `code` opens no pair.
char32_t ClosingOf(char32_t code) {
    static constexpr std::pair<char32_t, char32_t> kPairs[] = {
        {'(', ')'},       {'[', ']'},       {'{', '}'},       {0x2045, 0x2046}, {0x207D, 0x207E}, {0x208D, 0x208E},
        {0x2308, 0x2309}, {0x230A, 0x230B}, {0x2329, 0x232A}, {0x2768, 0x2769}, {0x276A, 0x276B}, {0x276C, 0x276D},
        {0x276E, 0x276F}, {0x2770, 0x2771}, {0x2772, 0x2773}, {0x2774, 0x2775}, {0x27E6, 0x27E7}, {0x27E8, 0x27E9},
        {0x27EA, 0x27EB}, {0x27EC, 0x27ED}, {0x27EE, 0x27EF}, {0x2983, 0x2984}, {0x2985, 0x2986}, {0x3008, 0x3009},
        {0x300A, 0x300B}, {0x300C, 0x300D}, {0x300E, 0x300F}, {0x3010, 0x3011}, {0x3014, 0x3015}, {0x3016, 0x3017},
        {0x3018, 0x3019}, {0x301A, 0x301B}, {0xFE59, 0xFE5A}, {0xFE5B, 0xFE5C}, {0xFE5D, 0xFE5E}, {0xFF08, 0xFF09},
    };
    const auto* pair = std::ranges::find(kPairs, code, &std::pair<char32_t, char32_t>::first);
    return pair != std::end(kPairs) ? pair->second : 0;
}

// The brackets of the line that close what they open, each as the places of its two halves, in the order they open.
// A closing bracket closes the nearest one of its kind still open, and those opened inside it are left unpaired.
std::vector<std::pair<size_t, size_t>> BracketPairs(const std::vector<Letter>& letters) {
    constexpr size_t kDeepest = 63;
    std::vector<std::pair<char32_t, size_t>> open;
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].kind != Kind::kNeutral) continue;
        const char32_t code = Decode(letters[i].text);
        if (const char32_t closing = ClosingOf(code); closing != 0) {
            if (open.size() == kDeepest) break;
            open.emplace_back(closing, i);
            continue;
        }
        const auto opener = std::ranges::find(open | std::views::reverse, code, &std::pair<char32_t, size_t>::first);
        if (opener == open.rend()) continue;
        pairs.emplace_back(opener->second, i);
        open.erase(std::prev(opener.base()), open.end());
    }
    std::ranges::sort(pairs);
    return pairs;
}

// A bracket pair reads as the words it holds where they read as the line does, or where the words before it read as
// they do; otherwise as the line. A pair holding no word is left to its neighbours, as any sign.
void TakeTheDirectionOfWhatTheyHold(std::vector<Letter>& letters, Kind base) {
    const auto strong = [](Kind kind) -> std::optional<Kind> {
        if (kind == Kind::kLeft) return Kind::kLeft;
        if (kind == Kind::kRight || kind == Kind::kNumber) return Kind::kRight;
        return std::nullopt;
    };
    for (const auto& [opening, closing] : BracketPairs(letters)) {
        bool holds_the_lines = false;
        bool holds_the_other = false;
        for (size_t i = opening + 1; i < closing; ++i) {
            const std::optional<Kind> kind = strong(letters[i].kind);
            holds_the_lines |= kind == base;
            holds_the_other |= kind.has_value() && kind != base;
        }
        if (!holds_the_lines && !holds_the_other) continue;
        Kind taken = base;
        if (!holds_the_lines) {
            Kind before = base;
            for (size_t i = opening; i-- > 0;) {
                if (const std::optional<Kind> kind = strong(letters[i].kind)) {
                    before = *kind;
                    break;
                }
            }
            taken = before;
        }
        for (const size_t half : {opening, closing}) {
            letters[half].kind = taken;
            // A mark written on a bracket goes with it.
            for (size_t i = half + 1; i < letters.size() && KindOf(Decode(letters[i].text)) == Kind::kFollowing; ++i) {
                letters[i].kind = taken;
            }
        }
    }
}

// Signs that part a number's groups, its decimals, the hours of a time or the day of a date.
bool PartsANumber(char32_t code) {
    return In(code, {{',', ','},
                     {'.', '/'},
                     {':', ':'},
                     {0x00A0, 0x00A0},
                     {0x202F, 0x202F},
                     {0x060C, 0x060C},
                     {0x2044, 0x2044},
                     {0xFE50, 0xFE50},
                     {0xFE52, 0xFE52},
                     {0xFE55, 0xFE55},
                     {0xFF0C, 0xFF0C},
                     {0xFF0E, 0xFF0F},
                     {0xFF1A, 0xFF1A}});
}

// Signs that add or take away.
bool SignsASum(char32_t code) {
    return In(code, {{'+', '+'},
                     {'-', '-'},
                     {0x207A, 0x207B},
                     {0x208A, 0x208B},
                     {0x2212, 0x2212},
                     {0xFE62, 0xFE63},
                     {0xFF0B, 0xFF0B},
                     {0xFF0D, 0xFF0D}});
}

// Signs written before or after an amount: the hash of a number, percent and per mille, degrees, primes, plus-minus and
// the currencies.
bool StandsByAnAmount(char32_t code) {
    return In(code, {{'#', '%'},
                     {0x00A2, 0x00A5},
                     {0x00B0, 0x00B1},
                     {0x0609, 0x060A},
                     {0x066A, 0x066A},
                     {0x0E3F, 0x0E3F},
                     {0x2030, 0x2034},
                     {0x20A0, 0x20CF},
                     {0x2213, 0x2213},
                     {0xFE5F, 0xFE5F},
                     {0xFE69, 0xFE6A},
                     {0xFF03, 0xFF05},
                     {0xFFE0, 0xFFE1},
                     {0xFFE5, 0xFFE6}});
}

bool IsArabicLetter(char32_t code) {
    return In(code, {{0x0600, 0x07BF}, {0x0860, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}});
}

// A sign standing alone between two digits of one kind is part of their number, so that a time, coordinates or a
// date read whole: digits after Arabic words count as Arabic ones, and a plus or minus joins European ones only.
void JoinNumbers(std::vector<Letter>& letters) {
    enum class Figure : uint8_t { kNone, kEuropean, kArabic };
    std::vector<Figure> figures(letters.size(), Figure::kNone);
    bool after_arabic = false;
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t code = Decode(letters[i].text);
        const Kind own = KindOf(code);
        if (own == Kind::kLeft || own == Kind::kRight) after_arabic = own == Kind::kRight && IsArabicLetter(code);
        if (letters[i].kind != Kind::kNumber) continue;
        if (own == Kind::kFollowing) {
            figures[i] = i > 0 ? figures[i - 1] : Figure::kNone;
        } else {
            figures[i] = after_arabic || IsArabicNumber(code) ? Figure::kArabic : Figure::kEuropean;
        }
    }
    for (size_t i = 1; i + 1 < letters.size(); ++i) {
        if (letters[i].kind != Kind::kNeutral || figures[i - 1] == Figure::kNone || figures[i - 1] != figures[i + 1]) {
            continue;
        }
        const char32_t code = Decode(letters[i].text);
        if (PartsANumber(code) || (figures[i - 1] == Figure::kEuropean && SignsASum(code))) {
            letters[i].kind = Kind::kNumber;
        }
    }
    // Signs written before or after an amount, side by side and with the marks written on them, go with a European
    // number they touch.
    for (size_t first = 0; first < letters.size();) {
        if (letters[first].kind != Kind::kNeutral || !StandsByAnAmount(Decode(letters[first].text))) {
            ++first;
            continue;
        }
        size_t last = first + 1;
        for (; last < letters.size() && letters[last].kind == Kind::kNeutral; ++last) {
            const char32_t code = Decode(letters[last].text);
            if (!StandsByAnAmount(code) && KindOf(code) != Kind::kFollowing) break;
        }
        const bool touches = (first > 0 && figures[first - 1] == Figure::kEuropean) ||
                             (last < letters.size() && figures[last] == Figure::kEuropean);
        for (size_t i = first; touches && i < last; ++i) letters[i].kind = Kind::kNumber;
        first = last;
    }
}

}  // namespace

bool ReadsRightToLeft(std::string_view paragraph) { return FirstStrong(LettersOf(paragraph)) == Kind::kRight; }

std::string SetApart(std::string_view piece) {
    // Whatever marks the piece holds, they end nothing it did not begin, and what they begin ends with it.
    std::string whole;
    int open = 0;
    for (size_t at = 0; at < piece.size();) {
        const size_t next = utf8::Next(piece, at);
        const std::string_view character = piece.substr(at, next - at);
        at = next;
        const char32_t code = Decode(character);
        if (code >= kFirstSetApart && code < kEndOfSetApart) {
            ++open;
        } else if (code == kEndOfSetApart) {
            if (open == 0) continue;
            --open;
        }
        whole += character;
    }
    for (; open > 0; --open) whole += "\u2069";
    // A piece written wholly from the left reads so wherever it stands; one that holds a letter from the right, at its
    // start or its end, would take the words beside it into its own.
    const std::vector<Letter> letters = LettersOf(whole);
    if (std::ranges::none_of(letters, [](const Letter& letter) { return letter.kind == Kind::kRight; })) return whole;
    return "\u2068" + whole + "\u2069";
}

namespace {

enum class Joining : uint8_t { kNone, kArabic, kDevanagari, kThai };

// The script of a letter or sign that is shaped with its neighbours in a word, without the scripts' digits and
// punctuation: Arabic letters join, Devanagari ones hang from one headline and build conjuncts, and Thai ones carry
// their vowels and tone marks over and under them.
Joining JoiningOf(char32_t code) {
    if (In(code, {{0x0610, 0x061A},
                  {0x0620, 0x065F},
                  {0x066E, 0x06D3},
                  {0x06D5, 0x06ED},
                  {0x06EE, 0x06EF},
                  {0x06FA, 0x06FF},
                  {0x0750, 0x077F},
                  {0x08A0, 0x08FF},
                  {0xFB50, 0xFDFF},
                  {0xFE70, 0xFEFC}})) {
        return Joining::kArabic;
    }
    if (In(code, {{0x0900, 0x0963}, {0x0971, 0x097F}, {0x1CD0, 0x1CFF}, {0xA8E0, 0xA8FF}})) return Joining::kDevanagari;
    if (In(code, {{0x0E01, 0x0E3A}, {0x0E40, 0x0E4E}})) return Joining::kThai;
    return Joining::kNone;
}

}  // namespace

bool InsideAJoinedWord(std::string_view text, size_t offset) {
    if (offset == 0 || offset >= text.size()) return false;
    const auto joining = [&](size_t at) { return JoiningOf(Decode(text.substr(at, utf8::Next(text, at) - at))); };
    const Joining before = joining(utf8::Previous(text, offset));
    return before != Joining::kNone && before == joining(offset);
}

std::string_view MarkToRead(std::string_view piece, bool right_to_left) {
    if (ReadsRightToLeft(piece) == right_to_left) return {};
    return right_to_left ? "\u200F" : "\u200E";
}

std::vector<DirectedRun> VisualRuns(std::string_view line) {
    std::vector<DirectedRun> visual;
    for (const DirectedSpan& span : VisualSpans(line)) {
        DirectedRun& run = visual.emplace_back(DirectedRun{"", span.right_to_left});
        const std::string_view text = line.substr(span.begin, span.end - span.begin);
        for (size_t at = 0; at < text.size();) {
            const size_t next = utf8::Next(text, at);
            if (!IsInvisibleMark(Decode(text.substr(at, next - at)))) run.text += text.substr(at, next - at);
            at = next;
        }
    }
    return visual;
}

namespace {

// How deep stretches set apart may lie within one another; deeper marks are read as any sign.
constexpr int kDeepestApart = 125;

// The level a letter of a resolved kind takes in a stretch at `level`: one deeper where it reads the other way, and a
// number two deeper among left-to-right words.
int LevelOf(Kind kind, int level) {
    const bool odd = level % 2 == 1;
    if (kind == Kind::kRight) return odd ? level : level + 1;
    if (kind == Kind::kNumber) return odd ? level + 1 : level + 2;
    return odd ? level + 1 : level;
}

// Where the stretch set apart by the mark at `opening` ends: at its own closing mark, or at the end of `end`.
size_t EndOfSetApart(const std::vector<Letter>& letters, size_t opening, size_t end) {
    int open = 0;
    for (size_t i = opening; i < end; ++i) {
        const char32_t code = Decode(letters[i].text);
        if (code >= kFirstSetApart && code < kEndOfSetApart) {
            ++open;
        } else if (code == kEndOfSetApart && --open == 0) {
            return i;
        }
    }
    return end;
}

// Gives the letters from `begin` to `end`, which read as `base` at `level`, their levels. A stretch set apart within
// them stands among them as its two marks, read as signs, and is laid out by itself: as its mark says, or as its own
// first letter reads.
void Resolve(std::vector<Letter>& letters, size_t begin, size_t end, Kind base, int level, int depth) {
    struct Apart {
        size_t begin, end;
        Kind base;
    };
    std::vector<size_t> places;
    std::vector<Apart> apart;
    for (size_t i = begin; i < end; ++i) {
        const char32_t code = Decode(letters[i].text);
        if (IsPassedOver(code)) continue;
        places.push_back(i);
        if (code < kFirstSetApart || code >= kEndOfSetApart || depth == kDeepestApart) continue;
        const size_t closing = EndOfSetApart(letters, i, end);
        const std::span<const Letter> inside(letters.begin() + static_cast<ptrdiff_t>(i) + 1,
                                             letters.begin() + static_cast<ptrdiff_t>(closing));
        const Kind own = code == kFirstSetApart       ? Kind::kLeft
                         : code == kFirstSetApart + 1 ? Kind::kRight
                                                      : FirstStrong(inside).value_or(Kind::kLeft);
        apart.push_back({i + 1, closing, own});
        if (closing < end) places.push_back(closing);
        i = closing;
    }

    std::vector<Letter> sequence;
    for (const size_t place : places) sequence.push_back(letters[place]);
    JoinNumbers(sequence);
    // A number after left-to-right words is one of them; after right-to-left ones it stands apart, read left to right.
    Kind strong = base;
    for (Letter& letter : sequence) {
        if (letter.kind == Kind::kLeft || letter.kind == Kind::kRight) strong = letter.kind;
        if (letter.kind == Kind::kNumber && strong == Kind::kLeft) letter.kind = Kind::kLeft;
    }
    TakeTheDirectionOfWhatTheyHold(sequence, base);
    // Spaces and signs between two stretches of one direction take it; between two directions, the line's.
    const auto direction = [](Kind kind) { return kind == Kind::kNumber ? Kind::kRight : kind; };
    for (size_t first = 0; first < sequence.size();) {
        if (sequence[first].kind != Kind::kNeutral) {
            ++first;
            continue;
        }
        size_t last = first;
        while (last < sequence.size() && sequence[last].kind == Kind::kNeutral) ++last;
        const Kind before = first > 0 ? direction(sequence[first - 1].kind) : base;
        const Kind after = last < sequence.size() ? direction(sequence[last].kind) : base;
        for (size_t i = first; i < last; ++i) sequence[i].kind = before == after ? before : base;
        first = last;
    }
    for (size_t i = 0; i < places.size(); ++i) {
        letters[places[i]].kind = sequence[i].kind;
        letters[places[i]].level = LevelOf(sequence[i].kind, level);
    }

    for (const Apart& stretch : apart) {
        // The next level that reads the stretch's way.
        const int deeper = level + ((level % 2 == 1) == (stretch.base == Kind::kRight) ? 2 : 1);
        Resolve(letters, stretch.begin, stretch.end, stretch.base, deeper, depth + 1);
    }
}

}  // namespace

std::vector<DirectedSpan> VisualSpans(std::string_view line, std::optional<bool> right_to_left) {
    std::vector<Letter> letters = LettersOf(line);
    const Kind base =
        right_to_left ? (*right_to_left ? Kind::kRight : Kind::kLeft) : FirstStrong(letters).value_or(Kind::kLeft);
    Resolve(letters, 0, letters.size(), base, base == Kind::kRight ? 1 : 0, 0);

    struct Run {
        DirectedSpan span;
        int level;
        // A mark setting a stretch apart, which draws as nothing but keeps the runs on its two sides from turning
        // round as one where it stands lower than they do.
        bool bound = false;
    };
    std::vector<Run> runs;
    for (const Letter& letter : letters) {
        const auto begin = static_cast<size_t>(letter.text.data() - line.data());
        if (const char32_t code = Decode(letter.text); IsInvisibleMark(code)) {
            if (code >= kFirstSetApart && code <= kEndOfSetApart && !runs.empty() && letter.level < runs.back().level) {
                runs.push_back({{begin, begin, false}, letter.level, true});
            }
            continue;
        }
        if (runs.empty() || runs.back().bound || runs.back().level != letter.level)
            runs.push_back({{begin, begin, letter.level % 2 == 1}, letter.level});
        runs.back().span.end = begin + letter.text.size();
    }
    // From the deepest level up, each stretch at that level or deeper turns round.
    int deepest = 0;
    for (const Run& run : runs) deepest = std::max(deepest, run.level);
    for (int level = deepest; level >= 1; --level) {
        for (auto begin = runs.begin(); begin != runs.end();) {
            if (begin->level < level) {
                ++begin;
                continue;
            }
            auto end = std::find_if(begin, runs.end(), [level](const Run& run) { return run.level < level; });
            std::reverse(begin, end);
            begin = end;
        }
    }
    std::vector<DirectedSpan> visual;
    for (const Run& run : runs) {
        if (!run.bound) visual.push_back(run.span);
    }
    return visual;
}

}  // namespace ostrevan
