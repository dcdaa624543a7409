#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/text_look.h"
#include "engine/ui/widget.h"

namespace ostrevan {

// A text that wraps or shrinks to fit its rectangle.
class Label : public Widget {
public:
    void Configure(const Element& element) override;

    // With markup: "[RRGGBB]" starts a colour and "[-]" ends it.
    void SetText(std::string_view text) { Assign(text, false); }
    // Exactly as given: for whatever another player wrote.
    void SetLiteral(std::string_view text) { Assign(text, true); }
    void SetNumber(int64_t number) { SetLiteral(std::to_string(number)); }
    void SetColor(Ink ink);
    void SetColor(Color color) { look_.color = Shades::Legible(color); }
    TextLook& EditLook();

    // As it was set, and as it reads without its markup.
    const std::string& text() const { return source_; }
    const std::string& plain() const { return styled_.plain; }
    // Where the printed text lies in the label's own space, and whether some of it was left out, as last laid out.
    Rect TextRect() const;
    bool cut() const { return block_.cut && !may_cut_; }
    // Whether a word too wide for a line was broken over two, as last laid out.
    bool word_broken() const { return block_.word_broken; }

protected:
    void Paint(Painter& painter) override;

private:
    Extent ContentWidth() override;
    Extent ContentHeight(float width) override;
    void ArrangeContent(const Rect& area) override;

    void Assign(std::string_view text, bool literal);
    TextBlock Fit(Vec2 room) const;
    float LineLeft(const TextBlock::Line& line, const Rect& area) const;

    std::string source_;
    bool literal_ = false;
    StyledText styled_;
    TextLook look_;
    bool wrap_ = false;
    size_t lines_ = 0;
    bool may_cut_ = false;
    TextBlock block_;
};

}  // namespace ostrevan
