/*
 * Turns the text cells of a table row into typed fields. TableRow::Read steps through the columns,
 * fetches each cell by position and has TableColumn::Store parse it by kind. A cell that does not
 * parse is reported to the TableReader, and reading goes on with the next one. The remaining
 * functions split cells, build map keys and round figures.
 */
#include "tables/table_row.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "tables/table_reader.h"

namespace ostrevan {
namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    number = 0;
    // An empty cell is a valid 0.
    if (text.empty()) return true;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole cell must be used up, so "12a" fails, and so do "inf" and "nan", which from_chars
    // accepts for a float.
    return error == std::errc() && stop == end && std::isfinite(number);
}

bool ParsePair(std::string_view text, uint32_t& first, uint32_t& second) {
    first = second = 0;
    const auto pieces = SplitCell(text, '*');
    // "7*" has two pieces and reads as 7 and 0, while "7*x" fails.
    return pieces.size() != 2 || (ParseNumber(pieces[0], first) && ParseNumber(pieces[1], second));
}

bool ParseList(std::string_view text, std::vector<uint32_t>& numbers) {
    numbers.clear();
    for (const std::string_view piece : SplitCell(text, '*')) {
        // An empty piece keeps its place as 0: "3**5" gives 3, 0, 5.
        if (!ParseNumber(piece, numbers.emplace_back())) return false;
    }
    return true;
}

}  // namespace

bool TableColumn::Store(std::string_view cell) const {
    switch (kind_) {
        case Kind::Int: return ParseNumber(cell, *static_cast<int32_t*>(field_));
        case Kind::Uint: return ParseNumber(cell, *static_cast<uint32_t*>(field_));
        case Kind::Float: return ParseNumber(cell, *static_cast<float*>(field_));
        case Kind::Pair: return ParsePair(cell, *static_cast<uint32_t*>(field_), *second_);
        case Kind::List: return ParseList(cell, *static_cast<std::vector<uint32_t>*>(field_));
        case Kind::Text: *static_cast<std::string*>(field_) = cell; break;
        case Kind::TextOrZero: *static_cast<std::string*>(field_) = CommonMB::CheckNullStr(cell); break;
        case Kind::Jump: break;
    }
    return true;
}

void TableRow::Read(std::initializer_list<TableColumn> columns) const {
    std::size_t position = 0;
    for (const TableColumn& column : columns) {
        if (column.kind_ == TableColumn::Kind::Jump) {
            // A jump takes no cell; the columns after it count on from its target.
            position = column.column_;
            continue;
        }
        const std::string_view cell = table_->Text().Cell(position, index_);
        if (!column.Store(cell)) Fail(position, fmt::format("\"{}\" is not a valid number", cell));
        ++position;
    }
}

void TableRow::Fail(std::size_t column, std::string_view problem) const {
    table_->Fail(fmt::format("row {}, column {}: {}", index_ + 1, column + 1, problem));
}

std::vector<std::string_view> SplitCell(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    if (text.empty()) return pieces;
    // The <= lets a separator at the end yield a last empty piece: "3*" gives "3" and "".
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string JoinedKey(std::initializer_list<int64_t> numbers) {
    std::string key;
    for (const int64_t number : numbers) {
        // Without the separator, 1 and 23 would share a key with 12 and 3.
        if (!key.empty()) key += '_';
        // An int64_t takes at most 20 characters with its sign, so to_chars cannot run out of
        // room.
        std::array<char, 24> digits;
        key.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
    }
    return key;
}

// 0.375 is 37.5 percent and gives 38; 0.125 is 12.5 and gives 12.
int32_t ToPercent(float fraction) { return static_cast<int32_t>(std::lrint(fraction * 100.0f)); }

uint32_t ToCount(float figure) {
    // NaN fails the comparison and gives 0, as negative figures do. The limit is applied as double
    // because float would round it up to 4294967296, which no longer fits.
    return figure > 0 ? static_cast<uint32_t>(std::min<double>(figure, std::numeric_limits<uint32_t>::max())) : 0;
}

std::string CommonMB::CheckNullStr(std::string_view cell) { return std::string(cell.empty() ? "0" : cell); }

}  // namespace ostrevan
