#pragma once

#include <cstdint>

#include "engine/geometry.h"

namespace ostrevan {

// What a widget stands on: timber and scenery are dark, parchment is light.
enum class Tone : uint8_t { kDark, kLight };

// The theme's colours that code picks by meaning.
enum class Ink : uint8_t { kText, kMuted, kGood, kBad, kAccent, kLink };

// A colour of the theme has a shade for each tone, so that a text can be read wherever it is put.
struct Shades {
    // Any colour, darkened for parchment and lightened for timber as far as reading needs.
    static Shades Legible(Color color);

    Color On(Tone tone) const { return tone == Tone::kLight ? on_light : on_dark; }

    Color on_dark;
    Color on_light;
};

}  // namespace ostrevan
