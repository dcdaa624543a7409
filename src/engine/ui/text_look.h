#pragma once

#include <string_view>

#include "engine/services/screen.h"
#include "engine/ui/ink.h"
#include "engine/ui/text_layout.h"

namespace ostrevan {

struct Element;

// The font and colours of a widget's text.
struct TextLook {
    TextLook();

    void Read(const Element& element);
    TextStyle On(Tone tone) const;
    TextMeasure Measure() const;

    Font font = Font::kText;
    float size = 10;
    Shades color;
    Shades outline{kTransparent, kTransparent};
    Shades shadow{kTransparent, kTransparent};
};

}  // namespace ostrevan
