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
constexpr float kCloseEnough =
    0.5f;  // a piece that ends this near its word's end, such as one before a mark alone, ends it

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
    const auto color_of = [&](const std::optional<Color>& color) {
        return (color ? Shades::Legible(*color) : look_.color).On(tone());
    };
    const auto write = [&](const std::string& text, bool right_to_left, const Rect& place, std::optional<Rect> crop) {
        const std::string_view mark = MarkToRead(text, right_to_left);
        painter.Write(mark.empty() ? text : std::string(mark) + text, place, style, crop);
    };
    for (const TextBlock::Line& line : block_.lines) {
        float left = LineLeft(line, ContentArea());
        // The runs stand from the left, and each reads the way the stretch it belongs to does. A piece of a joined word
        // is the whole word seen through the piece's place; the word's ends show all that stands out of them. Marks
        // coloured apart from their letter are laid over it once the rest of the line is drawn.
        std::vector<std::pair<const TextBlock::Run*, float>> over;
        for (const TextBlock::Run& run : line.runs) {
            style.color = color_of(run.color);
            const float word_left = left - run.word_left;
            const Rect word_place{{word_left, top - line_height}, {word_left + run.word_width, top}};
            if (run.word.empty()) {
                write(run.text, run.right_to_left, {{left, top - line_height}, {left + run.width, top}}, {});
            } else if (!run.cover.empty()) {
                over.emplace_back(&run, word_left);
            } else {
                Rect crop{{left, top - 2 * line_height}, {left + run.width, top + line_height}};
                if (run.word_left <= 0) crop.min.x -= line_height;
                if (run.word_left + run.width >= run.word_width - kCloseEnough) crop.max.x += line_height;
                write(run.word, run.right_to_left, word_place, crop);
            }
            left += run.width;
        }
        for (const auto& [run, word_left] : over) {
            const Rect place{{word_left, top - line_height}, {word_left + run->word_width, top}};
            const Rect crop{{word_left + run->seen_left, top - 2 * line_height},
                            {word_left + run->seen_left + run->seen_width, top + line_height}};
            style.color = color_of(run->color);
            write(run->word, run->right_to_left, place, crop);
            style.color = color_of(run->cover_color);
            write(run->cover, run->right_to_left, place, crop);
        }
        top -= line_height;
    }
}

}  // namespace ostrevan
