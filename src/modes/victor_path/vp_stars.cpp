/*
 * Lights the first stars up to the number won and empties the rest: 2 gives two active and one
 * empty.
 */
#include "modes/victor_path/vp_stars.h"

namespace ostrevan {

COMPONENT(VPStars);

void VPStars::SetStars(uint32_t won) {
    for (uint32_t place = 0; Sprite * star : {Star1.get(), Star2.get(), Star3.get()}) {
        star->SetSprite(place++ < won ? "star_active" : "star_empty");
    }
}

}  // namespace ostrevan
