// How a widget measures and places its children. Widths are settled first, then heights for those widths.

#include <algorithm>
#include <cmath>

#include "engine/ui/widget.h"

namespace ostrevan {
namespace {

using Align = Box::Align;
using Flow = Box::Flow;

constexpr float kOverflowTolerance = 0.5f;

Extent Larger(Extent a, Extent b) { return {std::max(a.least, b.least), std::max(a.natural, b.natural)}; }
Extent Plus(Extent extent, float amount) { return {extent.least + amount, extent.natural + amount}; }
// The test for zero also keeps count - 1 from wrapping round, as size_t has no negative values.
float Gaps(size_t count, float gap) { return count > 0 ? static_cast<float>(count - 1) * gap : 0; }

Share ShareOf(Extent extent, const Box::Length& length, float grow) {
    // A fixed length never grows; one that fills without a weight of its own counts as weight 1.
    return {extent, length.most, length.fixed ? 0 : (length.fill && grow == 0 ? 1 : grow)};
}

// The room in which everyone has their natural size, given that those that grow keep their proportions.
Extent Total(const std::vector<Share>& shares, float gap) {
    Extent total;
    float weights = 0;
    float per_weight = 0;
    for (const Share& share : shares) {
        total.least += share.extent.least;
        weights += share.grow;
        if (share.grow > 0) {
            // The neediest child sets the room per weight: natural sizes 30 and 40 with weights 1
            // and 2 need 30 per weight, 90 in all. Their plain sum, 70, would leave the first one
            // short.
            per_weight = std::max(per_weight, share.extent.natural / share.grow);
        } else {
            total.natural += share.extent.natural;
        }
    }
    total.natural += weights * per_weight;
    return Plus(total, Gaps(shares.size(), gap));
}

// The size across a flow.
float Across(Extent extent, const Box::Length& length, Align align, float room) {
    if (length.fixed) return *length.fixed;
    // std::clamp requires that `least` does not exceed `most`.
    if (length.fill || align == Align::kStretch) return std::clamp(room, length.least, length.most);
    // Shrinks to the room but never below `least`, so the result can be larger than the room.
    return std::max(extent.least, std::min(extent.natural, room));
}

float OffsetAcross(Align align, float spare) {
    // A stretched child has room to spare when its `most` or a fixed size holds it back; it is
    // then centred.
    return AlignedOffset(align == Align::kStretch ? Align::kCenter : align, spare);
}

Rect FromTopLeft(const Rect& area, Vec2 inset, Vec2 size) {
    // Insets count down from the top while y grows upward: with the top at 100, an inset of 10 and
    // a height of 30 cover 60 to 90.
    const Vec2 corner{area.min.x + inset.x, area.max.y - inset.y};
    return {{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}};
}

}  // namespace

// The active children that take part in a widget's flow.
class Widget::Children {
public:
    explicit Children(const Widget& parent) : box_(parent.box_), tone_(parent.tone_) {
        for (const Object* object : parent.object().children()) {
            Widget* child = object->active() ? object->Get<Widget>() : nullptr;
            // Free children are left out of every measurement here; ArrangeContent places them
            // afterwards.
            if (child && !child->box_.free) all_.push_back(child);
        }
    }

    Extent Width() const {
        if (box_.flow == Flow::kRow) return Total(RowShares(), box_.gap.x);
        Extent widest;
        for (Widget* child : all_) widest = Larger(widest, child->Width());
        if (box_.flow != Flow::kGrid) return widest;
        const size_t count = box_.cell > 0 ? all_.size() : static_cast<size_t>(box_.columns);
        const auto across = [&](float cell) { return cell * static_cast<float>(count) + Gaps(count, box_.gap.x); };
        // With a set cell width the grid can wrap down to one column, so it needs one cell at
        // least, and naturally all in one line: three cells of 40 with gaps of 5 ask for 40 and
        // 130.
        if (box_.cell > 0) return {box_.cell, std::max(box_.cell, across(box_.cell))};
        return {across(widest.least), across(widest.natural)};
    }

    Extent Height(float width) const {
        // Heights depend on widths, so the children are laid out across before they are measured
        // down.
        const std::vector<Span> spans = Spans(width);
        return Total(LineShares(spans, PerLine(width)), box_.gap.y);
    }

