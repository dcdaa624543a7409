#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/ui/template.h"
#include "engine/ui/widget.h"

namespace ostrevan {

// A new row at the end of the list, named after its place: "item00", "item01" and so on.
Object& AddRow(Widget& list, const Template& row_template);

// Replaces the list's rows with one for each item, and calls fill(row, item). Row is the template's component, or
// Object for a template without one. The scroll position stays.
template <class Row, class Items, class Fill>
void FillRows(Widget& list, const Template& row_template, Items&& items, Fill fill) {
    list.Clear();
    for (const auto& item : items) {
        Object& row = AddRow(list, row_template);
        if constexpr (std::is_same_v<Row, Object>) {
            fill(row, item);
        } else {
            fill(*row.Get<Row>(), item);
        }
    }
}

// The same for rows that fill themselves: FillRows<FriendItem>(*friend_list, *friend_item, friends).
template <class Row, class Items>
void FillRows(Widget& list, const Template& row_template, Items&& items) {
    FillRows<Row>(list, row_template, items, [](Row& row, const auto& item) { row.InitialData(item); });
}

// The first items of a list from the server, for a window with room for only so many.
template <class Item>
std::span<const Item> AtMost(const std::vector<Item>& items, size_t room) {
    return std::span(items).first(std::min(items.size(), room));
}

}  // namespace ostrevan
