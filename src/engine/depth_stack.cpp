/*
 * Gives each window a depth one nearer than the front-most: -4 follows -3, and after -10 the set
 * is emptied and -2 comes again.
 */
#include "engine/depth_stack.h"

namespace ostrevan {

float DepthStack::Take() {
    const float depth = depths_.empty() ? kBack : FrontMost() - 1;
    if (depth < kFront) {
        depths_.clear();
        return kBack;
    }
    depths_.insert(depth);
    return depth;
}

DepthStack& WindowDepths() {
    static DepthStack depths;
    return depths;
}

}  // namespace ostrevan
