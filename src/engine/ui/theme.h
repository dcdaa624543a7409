#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/layout/element.h"
#include "engine/ui/ink.h"

namespace ostrevan {

// assets/theme.xml: the named colours, the tone of each background, and the styles of the tags.
class Theme {
public:
    static const Theme& Get();

    Shades ShadesOf(Ink ink) const;
    // The colour that an attribute names.
    Shades ReadColor(const Element& element, std::string_view attribute, Shades fallback = {}) const;
    std::optional<Tone> ToneOf(std::string_view sprite) const;
    // Adds the attributes that the element leaves to its styles, and then to the defaults of its tag.
    void ApplyStyles(Element& element) const;

private:
    Theme();
    void Add(const Element& entry);
    bool Inherit(Element& element, std::string_view style) const;

    std::map<std::string, Shades, std::less<>> colors_;
    std::map<std::string, Tone, std::less<>> tones_;
    std::map<std::string, Element, std::less<>> styles_;  // by "tag style"
};

}  // namespace ostrevan
