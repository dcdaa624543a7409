/*
 * Loads the theme file into three maps and answers lookups from them. The constructor hands each
 * child of the root to Add, which files it as a colour, a tone or a style, and after that the
 * theme is constant. ApplyStyles writes into the element itself, so attributes read before it runs
 * miss what the styles give.
 */
#include "engine/ui/theme.h"

#include <algorithm>
#include <array>

#include "engine/log.h"
#include "engine/services/services.h"
#include "engine/ui/text_layout.h"

namespace ostrevan {
namespace {

constexpr auto kThemeFile = "theme.xml";
constexpr float kBrightestOnLight = 0.33f;
constexpr float kDarkestOnDark = 0.5f;

Color Mix(Color color, float grey, float share) {
    const auto mix = [&](uint8_t channel) { return static_cast<uint8_t>(Lerp<float>(channel, grey, share)); };
    return {mix(color.r), mix(color.g), mix(color.b), color.a};
}

Color ReadRgb(const Element& entry, std::string_view attribute) {
    const std::optional<Color> color = ParseRgb(entry.Text(attribute));
    if (!color) entry.Complain(attribute, "is not RRGGBB");
    return color.value_or(kWhite);
}

}  // namespace

// Brightness runs from 0 to 1, and each share of white or black is just enough to reach the bound.
// Pure blue has 0.114, so on dark it takes (0.5 - 0.114) / 0.886, about 0.44 of white; on light it
// stays as it is. Neither division can meet a zero, as each is made only past its bound.
Shades Shades::Legible(Color color) {
    const float brightness = (0.299f * color.r + 0.587f * color.g + 0.114f * color.b) / 255;
    return {brightness < kDarkestOnDark ? Mix(color, 255, (kDarkestOnDark - brightness) / (1 - brightness)) : color,
            brightness > kBrightestOnLight ? Mix(color, 0, 1 - kBrightestOnLight / brightness) : color};
}

// Built at the first call, so the services must be able to read assets by then.
const Theme& Theme::Get() {
    static const Theme theme;
    return theme;
}

Theme::Theme() {
    const std::optional<Element> root = Element::Parse(Services().assets.Read(kThemeFile).value_or(""), kThemeFile);
    if (!root) return;
    for (const Element& entry : root->children) Add(entry);
}

void Theme::Add(const Element& entry) {
    if (entry.tag == "color") {
        colors_.emplace(entry.Text("name"), Shades{ReadRgb(entry, "on-dark").Faded(entry.Number("dark-alpha", 1)),
                                                   ReadRgb(entry, "on-light").Faded(entry.Number("light-alpha", 1))});
    } else if (entry.tag == "tone") {
        const Tone tone = entry.Choice("name", {"dark", "light"}, Tone::kDark);
        for (const std::string_view sprite : SplitWords(entry.Text("sprites"))) tones_.emplace(sprite, tone);
    } else {
        // One entry may serve several tags. As emplace keeps what is there, the first entry with
        // the same tag and id wins.
        for (const std::string_view tag : SplitWords(entry.Text("for"))) {
            styles_.emplace(fmt::format("{} {}", tag, entry.Text("id")), entry);
        }
    }
}

Shades Theme::ShadesOf(Ink ink) const {
    // In the order of Ink, whose value is the index; at() throws for an ink without a name here.
    constexpr std::array kNames{"text", "muted", "good", "bad", "accent", "link"};
    const auto found = colors_.find(kNames.at(static_cast<size_t>(ink)));
    return found != colors_.end() ? found->second : Shades{};
}

Shades Theme::ReadColor(const Element& element, std::string_view attribute, Shades fallback) const {
    if (!element.Has(attribute)) return fallback;
    const auto found = colors_.find(element.Text(attribute));
    if (found != colors_.end()) return found->second;
    element.Complain(attribute, "is not a colour of the theme");
    return fallback;
}

std::optional<Tone> Theme::ToneOf(std::string_view sprite) const {
    const auto found = tones_.find(sprite);
    return found != tones_.end() ? std::optional(found->second) : std::nullopt;
}

void Theme::ApplyStyles(Element& element) const {
    // A copy, because the views in `styles` point into it while Inherit adds to the element's
    // attributes.
    const std::string names(element.Text("style"));
    std::vector<std::string_view> styles = SplitWords(names);
    std::ranges::reverse(styles);  // the last one named wins
    for (const std::string_view style : styles) {
        if (!Inherit(element, style)) element.Complain("style", "is not a style of this tag");
    }
    // The defaults are filed under the tag with an empty id. They come last, so they fill only
    // what is still unset.
    Inherit(element, "");
}

bool Theme::Inherit(Element& element, std::string_view style) const {
    const auto found = styles_.find(fmt::format("{} {}", element.tag, style));
    if (found == styles_.end()) return false;
    for (const Element::Attribute& attribute : found->second.attributes) {
        if (attribute.name == "id" || attribute.name == "for") continue;
        // What is already set stays, whether the element or an earlier style set it.
        if (std::ranges::count(element.attributes, attribute.name, &Element::Attribute::name) > 0) continue;
        element.attributes.push_back({attribute.name, attribute.value, attribute.where, true});
    }
    return true;
}

}  // namespace ostrevan
