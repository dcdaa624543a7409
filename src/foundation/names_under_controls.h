#pragma once

#include <optional>
#include <vector>

#include "engine/object.h"

namespace ostrevan {

// The names on a map (the city's buildings, the world's cities and camps) against the controls of the main screen
// that stand over it and against the screen's edges.
namespace NamesUnderControls {

// Where every control of the main screen that takes taps or shows a plate to read (the clock, a button's caption)
// stands, the chat and task strips too, and each row of the lord's bars along the top, with room for the eye, so that
// a name does not touch them, and for a button that pulses (taken at its largest).
std::vector<Rect> Controls();

// Where the object stands over all the room that it swells or bobs through in place, as a button that pulses, a
// caption on it and the guide's arrow do: it takes that room as long as it goes on, not each place it passes.
Rect Reach(const Object& object);

// Where a name may stand, its own place first.
using Places = std::vector<Rect>;

// A name on a map: the plate it is drawn on, or the label itself where it has none, and where that stands now. A
// badge, a plate of its own drawn on the map such as a help button or a sign of goods to collect, counts as a name,
// taken over all the room it bobs through. A name that its layout sets at an edge of its building, as a building's
// name stands at its foot, may also stand above the building or beside it on the left or the right, where its own
// place lies under a control, or last just over the building's top.
struct Name {
    Object* plate;
    Rect area;
    Places places;
};
// Every name that the map shows or holds back because it lies under a control.
std::vector<Name> On(Object& map);

// A name there shows whole on the screen and clear of every one of the controls.
bool StandsClear(const Rect& name, const Rect& screen, const std::vector<Rect>& controls);

// Holds back each name on the map that the screen shows only in part or that lies under one of the controls at each
// of its places, where the camera could not take it clear, so that it neither shows through the controls nor runs
// into their labels nor off the screen. Shows the others, each at its own place where that is clear, else at the
// first of its other places that is clear and covers neither a name that shows nor what `taken` holds, such as the
// guide's arrow. A name fades out and in, and fades out before it moves to another place. True when any name set out
// to fade or moved.
bool HoldBack(Object& map, const std::vector<Rect>& controls, const std::vector<Rect>& taken = {});
// How many times names were held back, each a walk through the map.
uint64_t Walks();

// What the screen shows as a map comes to rest at the place asked for, in units of the screen.
struct Rest {
    Rect screen;
    std::vector<Rect> controls;
    // The names of what the map is taken to, then those of its neighbours, then every other name on the map.
    std::vector<Places> own;
    std::vector<Places> near;
    std::vector<Places> others;
    // Where what the map is taken to stands, which must stay within `well_in_view`.
    std::optional<Vec2> target;
    Rect well_in_view;
    // How far the picture may move from the place asked for: within `within` each way, and where the map's edges
    // allow, in steps of `step`.
    Vec2 within;
    Rect allowed;
    float step = 1;
};
// How far to move the picture from the place asked for: the nearest move after which the fewest of the target's own
// names have no place as `HoldBack` gives them, and of those the fewest of its neighbours', then of the others that
// the screen shows whole, then of those that run off its edge, and then the fewest that stand away from their own
// places.
Vec2 ClearestMove(const Rest& rest);

}  // namespace NamesUnderControls
}  // namespace ostrevan
