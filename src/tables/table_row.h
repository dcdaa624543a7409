#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

class TableReader;

// Where the next cell of a row goes: a field, or one of the markers below.
class TableColumn {
public:
    TableColumn(int32_t& field) : kind_(Kind::Int), field_(&field) {}
    TableColumn(uint32_t& field) : kind_(Kind::Uint), field_(&field) {}
    TableColumn(float& field) : kind_(Kind::Float), field_(&field) {}
    TableColumn(std::string& field) : kind_(Kind::Text), field_(&field) {}
    // Numbers joined by "*".
    TableColumn(std::vector<uint32_t>& field) : kind_(Kind::List), field_(&field) {}

    // Goes on at this column, counted from 0.
    static TableColumn At(std::size_t column) { return {Kind::Jump, nullptr, nullptr, column}; }
    // Two numbers joined by "*"; any other form gives two zeros.
    static TableColumn Pair(uint32_t& first, uint32_t& second) { return {Kind::Pair, &first, &second, 0}; }
    // A text that reads as "0" when the cell is empty.
    static TableColumn OrZero(std::string& text) { return {Kind::TextOrZero, &text, nullptr, 0}; }

private:
    friend class TableRow;
    enum class Kind { Int, Uint, Float, Text, TextOrZero, Pair, List, Jump };

    TableColumn(Kind kind, void* field, uint32_t* second, std::size_t column)
        : kind_(kind), field_(field), second_(second), column_(column) {}

    // False when the cell should hold a number and does not.
    bool Store(std::string_view cell) const;

    Kind kind_;
    void* field_;
    uint32_t* second_ = nullptr;
    std::size_t column_ = 0;
};

// One data row of a table that is being loaded.
class TableRow {
public:
    TableRow(TableReader& table, std::size_t index) : table_(&table), index_(index) {}

    // Reads cells into fields from column 0 on. A bad cell fails the table.
    void Read(std::initializer_list<TableColumn> columns) const;
    void Fail(std::size_t column, std::string_view problem) const;
    std::size_t Index() const { return index_; }

private:
    TableReader* table_;
    std::size_t index_;
};

// Inside a record: its fields in the order of the table's columns, with At, Pair and OrZero where needed.
#define TABLE_COLUMNS(...)                                             \
    void ReadColumns(const ::ostrevan::TableRow& table_row) {          \
        [[maybe_unused]] constexpr auto At = &TableColumn::At;         \
        [[maybe_unused]] constexpr auto Pair = &TableColumn::Pair;     \
        [[maybe_unused]] constexpr auto OrZero = &TableColumn::OrZero; \
        table_row.Read({__VA_ARGS__});                                 \
    }                                                                  \
    static_assert(true)

// The pieces of `text` between separators, empty ones included; an empty text has none.
std::vector<std::string_view> SplitCell(std::string_view text, char separator);

// The key of a table that is keyed by several numbers: "100_5".
std::string JoinedKey(std::initializer_list<int64_t> numbers);

// A fraction as a whole percentage, halves to even.
int32_t ToPercent(float fraction);

// The whole part of a figure that was worked out from tables, held within what a count can be.
uint32_t ToCount(float figure);

// The row under `key`, or a record of zeros and empty texts.
template <class Map>
const typename Map::mapped_type& RowOrZero(const Map& map, const typename Map::key_type& key) {
    static const typename Map::mapped_type kZero{};
    const auto found = map.find(key);
    return found == map.end() ? kZero : found->second;
}

// The first row of a list that `matches`, or a record of zeros and empty texts.
template <class Record, class Predicate>
const Record& FirstOrZero(const std::vector<Record>& list, Predicate matches) {
    static const Record kZero{};
    for (const Record& record : list) {
        if (matches(record)) return record;
    }
    return kZero;
}

namespace CommonMB {

// The text, or "0" when it is empty.
std::string CheckNullStr(std::string_view cell);

}  // namespace CommonMB
}  // namespace ostrevan
