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

// The most items that a page may hold, whatever size it is asked for: the client asks for ten, and a hundred of the
// longest entries still fit in one frame.
constexpr uint64_t kMostOnAPage = 100;

// Page `page` of pages of `size` items, or of `kMostOnAPage` if that is fewer.
template <class Item>
std::span<const Item> Page(const std::vector<Item>& items, uint64_t page, uint64_t size) {
    size = std::min(size, kMostOnAPage);
    return Slice(items, page * size, size);
}

// The page that a request with a page number and a page size asks for.
template <class Item>
std::span<const Item> PageFor(const auto& request, const std::vector<Item>& items) {
    return Page(items, request.nPage3, request.nPageSize4);
}

}  // namespace ostrevan::realm
