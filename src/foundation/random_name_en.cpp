/*
 * Builds a random name from the columns of a text table, written as given name, dot, family name;
 * the result is empty if the table or a needed column is missing.
 */
#include "foundation/random_name_en.h"

#include <fmt/format.h>

#include <optional>

#include "tables/table_store.h"
#include "tables/update/mb_auto_update.h"

namespace ostrevan {
namespace {

constexpr size_t kFamilyNames = 0;
constexpr size_t kMaleNames = 1;
constexpr size_t kFemaleNames = 2;

}  // namespace

std::string RandomNameEn::gen(bool isBoy, bool isRandSex) {
    if (isRandSex) isBoy = m_rand() % 2 == 0;
    const auto pick = [this](size_t column) -> std::optional<std::string_view> {
        // Checked first, because a remainder by an empty column's size would divide by zero.
        if (column >= m_na.columns.size() || m_na.columns[column].empty()) return std::nullopt;
        return m_na.Cell(column, m_rand() % m_na.columns[column].size());
    };
    const auto family = pick(kFamilyNames);
    const auto given = pick(isBoy ? kMaleNames : kFemaleNames);
    return family && given ? fmt::format("{}.{}", *given, *family) : "";
}

std::string ZelCmn::GetRandomNameEn(bool isboy, bool isRandSex) {
    static std::optional<TableText> name_libray;
    // A loaded table is kept for later calls, while a failed load is tried again next time.
    if (!name_libray) name_libray = CommonMB::GetStringFromMBText(MBAutoUpdate::Tables(), "player_name_en", false);
    return name_libray ? RandomNameEn(*name_libray, std::random_device()()).gen(isboy, isRandSex) : "";
}

}  // namespace ostrevan
