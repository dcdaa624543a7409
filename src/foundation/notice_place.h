#pragma once

#include <cstdint>

#include "engine/object.h"
#include "engine/ui/widget.h"

namespace ostrevan {

// Where a notice that closes by itself stands: clear of the texts, icons and controls of the open windows, of the
// main screen's controls and of the guide's arrow with what it points at, which the player may have to read or tap
// next, and of every other notice. Where it must
// cover something, it covers a name on the map below before a window's title, a title before any other text or icon,
// and a text before a control that takes taps.
namespace NoticePlace {

// Whether the laid-out `box` could stand somewhere now where it hides none of them, not even a title: only bare ground
// or the names on the map below, which pass under it as the map moves. The others are told of the box from then on,
// so that they keep clear of it while it is shown.
bool HasRoom(Object& box);
// Moves the laid-out box to the place that hides the least, nearest to where it stands, and keeps it clear while it is
// shown: what lies behind it may change after it appears (a list laid out anew once the answer it speaks of is handled,
// a window that opens under it or closes), and it then moves to a place that hides less. Where every place hides
// something, its words are wrapped narrower to fit beside what is to be read, though never so narrow that a word is
// broken or that it grows taller than the screen, and at last it may cover the bare stretch of a list's row, never the
// row's texts or buttons.
void Place(Widget& box);
// The guide's arrow, which the player follows: while it shows, it and what it points at count as controls that take
// taps, so that no notice covers the step he is told to take.
void Guides(Object& arrow);
// How much a picture on a map weighs where no window stands over it: as a name there, which passes under a notice as
// the map moves, such as a neighbour's city, or as a text, such as the lord's own city on the world map, where his
// marches set out.
enum class Mark : uint8_t { kNone, kAsName, kAsText };
void Marks(Object& picture, Mark mark);
// How many times the places of a notice were weighed, each a search of the screen.
uint64_t Weighings();

}  // namespace NoticePlace
}  // namespace ostrevan
