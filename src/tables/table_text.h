#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

// Tab-separated text split into columns of trimmed cells. An empty cell is an absent one.
// The cells point into the table's own copy of the text, so it moves but does not copy.
class TableText {
public:
    using Cells = std::vector<std::string_view>;

    explicit TableText(std::string_view text) : text_(text.begin(), text.end()) {}
    TableText(TableText&&) = default;
    TableText& operator=(TableText&&) = default;

    std::string_view Text() const { return {text_.data(), text_.size()}; }
    std::size_t RowCount() const { return columns.empty() ? 0 : columns.front().size(); }
    // Empty outside the table.
    std::string_view Cell(std::size_t column, std::size_t row) const;

    std::vector<Cells> columns;

private:
    std::vector<char> text_;
};

namespace MBDeal {

// The bytes from `start` up to and including the next tab or line feed; none at the end of the data.
std::optional<std::string_view> readPart(std::string_view dat, std::size_t start);

// None when there is no title row or a row has more cells than there are titles; `problem` then says which.
std::optional<TableText> readMBFromBytes(std::string_view dat, bool readTitle, bool completeTable,
                                         std::string* problem = nullptr);

}  // namespace MBDeal
}  // namespace ostrevan
