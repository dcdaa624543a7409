#pragma once

#include "realm/fights.h"

namespace ostrevan::realm {

// A lord's city wall: lord.State<Wall>().
struct Wall {
    Stacks stacks;  // not in his roster
    bool auto_accept_assist = false;
};

// Sends his client the wall as it now stands, after a fight has thinned it.
void PushWall(Lord& lord);

}  // namespace ostrevan::realm
