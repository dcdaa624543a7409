/*
 * Hands out rows by index and records the first failure without throwing, so a loader runs on and
 * the caller asks for the problem afterwards.
 */
#include "tables/table_reader.h"

namespace ostrevan {

TableRow TableReader::FirstRow() {
    if (!HasRows()) Fail("there is no data row");
    return {*this, 0};
}

std::vector<TableRow> TableReader::Rows() {
    const std::size_t count = text_.RowCount();
    std::vector<TableRow> rows;
    rows.reserve(count);
    for (std::size_t index = 0; index < count; ++index) rows.emplace_back(*this, index);
    return rows;
}

void TableReader::Fail(std::string problem) {
    if (problem_.empty()) problem_ = std::move(problem);
}

}  // namespace ostrevan
