#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace ostrevan::realm {

// Up to `count` of the items, from position `first`. Both numbers may be anything.
template <class Item>
std::span<const Item> Slice(const std::vector<Item>& items, uint64_t first, uint64_t count) {
    const auto rest = std::span(items).subspan(std::min<uint64_t>(first, items.size()));
    return rest.first(std::min<uint64_t>(count, rest.size()));
}

// The page that a request with a page number and a page size asks for.
template <class Item>
std::span<const Item> PageFor(const auto& request, const std::vector<Item>& items) {
    return Slice(items, uint64_t{request.nPage3} * request.nPageSize4, request.nPageSize4);
}

}  // namespace ostrevan::realm
