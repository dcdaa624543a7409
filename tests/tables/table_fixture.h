#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "tables/table_store.h"

namespace ostrevan::test {

// Loads one table of the store from rows written with "|" for a tab, under a title row that is wide enough.
inline TableError TryLoadRows(std::string_view name, std::string rows) {
    constexpr std::size_t kColumns = 30;
    std::ranges::replace(rows, '|', '\t');
    const std::string text = std::string(kColumns - 1, '\t') + '\n' + rows;
    return CommonMB::LoadTable([&](std::string_view) { return text; }, name);
}

inline void LoadRows(std::string_view name, const std::string& rows) {
    ASSERT_EQ(TryLoadRows(name, rows), std::nullopt);
}

}  // namespace ostrevan::test
