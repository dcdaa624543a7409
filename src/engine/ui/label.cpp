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
        // The runs stand from the left, and each reads the way the stretch it belongs to does. A piece of a joined word
        // is the whole word seen through the piece's place; the word's ends show all that stands out of them.
        for (const TextBlock::Run& run : line.runs) {
            style.color = (run.color ? Shades::Legible(*run.color) : look_.color).On(tone());
            const std::string& text = run.word.empty() ? run.text : run.word;
            const std::string_view mark = MarkToRead(text, run.right_to_left);
            const std::string marked = mark.empty() ? text : std::string(mark) + text;
            if (run.word.empty()) {
                painter.Write(marked, {{left, top - line_height}, {left + run.width, top}}, style);
            } else {
                const float word_left = left - run.word_left;
                Rect crop{{left, top - 2 * line_height}, {left + run.width, top + line_height}};
                if (run.word_left <= 0) crop.min.x -= line_height;
                if (run.word_left + run.width >= run.word_width) crop.max.x += line_height;
                painter.Write(marked, {{word_left, top - line_height}, {word_left + run.word_width, top}}, style, crop);
            }
            left += run.width;
        }
        top -= line_height;
    }
}

}  // namespace ostrevan
