/*
 * Turns a widget's font, size and colour attributes into the style it is drawn in and the measure
 * it is laid out with.
 */
#include "engine/ui/text_look.h"

#include "engine/ui/theme.h"
#include "engine/view.h"

namespace ostrevan {

TextLook::TextLook() : color(Theme::Get().ShadesOf(Ink::kText)) {}

// What the element leaves out keeps its present value, so the defaults stand.
void TextLook::Read(const Element& element) {
    const Theme& theme = Theme::Get();
    font = element.Choice("font", {"text", "bold", "title"}, font);
    size = element.Number("size", size);
    color = theme.ReadColor(element, "color", color);
    outline = theme.ReadColor(element, "outline", outline);
    shadow = theme.ReadColor(element, "shadow", shadow);
}

TextStyle TextLook::On(Tone tone) const { return {font, size, color.On(tone), outline.On(tone), shadow.On(tone)}; }

// The font is copied into the function, so a later Read does not change a measure already handed
// out.
TextMeasure TextLook::Measure() const {
    return [font = font](std::string_view text, float em) { return CurrentScreen().TextWidth(text, font, em); };
}

}  // namespace ostrevan
