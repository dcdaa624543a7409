/*
 * Splits a run of Thai letters into words with the help of a word list read from disk. Read checks
 * the bytes and builds three tables: letter ranges that turn letters into small codes, cells that
 * link one state to the next, and tails that hold the remainder of words. A Walk follows those
 * tables one letter at a time. ThaiWordEnds starts a walk at each place it can reach, keeps the
 * cheapest way to every later place, and then goes back from the end to collect the words.
 */
#include "engine/word_list.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/line_breaks.h"
#include "engine/utf8.h"

namespace ostrevan {
namespace {

constexpr uint32_t kLettersMark = 0xD9FCD9FC;
constexpr uint32_t kCellsMark = 0xDAFCDAFC;
constexpr uint32_t kTailsMark = 0xDFFCDFFC;
constexpr int32_t kRoot = 2;
constexpr int32_t kWordEnd = 0;
constexpr size_t kMostCells = 1 << 24;
constexpr size_t kMostRanges = 256;

// Reads the numbers of the list, which are big-endian.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    // Takes the next bytes with the highest first, so 00 00 01 02 gives 258. A width of 2 keeps
    // its sign: FF FF gives -1, which Read refuses as a length. When too few bytes are left,
    // nothing is taken.
    std::optional<int32_t> Int(size_t width = 4) {
        if (bytes_.size() < width) return std::nullopt;
        uint32_t value = 0;
        for (size_t i = 0; i < width; ++i) value = value << 8 | static_cast<uint8_t>(bytes_[i]);
        bytes_.remove_prefix(width);
        if (width == 2) return static_cast<int16_t>(value);
        return static_cast<int32_t>(value);
    }
    std::optional<std::string_view> Bytes(size_t count) {
        if (bytes_.size() < count) return std::nullopt;
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(count);
        return taken;
    }

private:
    std::string_view bytes_;
};

// Needs one whole UTF-8 character. The shift drops the length mark from the lead byte, and each
// further byte adds six bits: E0 B8 81 goes through 0 and 0x38 to 0xE01.
char32_t Decode(std::string_view character) {
    const auto lead = static_cast<uint8_t>(character[0]);
    char32_t code = character.size() == 1 ? lead : lead & (0x7Fu >> character.size());
    for (const char byte : character.substr(1)) code = code << 6 | (static_cast<uint8_t>(byte) & 0x3Fu);
    return code;
}

const WordList* ThaiWords() {
    // The file is read once, at the first call. If it cannot be opened there are no bytes, Read
    // returns nothing, and callers get null for the rest of the run.
    static const std::optional<WordList> list = [] {
        std::ifstream file("/usr/share/libthai/thbrk.tri", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        return WordList::Read(bytes);
    }();
    return list ? &*list : nullptr;
}

}  // namespace

std::optional<WordList> WordList::Read(std::string_view bytes) {
    Reader reader(bytes);
    WordList list;
    const std::optional<int32_t> letters_mark = reader.Int();
    const std::optional<int32_t> ranges = reader.Int();
    if (!letters_mark || static_cast<uint32_t>(*letters_mark) != kLettersMark || !ranges || *ranges < 0 ||
        static_cast<size_t>(*ranges) > kMostRanges) {
        return std::nullopt;
    }
    for (int32_t i = 0; i < *ranges; ++i) {
        const std::optional<int32_t> first = reader.Int();
        const std::optional<int32_t> last = reader.Int();
        if (!first || !last || *first <= 0 || *last < *first) return std::nullopt;
        list.ranges_.emplace_back(*first, *last);
    }
    // Code counts through the ranges in this order, so the order decides the code of each letter.
    std::ranges::sort(list.ranges_);

    const std::optional<int32_t> cells_mark = reader.Int();
    const std::optional<int32_t> cells = reader.Int();
    // More than kRoot cells are required because a walk starts by indexing the root cell without a
    // check of its own.
    if (!cells_mark || static_cast<uint32_t>(*cells_mark) != kCellsMark || !cells || *cells <= kRoot ||
        static_cast<size_t>(*cells) > kMostCells) {
        return std::nullopt;
    }
    list.cells_.resize(static_cast<size_t>(*cells));
    // The count includes cell 0, whose place is taken by the mark and the count just read, so the
    // pairs begin at cell 1.
    for (size_t i = 1; i < list.cells_.size(); ++i) {
        const std::optional<int32_t> base = reader.Int();
        const std::optional<int32_t> check = reader.Int();
        if (!base || !check) return std::nullopt;
        list.cells_[i] = {*base, *check};
    }

    const std::optional<int32_t> tails_mark = reader.Int();
    const std::optional<int32_t> first_free = reader.Int();
    const std::optional<int32_t> tails = reader.Int();
    if (!tails_mark || static_cast<uint32_t>(*tails_mark) != kTailsMark || !first_free || !tails || *tails < 0 ||
        static_cast<size_t>(*tails) > kMostCells) {
        return std::nullopt;
    }
    for (int32_t i = 0; i < *tails; ++i) {
        // The free-list link and the data are not kept, but they must be read to bring the reader
        // to the length and the letters.
        const std::optional<int32_t> next_free = reader.Int();
        const std::optional<int32_t> data = reader.Int();
        const std::optional<int32_t> length = reader.Int(2);
        if (!next_free || !data || !length || *length < 0) return std::nullopt;
        const std::optional<std::string_view> letters = reader.Bytes(static_cast<size_t>(*length));
        if (!letters) return std::nullopt;
        list.tails_.emplace_back(*letters);
    }
    return list;
}

// Numbers the letters from 1 across all the ranges: with ranges 10 to 12 and 20 to 25, letter 21
// gets 1 + 3 + 1 = 5.
int32_t WordList::Code(char32_t letter) const {
    int32_t code = 1;
    for (const auto& [first, last] : ranges_) {
        if (letter >= first && letter <= last) return code + static_cast<int32_t>(letter - first);
        code += static_cast<int32_t>(last - first + 1);
    }
    return 0;
}

bool WordList::Walk::Take(char32_t letter) {
    const int32_t code = list_->Code(letter);
    // Code 0 also means the end of a word, so without this test an unknown letter would be
    // accepted wherever a word ends.
    return code != 0 && Step(code);
}

bool WordList::Walk::AtWordEnd() const {
    // The end of a word is a step like any other, so it is tried on a copy and the walk itself can
    // go on to longer words.
    Walk copy = *this;
    return copy.Step(kWordEnd);
}

bool WordList::Walk::Step(int32_t code) {
    const auto& cells = list_->cells_;
    if (in_tail_) {
        const std::string& tail = list_->tails_[static_cast<size_t>(state_)];
        // Tails hold letter codes, one to a byte, and the place after the last one reads as the
        // word's end.
        const int32_t here = at_ < tail.size() ? static_cast<uint8_t>(tail[at_]) : kWordEnd;
        if (here != code) return false;
        if (code != kWordEnd) ++at_;
        return true;
    }
    // The next cell is base plus code, and it belongs to this state only if its check names the
    // state. The sum is made in 64 bits so that extreme numbers from the file cannot overflow it.
    const int64_t next = int64_t{cells[static_cast<size_t>(state_)].base} + code;
    if (next <= 0 || next >= static_cast<int64_t>(cells.size()) || cells[static_cast<size_t>(next)].check != state_)
        return false;
    state_ = static_cast<int32_t>(next);
    // A negative base leads out of the cells: -1 means tail 0 and -5 means tail 4. From then on
    // state_ is an index into tails_.
    if (const int32_t base = cells[static_cast<size_t>(state_)].base; base < 0) {
        // The rest of the only word that goes on so is kept apart.
        const int64_t tail = -int64_t{base} - 1;
        if (tail >= static_cast<int64_t>(list_->tails_.size())) return false;
        state_ = static_cast<int32_t>(tail);
        in_tail_ = true;
        at_ = 0;
    }
    return true;
}

std::vector<size_t> ThaiWordEnds(std::string_view run) {
    const WordList* words = ThaiWords();
    if (words == nullptr || run.empty()) return {};
    std::vector<size_t> offsets;  // of each letter, and the run's end
    std::vector<char32_t> letters;
    for (size_t at = 0; at < run.size(); at = utf8::Next(run, at)) {
        offsets.push_back(at);
        letters.push_back(Decode(run.substr(at, utf8::Next(run, at) - at)));
    }
    offsets.push_back(run.size());
    const size_t count = letters.size();
    const auto may_end = [&](size_t letter) { return MayBreakBefore(run, offsets[letter]); };

    // The fewest letters the list does not know, then the fewest words, up to each place; and the word that got there.
    struct Best {
        std::pair<size_t, size_t> cost{std::numeric_limits<size_t>::max(), 0};
        size_t from = 0;
        bool known = false;
    };
    std::vector<Best> best(count + 1);
    best[0].cost = {0, 0};
    const auto offer = [&](size_t to, size_t from, bool known) {
        const auto [unknown, words_so_far] = best[from].cost;
        // Costs compare by unknown letters first: two known words at {0, 2} beat one unknown
        // stretch of three letters at {3, 1}. On a tie the earlier offer stays, which is the one
        // with the earlier start.
        const std::pair cost{unknown + (known ? 0 : to - from), words_so_far + 1};
        if (cost < best[to].cost) best[to] = {cost, from, known};
    };
    // Every offer leads to a later place, so best[from] is final by the time it is read.
    for (size_t from = 0; from < count; ++from) {
        if (best[from].cost.first == std::numeric_limits<size_t>::max() || !may_end(from)) continue;
        WordList::Walk walk = words->Start();
        for (size_t letter = from; letter < count && walk.Take(letters[letter]); ++letter) {
            if (may_end(letter + 1) && walk.AtWordEnd()) offer(letter + 1, from, true);
        }
        // The fallback steps over the shortest stretch that may end, known or not, so that an
        // unknown letter does not cut off the places after it.
        size_t sign_end = from + 1;
        while (!may_end(sign_end)) ++sign_end;
        offer(sign_end, from, false);
    }

    struct Word {
        size_t end;
        bool known;
    };
    std::vector<Word> found;
    // The links run from the end to the start, so the words are found last first and then
    // reversed.
    for (size_t at = count; at > 0; at = best[at].from) found.push_back({at, best[at].known});
    std::ranges::reverse(found);
    std::vector<size_t> ends;
    // For known, unknown, unknown, known, the ends kept are those after the first word and after
    // the second unknown one.
    for (size_t i = 0; i + 1 < found.size(); ++i) {
        // Letters the list does not know stay together.
        if (!found[i].known && !found[i + 1].known) continue;
        ends.push_back(offsets[found[i].end]);
    }
    return ends;
}

}  // namespace ostrevan
