#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/services/screen.h"

namespace ostrevan::test {

// The picture of one root alone.
DrawList PictureOf(Object& root);

// What a careful eye would object to in a window or a scene: text that is cut off, overlaps other text or was never
// filled in, content that does not fit, and controls that do nothing or hang over the edge of the screen.
std::vector<std::string> Inspect(Object& root);

// The texts on screen that an object drawn in front of them hides, wherever a tween that moves it takes it. Of a world,
// such as the city under its camera, only those of the world that the object is part of.
std::vector<std::string> TextsHiddenBy(Object& cover);

}  // namespace ostrevan::test
