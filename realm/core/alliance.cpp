/*
 * Keeps an alliance's member list and each member's link back to it in step, and announces who
 * joins and who leaves.
 */
#include "realm/core/alliance.h"

#include <algorithm>

#include "realm/core/deeds.h"
#include "realm/core/lord.h"

namespace ostrevan::realm {

Lord* Alliance::Chief() const {
    const auto chief = std::ranges::find(members_, Post::kChief, &Lord::post);
    return chief == members_.end() ? nullptr : *chief;
}

void Alliance::Admit(Lord& lord, Post post) {
    if (lord.alliance) lord.alliance->Release(lord);
    // Read after the release: a sole member who is admitted again to his own alliance founds it
    // anew.
    const bool founds = members_.empty();
    members_.push_back(&lord);
    lord.alliance = this;
    lord.post = post;
    lord.Announce(JoinedAlliance{.alliance = id, .founded = founds});
}

void Alliance::Release(Lord& lord) {
    if (std::erase(members_, &lord) == 0) return;
    lord.alliance = nullptr;
    lord.post = Post::kMember;
    lord.Announce(LeftAlliance{id});
}

}  // namespace ostrevan::realm
