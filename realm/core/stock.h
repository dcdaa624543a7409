/*
 * Keeps counts by key, with sums capped at kMaxAmount and zero entries dropped, so that walking a
 * stock meets only what is held. Adding and both ways of taking go through Set, which keeps that
 * rule.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>

#include "records/shared_types.h"

namespace ostrevan::realm {

inline constexpr uint32_t kMaxAmount = kMostHeld;

// Capping `more` before the 64-bit addition keeps the sum from wrapping, even for the largest
// uint64_t.
constexpr uint32_t CappedSum(uint32_t held, uint64_t more) {
    return static_cast<uint32_t>(std::min<uint64_t>(held + std::min<uint64_t>(more, kMaxAmount), kMaxAmount));
}

// Counted things, in the order of their keys. A count is never 0.
template <class Key>
class Stock {
public:
    uint32_t Count(const Key& key) const {
        const auto found = counts_.find(key);
        return found == counts_.end() ? 0 : found->second;
    }

    void Set(const Key& key, uint32_t count) {
        if (count == 0) {
            counts_.erase(key);
        } else {
            counts_[key] = count;
        }
    }

    void Add(const Key& key, uint64_t count) { Set(key, CappedSum(Count(key), count)); }

    // Takes all of `count`, or nothing.
    bool Take(const Key& key, uint64_t count) {
        const uint32_t held = Count(key);
        // Taking 5 from 3 fails and leaves the 3; taking 0 succeeds even for an absent key.
        if (held < count) return false;
        Set(key, static_cast<uint32_t>(held - count));
        return true;
    }

    // Takes `count`, or all that there is.
    void TakeUpTo(const Key& key, uint64_t count) {
        const uint32_t held = Count(key);
        Set(key, static_cast<uint32_t>(held - std::min<uint64_t>(held, count)));
    }

    auto begin() const { return counts_.begin(); }
    auto end() const { return counts_.end(); }
    bool empty() const { return counts_.empty(); }

private:
    std::map<Key, uint32_t> counts_;
};

}  // namespace ostrevan::realm
