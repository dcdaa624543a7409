/*
 * Lets a handle learn that its target is gone without touching the target, because both share
 * ownership of a separate life state.
 */
#include "engine/handle.h"

#include <cstdlib>

#include "engine/log.h"

namespace ostrevan {

Tracked::Tracked() : life_(std::make_shared<Life>(Life::kAlive)) {}
Tracked::~Tracked() { *life_ = Life::kFreed; }

HandleBase::HandleBase(Tracked* target) : target_(target), life_(target ? target->life_ : nullptr) {}
HandleBase::HandleBase(const HandleBase&) = default;
HandleBase& HandleBase::operator=(const HandleBase&) = default;
HandleBase::~HandleBase() = default;

Tracked* HandleBase::Living() const { return target_ && *life_ == Tracked::Life::kAlive ? target_ : nullptr; }

// Unlike Living, accepts a doomed target. With nothing left to return, it stops the program.
Tracked* HandleBase::Unfreed() const {
    if (target_ && *life_ != Tracked::Life::kFreed) return target_;
    LogError("an empty or expired handle was followed");
    std::abort();
}

}  // namespace ostrevan
