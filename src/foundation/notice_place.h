#pragma once

#include "engine/object.h"
#include "engine/ui/widget.h"

namespace ostrevan {

// Where a notice that closes by itself stands: clear of the texts and controls of the open windows, which the player
// may have to read or tap next, and of every other notice.
namespace NoticePlace {

struct Spot {
    Vec2 centre;  // from the middle of the screen
    int hidden;   // texts, controls and notices that it lies over there
};

// The place of the laid-out `box`, nearest to where it stands, that hides the fewest of them; the others are told of
// the box, so that they keep clear of it while it is shown.
Spot Find(Object& box);
// Moves the box there, keeping its layout.
void MoveTo(Object& box, const Spot& spot);
// Moves the laid-out box to the place that hides the fewest, and keeps it clear while it is shown: what lies behind it
// may change after it appears (a list laid out anew once the answer it speaks of is handled, a window that closes), and
// it then moves to a place that hides less. Where every place hides something, its words are wrapped narrower to fit
// beside what is to be read, and at last it may cover the bare stretch of a list's row, never the row's texts or
// buttons.
void Place(Widget& box);

}  // namespace NoticePlace

}  // namespace ostrevan
