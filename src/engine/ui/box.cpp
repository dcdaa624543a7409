/*
 * Turns an element's sizing and placing attributes into a Box, and shares out room between
 * children. Box::Read fills in lengths, flow and alignments, and Length::Limit narrows what the
 * content asks for to what the box allows. Distribute needs each share's extent, most and grow set
 * beforehand and writes its size, leaving the search for a common level to FillTo.
 */
#include "engine/ui/box.h"

#include <algorithm>
#include <string>

#include "engine/layout/element.h"

namespace ostrevan {
namespace {

// Halving kUnbounded 36 times leaves a step of about 0.000015, far below kRounding.
constexpr int kBisections = 36;

void ReadLength(const Element& element, const std::string& name, Box::Length& length) {
    if (const std::string_view text = element.Text(name); !text.empty()) {
        length.fill = text == "fill";
        length.fixed = length.fill || text == "auto" ? std::nullopt : std::optional(element.Number(name));
    }
    length.least = element.Number("min-" + name, length.least);
    // A maximum below the minimum is raised to it, as std::clamp in Limit needs ordered bounds: 50
    // and 30 become 50 and 50.
    length.most = std::max(element.Number("max-" + name, length.most), length.least);
}

Box::Padding ReadPadding(const Element& element) {
    const std::vector<float> pad = element.Numbers("pad");
    if (pad.size() == 4) return {pad[0], pad[1], pad[2], pad[3]};
    const Vec2 both = element.Pair("pad");
    return {both.x, both.y, both.x, both.y};
}

Box::Align ReadAlign(const Element& element, std::string_view name, Box::Align fallback) {
    const std::string_view word = element.Text(name);
    if (word == "left" || word == "top") return Box::Align::kStart;
    if (word == "right" || word == "bottom") return Box::Align::kEnd;
    // The words stand in the order of the enumeration and must keep to it.
    return element.Choice(name, {"auto", "start", "center", "end", "stretch", "between", "around"}, fallback);
}

Vec2 ReadPoint(const Element& element, std::string_view name, Vec2 fallback) {
    const int index = element.Choice(
        name, {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"}, -1);
    // The words are a grid read row by row, with y up: "right" is 5, so x is 5 % 3 - 1 = 1 and y
    // is 1 - 5 / 3 = 0.
    return index < 0 ? fallback : Vec2{static_cast<float>(index % 3 - 1), static_cast<float>(1 - index / 3)};
}

// Gives every share its size at the highest level at which they all still fit.
template <class SizeAt>
void FillTo(std::span<Share> shares, float room, SizeAt size_at) {
    double low = 0;
    double high = kUnbounded;
    for (int i = 0; i < kBisections; ++i) {
        const double level = (low + high) / 2;
        float total = 0;
        for (const Share& share : shares) total += size_at(share, static_cast<float>(level));
        (total <= room ? low : high) = level;
    }
    // low is the highest level found to fit, or 0 if none was. Sizes are written only now because
    // size_at may read the former ones.
    for (Share& share : shares) share.size = size_at(share, static_cast<float>(low));
}

}  // namespace

Extent Box::Length::Limit(Extent content) const {
    if (fixed) return {*fixed, *fixed};
    return {std::clamp(content.least, least, most), std::clamp(content.natural, least, most)};
}

void Box::Read(const Element& element) {
    ReadLength(element, "w", width);
    ReadLength(element, "h", height);
    grow = element.Number("grow", grow);
    self = ReadAlign(element, "self", self);
    free = element.Has("x") || element.Has("y") || element.Has("anchor") || element.Has("pivot");
    anchor = ReadPoint(element, "anchor", {});
    pivot = ReadPoint(element, "pivot", anchor);

    columns = std::max(1, static_cast<int>(element.Number("columns", 1)));
    cell = element.Number("cell");
    if (columns > 1 || cell > 0) flow = Flow::kGrid;
    // Several columns or a cell width imply a grid, but a flow that is written out wins.
    flow = element.Choice("flow", {"stack", "row", "column", "grid"}, flow);
    pad = ReadPadding(element);
    gap = element.Pair("gap");
    align = ReadAlign(element, "align", align);
    justify = ReadAlign(element, "justify", justify);
}

float AlignedOffset(Box::Align align, float spare) {
    if (align == Box::Align::kCenter) return spare / 2;
    return align == Box::Align::kEnd ? spare : 0;
}

float AlignedOffset(Box::Align align, float spare, bool right_to_left) {
    // Everything but centre and end goes to the right edge, kAuto included.
    if (right_to_left && align != Box::Align::kCenter)
        align = align == Box::Align::kEnd ? Box::Align::kStart : Box::Align::kEnd;
    return AlignedOffset(align, spare);
}

void Distribute(std::span<Share> shares, float room) {
    float total = 0;
    for (Share& share : shares) total += share.size = share.grow > 0 ? share.extent.least : share.extent.natural;
    // Growing shares already stand at their least, so the others are capped: 100 and 40 in a room
    // of 100 become 60 and 40.
    if (total > room + kRounding) {
        FillTo(shares, room, [](const Share& share, float level) {
            return std::max(share.extent.least, std::min(level, share.size));
        });
    } else if (std::ranges::any_of(shares, [](const Share& share) { return share.grow > 0; })) {
        // The level counts whole sizes, not additions: with 200 left, grow 1 and 3 meet at level
        // 50 and get 50 and 150, unless least or most holds one back.
        FillTo(shares, room, [](const Share& share, float level) {
            return std::max(share.size, std::min(level * share.grow, share.most));
        });
    }
}

}  // namespace ostrevan