    // True when they fit.
    bool Arrange(const Rect& area) const {
        const Vec2 room = area.size();
        const std::vector<Span> spans = Spans(room.x);
        const size_t per_line = PerLine(room.x);
        // A row or a stack is a single line as high as the area; columns and grids replace this
        // with lines of their own.
        std::vector<Span> lines{{0, room.y}};
        if (box_.flow == Flow::kColumn || box_.flow == Flow::kGrid) {
            lines = Spread(LineShares(spans, per_line), room.y, box_.gap.y);
        }
        bool fit = true;
        for (size_t i = 0; i < all_.size(); ++i) {
            const Span across = spans[i];
            const Span down = InLine(*all_[i], across.size, lines[i / per_line]);
            all_[i]->Place(FromTopLeft(area, {across.start, down.start}, {across.size, down.size}), tone_);
            fit = fit && across.FitsIn(room.x) && down.FitsIn(room.y);
        }
        // A stack counts as fitting whatever the size of its children.
        return fit || box_.flow == Flow::kStack;
    }

private:
    struct Span {
        bool FitsIn(float room) const { return start + size <= room + kOverflowTolerance; }

        float start = 0;
        float size = 0;
    };

    Align AlignOf(const Widget& child, bool stretch) const {
        // The child's own choice goes first, then the parent's. Only when both are open does
        // `stretches` matter, and only where the caller allows it.
        if (child.box_.self != Align::kAuto) return child.box_.self;
        if (box_.align != Align::kAuto) return box_.align;
        return stretch && child.box_.stretches ? Align::kStretch : Align::kCenter;
    }

    size_t PerLine(float width) const {
        if (box_.flow == Flow::kColumn) return 1;
        // At least 1 even without children, as callers divide by the result.
        if (box_.flow != Flow::kGrid) return std::max<size_t>(all_.size(), 1);
        if (box_.cell <= 0) return static_cast<size_t>(box_.columns);
        // n cells have n - 1 gaps, so one gap is added to the width before dividing: 130 with
        // cells of 40 and gaps of 5 gives 135 / 45 = 3. kRounding keeps a quotient just short of a
        // whole number from losing a column.
        return static_cast<size_t>(std::max(1.f, (width + box_.gap.x + kRounding) / (box_.cell + box_.gap.x)));
    }

    std::vector<Share> RowShares() const {
        std::vector<Share> shares;
        for (Widget* child : all_) shares.push_back(ShareOf(child->Width(), child->box_.width, child->box_.grow));
        return shares;
    }

    // A line is one child of a column, one row of a grid, or the whole of a row or stack.
    std::vector<Share> LineShares(const std::vector<Span>& spans, size_t per_line) const {
        std::vector<Share> lines;
        for (size_t i = 0; i < all_.size(); ++i) {
            const Box& child = all_[i]->box_;
            const Extent height = all_[i]->Height(spans[i].size);
            if (i % per_line > 0) {
                // Children that share a line make it as high as the tallest needs.
                lines.back().extent = Larger(lines.back().extent, height);
            } else {
                // Only in a column does a line belong to one child, so only there do that child's
                // height limits and weight apply to it.
                lines.push_back(box_.flow == Flow::kColumn ? ShareOf(height, child.height, child.grow) : Share{height});
            }
        }
        return lines;
    }

    std::vector<Span> Spread(std::vector<Share> shares, float room, float gap) const {
        float spare = room - Gaps(shares.size(), gap);
        Distribute(shares, spare);
        for (const Share& share : shares) spare -= share.size;
        // When the children need more than the room, nothing is taken from the gaps; they run over
        // the end, which FitsIn then notices.
        spare = std::max(spare, 0.f);

        const auto count = static_cast<float>(shares.size());
        float start = AlignedOffset(box_.justify, spare);
        // Three children with 30 to spare get 15 more in each of the two gaps. A single child has
        // no gap to widen, and count - 1 would be zero.
        if (box_.justify == Align::kBetween && count > 1) gap += spare / (count - 1);
        // Sets the start and widens the gap by the same amount: 40 to spare among three children
        // puts 10 before, between and after them.
        if (box_.justify == Align::kAround) gap += start = spare / (count + 1);
        std::vector<Span> spans;
        for (const Share& share : shares) {
            spans.push_back({start, share.size});
            start += share.size + gap;
        }
        return spans;
    }

