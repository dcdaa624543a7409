#pragma once

#include <vector>

#include "engine/object.h"

namespace ostrevan {

// The names on a map (the city's buildings, the world's cities and camps) against the controls of the main screen
// that stand over it.
namespace NamesUnderControls {

// Where every control of the main screen that takes taps stands, the chat and task strips too, with room for a button
// that pulses and for the eye.
std::vector<Rect> Controls();
// Those and the whole band of the lord's bars along the top, gaps and all.
std::vector<Rect> ControlsAndBars();

// A name on a map: the plate it is drawn on, or the label itself where it has none, and where that stands now.
struct Name {
    Object* plate;
    Rect area;
};
// Every name that the map shows or holds back because it lies under a control.
std::vector<Name> On(Object& map);

// Holds back each name on the map that lies under one of the controls, where the camera could not take it clear, so
// that it neither shows through the controls nor runs into their labels; shows the others.
void HoldBack(Object& map, const std::vector<Rect>& controls);

}  // namespace NamesUnderControls
}  // namespace ostrevan
