#pragma once

#include <cstdint>

#include "engine/ui/widgets.h"

namespace ostrevan {

// The three stars of a level: <include prefab="VP/Stars" id="star_obj" star-size="12"/>.
class VPStars : public Component {
public:
    void SetStars(uint32_t won);

private:
    WIDGET(Sprite, Star1);
    WIDGET(Sprite, Star2);
    WIDGET(Sprite, Star3);
};

}  // namespace ostrevan