    // Where each child lies from left to right.
    std::vector<Span> Spans(float width) const {
        if (box_.flow == Flow::kRow) return Spread(RowShares(), width, box_.gap.x);
        const size_t columns = box_.flow == Flow::kGrid ? PerLine(width) : 1;
        // Cells share the full width, so a grid with a set cell width may widen them: 140 holds
        // three of 40 with gaps of 5, and each becomes 43.3.
        const float cell = (width - Gaps(columns, box_.gap.x)) / static_cast<float>(columns);
        std::vector<Span> spans;
        for (Widget* child : all_) {
            const Align align = AlignOf(*child, true);
            const float size = Across(child->Width(), child->box_.width, align, cell);
            // spans.size() is still the index of this child, and its remainder gives the column.
            const float start = static_cast<float>(spans.size() % columns) * (cell + box_.gap.x);
            spans.push_back({start + OffsetAcross(align, cell - size), size});
        }
        return spans;
    }

    // Where a child lies from top to bottom.
    Span InLine(Widget& child, float width, Span line) const {
        // The line was already sized for this child alone, its limits and weight included.
        if (box_.flow == Flow::kColumn) return line;
        // In a grid or a stack only `stretches` decides the vertical place; the align settings act
        // there from left to right.
        Align align = child.box_.stretches ? Align::kStretch : Align::kCenter;
        if (box_.flow == Flow::kRow) align = AlignOf(child, false);
        const float size = Across(child.Height(width), child.box_.height, align, line.size);
        return {line.start + OffsetAcross(align, line.size - size), size};
    }

    const Box& box_;
    Tone tone_;
    std::vector<Widget*> all_;
};

Extent Widget::ContentWidth() { return Children(*this).Width(); }
Extent Widget::ContentHeight(float width) { return Children(*this).Height(width); }

void Widget::ArrangeContent(const Rect& area) {
    overflows_ = !Children(*this).Arrange(area);
    for (const Object* child : object().children()) {
        Widget* widget = child->active() ? child->Get<Widget>() : nullptr;
        // Placed against the whole rectangle, padding included, and without effect on overflows_.
        if (widget && widget->box_.free) widget->PlaceFreely(object().LocalRect(), tone_);
    }
}

Extent Widget::Width() {
    // Kept until Invalidate clears it. With a fixed width the content is not measured at all.
    if (!width_) width_ = box_.width.Limit(box_.width.fixed ? Extent{} : Plus(ContentWidth(), box_.pad.size().x));
    return *width_;
}

Extent Widget::Height(float width) {
    if (box_.height.fixed) return box_.height.Limit({});
    // The kept height holds for one width only; another width measures the content again.
    if (!height_ || std::abs(measured_width_ - width) > kRounding) {
        const Vec2 pad = box_.pad.size();
        height_ = box_.height.Limit(Plus(ContentHeight(std::max(width - pad.x, 0.f)), pad.y));
        measured_width_ = width;
    }
    return *height_;
}

void Widget::PlaceFreely(const Rect& parent, Tone tone) {
    const auto filled = [](const Box::Length& length, float room) { return length.Limit({room, room}).natural; };
    Vec2 size;
    size.x = box_.width.fill ? filled(box_.width, parent.size().x) : Width().natural;
    // Needs size.x from the line above, as the height is measured for that width.
    size.y = box_.height.fill ? filled(box_.height, parent.size().y) : Height(size.x).natural;
    // Anchor and pivot run from the centre, with 1 at the edge: in a parent 200 wide, both at 1
    // put the centre of a widget 40 wide at 100 - 20 = 80, so that the right edges meet.
    Place(Rect::Around(parent.centre() + (box_.anchor * parent.size() - box_.pivot * size) / 2, size), tone);
}

void Widget::Place(const Rect& area, Tone tone) {
    if (area.centre() != slot_) {
        // offset() is measured from the old slot_, so it is read before slot_ changes. A widget
        // moved 3 off its place at 10 goes to 53 when its place becomes 50.
        object().MoveTo(area.centre() + offset());
        slot_ = area.centre();
    }
    tone = own_tone_.value_or(tone);
    // Children are placed within the local rectangle, so a mere move needs no new arrangement and
    // the whole subtree is skipped.
    if (arranged_ && tone == tone_ && (area.size() - object().size).Length() < kRounding) return;
    object().size = area.size();
    tone_ = tone;
    // Set before arranging, so that an Invalidate during it is not overwritten.
    arranged_ = true;
    ArrangeContent(ContentArea());
}

}  // namespace ostrevan
