#include "engine/ui/label.h"

#include <algorithm>
#include <ranges>

#include "engine/painter.h"
#include "engine/text_direction.h"
#include "engine/ui/theme.h"
#include "engine/utf8.h"

namespace ostrevan {
namespace {

constexpr float kNarrowest = 16;

}  // namespace

void Label::Configure(const Element& element) {
    Widget::Configure(element);
    look_.Read(element);
    lines_ = static_cast<size_t>(std::max(element.Number("lines"), 0.f));
    wrap_ = element.Flag("wrap", lines_ > 1);
    may_cut_ = element.Flag("ellipsis");
    SetText(element.Text("text"));
}

void Label::SetColor(Ink ink) { look_.color = Theme::Get().ShadesOf(ink); }

TextLook& Label::EditLook() {
    Invalidate();
    return look_;
}

void Label::Assign(std::string_view text, bool literal) {
    if (text == source_ && literal == literal_) return;
    source_ = std::string(text);
    literal_ = literal;
    std::string printable = utf8::Repair(source_);
    std::ranges::replace(printable, '\t', ' ');
    std::erase_if(printable, [](unsigned char byte) { return byte < ' ' && byte != '\n'; });
    styled_ = literal ? StyledText{printable} : StyledText::FromMarkup(printable);
    Invalidate();
}

TextBlock Label::Fit(Vec2 room) const {
    return TextBlock::Fit(styled_, {look_.size, room, wrap_, lines_}, look_.Measure());
}

Extent Label::ContentWidth() {
    const float natural = Fit({kUnbounded, kUnbounded}).extent.x;
    return {std::min(natural, kNarrowest), natural};
}

Extent Label::ContentHeight(float width) {
    const float line = look_.size * kLineHeight;
    const float natural = std::max(line, Fit({wrap_ ? width : kUnbounded, kUnbounded}).extent.y);
    return {wrap_ ? line : natural, natural};
}

void Label::ArrangeContent(const Rect& area) {
    block_ = Fit(area.size());
    Widget::ArrangeContent(area);
}

Rect Label::TextRect() const {
    const Rect area = ContentArea();
    const Vec2 spare = area.size() - block_.extent;
    const bool centred = box_.justify == Box::Align::kAuto && !wrap_;
    const float top = area.max.y - AlignedOffset(centred ? Box::Align::kCenter : box_.justify, spare.y);
    float left = area.min.x + AlignedOffset(box_.align, spare.x);
    float right = left + block_.extent.x;
    if (!block_.lines.empty()) {
        left = kUnbounded;
        right = -kUnbounded;
        for (const TextBlock::Line& line : block_.lines) {
            left = std::min(left, LineLeft(line, area));
            right = std::max(right, LineLeft(line, area) + line.width);
        }
    }
    return {{left, top - block_.extent.y}, {right, top}};
}

// In a text of paragraphs, a line of one that reads from the right stands as the label's alignment mirrored. A label
// of one line, a name or a title, stays where its layout puts it, beside the picture or the words it belongs to.
float Label::LineLeft(const TextBlock::Line& line, const Rect& area) const {
    return area.min.x + AlignedOffset(box_.align, area.size().x - line.width, wrap_ && line.right_to_left);
}

void Label::Paint(Painter& painter) {
    PaintBackground(painter);
    TextStyle style = look_.On(tone());
    style.size = block_.size;
    const Rect area = TextRect();
    const float line_height = block_.size * kLineHeight;
    float top = area.max.y;
    for (const TextBlock::Line& line : block_.lines) {
        float left = LineLeft(line, ContentArea());
        // Read from the right, the runs of a line stand from the right, and each reads as its paragraph does.
        const auto write = [&](const TextBlock::Run& run) {
            style.color = (run.color ? Shades::Legible(*run.color) : look_.color).On(tone());
            const std::string_view mark = MarkToRead(run.text, line.right_to_left);
            painter.Write(mark.empty() ? run.text : std::string(mark) + run.text,
                          {{left, top - line_height}, {left + run.width, top}}, style);
            left += run.width;
        };
        if (line.right_to_left) {
            std::ranges::for_each(line.runs | std::views::reverse, write);
        } else {
            std::ranges::for_each(line.runs, write);
        }
        top -= line_height;
    }
}

}  // namespace ostrevan
