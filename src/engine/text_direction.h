#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

// A stretch of one line that reads one way. Its text is in the order it was written: a right-to-left stretch is
// handed to the shaper as such, which lays its letters out from the right.
struct DirectedRun {
    std::string text;
    bool right_to_left = false;

    bool operator==(const DirectedRun&) const = default;
};

// The same stretch as the bytes of the line it came from, marks that steer the direction included.
struct DirectedSpan {
    size_t begin = 0;
    size_t end = 0;
    bool right_to_left = false;
};

// Whether a paragraph reads from the right: its first Hebrew, Arabic or other right-to-left letter comes before any
// left-to-right one.
bool ReadsRightToLeft(std::string_view paragraph);

// A piece of text to be filled into other words, such as a player's name, set apart by marks where it holds a letter
// that reads from the right, at its start or its end, so that it cannot decide which way those words read nor take
// them into its own. Words set apart so are passed over in finding a paragraph's first letter, and are laid out by
// themselves: they read as they would alone, and stand among the words around them as one sign. Marks of that kind
// within the piece end and begin nothing beyond it: those that end what it did not begin are left out, and what it
// begins ends with it.
std::string SetApart(std::string_view piece);

// Cuts one line into runs in the order they stand from left to right. The line reads the way its first Hebrew,
// Arabic or other letter reads, or as `right_to_left` says where it is a piece of a longer paragraph; words of the
// other direction keep their own order within it, and a number reads left to right even among Arabic words, whole
// with the signs between its figures (a time, coordinates, a date). Marks that only steer the direction are taken
// out: they draw as nothing. Those that would embed words or turn them round steer nothing either, so that no piece
// of a line, such as a name, can turn the words around it.
std::vector<DirectedRun> VisualRuns(std::string_view line);
std::vector<DirectedSpan> VisualSpans(std::string_view line, std::optional<bool> right_to_left = std::nullopt);

// Whether a character is one of those marks, or any other that is never seen.
bool IsInvisibleMark(char32_t code);

// Whether `offset` falls inside a word of a script whose letters join or bind, such as Arabic, Devanagari or Thai:
// its letters take the forms and places they have there only where the word is shaped whole.
bool InsideAJoinedWord(std::string_view text, size_t offset);

// The mark that makes a piece of a line read as its paragraph does, where it would read otherwise by itself; or
// nothing.
std::string_view MarkToRead(std::string_view piece, bool right_to_left);

}  // namespace ostrevan
