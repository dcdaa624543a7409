#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrevan {

// A list of the words of a language, kept as the distribution keeps its word lists for breaking lines: a double-array
// trie of letters, with the ends of words that share no start with another kept apart.
class WordList {
public:
    // Nothing where the bytes are not such a list.
    static std::optional<WordList> Read(std::string_view bytes);

    // A walk along the list, letter by letter.
    class Walk {
    public:
        // False, leaving the walk as it was, where no word goes on with this letter.
        bool Take(char32_t letter);
        bool AtWordEnd() const;

    private:
        friend class WordList;
        explicit Walk(const WordList& list) : list_(&list) {}
        bool Step(int32_t code);

        const WordList* list_;
        int32_t state_ = 2;  // the root
        bool in_tail_ = false;
        size_t at_ = 0;  // in the tail's letters
    };
    Walk Start() const { return Walk(*this); }

private:
    struct Cell {
        int32_t base = 0;
        int32_t check = 0;
    };

    int32_t Code(char32_t letter) const;  // 0 for none

    std::vector<std::pair<char32_t, char32_t>> ranges_;  // of letters, in order
    std::vector<Cell> cells_;
    std::vector<std::string> tails_;
};

// Where the words of a run of Thai letters end, as offsets after each word but the last, by the distribution's list.
// Letters the list does not know stand together as one word. Empty where there is no list.
std::vector<size_t> ThaiWordEnds(std::string_view run);

}  // namespace ostrevan
