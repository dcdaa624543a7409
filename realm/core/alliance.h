#pragma once

#include <string>
#include <vector>

#include "realm/core/states.h"
#include "realm/core/types.h"

namespace ostrevan::realm {

class Lord;

// Who belongs together. Everything else about an alliance is a feature's State.
class Alliance : public States {
public:
    Alliance(AllianceId alliance_id, std::string alliance_name) : id(alliance_id), name(std::move(alliance_name)) {}

    const AllianceId id;
    std::string name;
    uint32_t level = 1;

    // In the order in which they joined. A copy, so that members may leave during a walk over it.
    std::vector<Lord*> Members() const { return members_; }
    // Null while it has none.
    Lord* Chief() const;

    // The lord leaves any alliance that he is in first; the first to be admitted founds it. Neither operation checks
    // a right or a limit.
    void Admit(Lord& lord, Post post = Post::kMember);
    void Release(Lord& lord);

private:
    std::vector<Lord*> members_;
};

}  // namespace ostrevan::realm
