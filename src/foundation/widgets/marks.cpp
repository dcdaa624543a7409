/*
 * Sets the icons that mark a requirement as met or not, and draws a quality as a row of stars,
 * where two steps make one star.
 */
#include "foundation/widgets/marks.h"

#include <fmt/format.h>

namespace ostrevan::ZelCmn {
namespace {

void ShowStars(Widget& row, int32_t quality, float star_size) {
    row.Clear();
    row.EditBox().gap = {};
    // Quality 5 runs with halves at 0, 2 and 4, leaving 5, 3 and 1: two whole stars and a half
    // one. Zero or less leaves the row empty.
    for (int32_t halves = 0; halves < quality; halves += 2) {
        Object& place = Object::Create(fmt::format("item{:02}", halves / 2), &row.object());
        Sprite& star = place.Add<Sprite>(quality - halves > 1 ? "star_active" : "star_half");
        star.SetWidth(star_size);
        star.SetHeight(star_size);
    }
}

}  // namespace

void ShowIsOkIcon(Sprite& icon, bool IsOk) { icon.SetSprite(IsOk ? "ok_icon" : "nook_icon"); }

void ShowEquipStar(Widget& star_obj, int32_t quality) { ShowStars(star_obj, quality, 10); }

void ShowCrystalStar(Widget& star_obj, int32_t quality) { ShowStars(star_obj, quality, 9); }

}  // namespace ostrevan::ZelCmn
