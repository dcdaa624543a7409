#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrevan::platform {

// A stretch of one line that reads one way. Its text is in the order it was written: a right-to-left stretch is
// handed to the shaper as such, which lays its letters out from the right.
struct DirectedRun {
    std::string text;
    bool right_to_left = false;

    bool operator==(const DirectedRun&) const = default;
};

// Cuts one line into runs in the order they stand from left to right. The line reads the way its first Hebrew,
// Arabic or other letter reads; words of the other direction keep their own order within it, and a number reads
// left to right even among Arabic words. Marks that only steer the direction are taken out: they draw as nothing.
std::vector<DirectedRun> VisualRuns(std::string_view line);

// Whether a character is one of those marks, or any other that is never seen.
bool IsInvisibleMark(char32_t code);

}  // namespace ostrevan::platform
