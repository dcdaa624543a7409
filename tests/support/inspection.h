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

// The bars on screen, such as a countdown's, that an object drawn in front of them lies over, wherever a tween that
// moves it takes it, each by its path: what a bar shows is read along its whole length. Of a world, only those of the
// world that the object is part of.
std::vector<std::string> BarsHiddenBy(Object& cover);

// The frames of the windows on screen whose edge shows under an object drawn in front of them, wherever a tween that
// moves it takes it: it lies across the edge, half in the window and half beside it, where no other window hides that
// edge. A window's dim shade does not hide it.
std::vector<std::string> FramesCrossedBy(Object& cover);

// The controls other than `target` that a tap on what an object draws would reach, wherever a tween that moves it takes
// it: those it lies on. Controls that hold the target, such as the list that it is in, and those of a world that the
// object is not part of, which pass under it as the world moves, do not count. With `through_shades`, also those that
// the shade of a window in front holds back for now, such as the chat's field under a card opened from the chat: the
// player taps them once that window is closed.
std::vector<std::string> ControlsUnder(Object& cover, const Object& target, bool through_shades = false);

// The names and badges on a map, such as the city's, that lie under or touch a control of the main screen that takes
// taps (a button down the sides or along the top and foot, the chat strip or the task strip) or the lord's bars along
// the top, or that the screen shows only in part. A badge is a plate of its own drawn on the map, such as a help
// button or a sign of goods to collect. Each as '"Barracks" lies under or touches mail_btn' or '"Arena" runs off the
// screen'. With `near`, only the names within `radius` of that object.
std::vector<std::string> NamesUnderControls(Object& map, const Object* near = nullptr, float radius = 0);

// The controls of the main screen that those names keep clear of, each by its name, that lie over or touch what an
// object on a map takes, wherever a tween that moves it takes it, such as the building that the guide's arrow points
// at or the arrow itself; "the screen's edge" where the screen shows it only in part.
std::vector<std::string> ControlsOver(Object& thing);

// The names on a map within `radius` of `near` that the screen could show but that are held back, as those that lie
// under a control are. Each as '"Barracks" is held back'.
std::vector<std::string> NamesHeldBack(Object& map, const Object& near, float radius);

}  // namespace ostrevan::test
