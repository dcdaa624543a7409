/*
 * Turns tab-separated text into columns of trimmed cells. The text is first repaired into a buffer
 * that the table owns, and the cells are views into that buffer. The title row is read next: its
 * width fixes the number of columns, and the position where it ends is where the scan of the rows
 * starts. A row wider than the titles makes the whole read fail.
 */
#include "tables/table_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/utf8.h"

namespace ostrevan {
namespace {

constexpr auto kWhiteSpace = std::to_array<std::string_view>(
    {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
     "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
     "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"});

bool IsVisibleAscii(char byte) { return byte > ' ' && byte <= '~'; }

std::string_view Trim(const char* begin, const char* end) {
    // A visible ASCII byte is neither the first nor the last byte of an entry in kWhiteSpace, so
    // text with one at both ends has nothing to trim.
    if (begin == end || (IsVisibleAscii(*begin) && IsVisibleAscii(end[-1]))) return {begin, end};

    std::string_view text(begin, end);
    // Removing one kind of space can uncover another that was already tried. In " \t x" the first
    // pass takes the space and the tab, and a second is needed for the next space. The loop ends
    // after a pass that removes nothing.
    for (std::size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string_view space : kWhiteSpace) {
            if (text.starts_with(space)) text.remove_prefix(space.size());
            if (text.ends_with(space)) text.remove_suffix(space.size());
        }
    }
    return text;
}

const char* EndOfCell(const char* at, const char* end) {
    while (at != end && *at != '\t' && *at != '\n') ++at;
    return at;
}

// Empty when the data ends inside the title row. Moves `position` past the row.
TableText::Cells ReadTitles(std::string_view text, std::size_t& position) {
    TableText::Cells titles;
    // Each part still carries its tab or line feed, which Trim drops. "A\tB\n" gives two titles
    // and leaves `position` at 4. Data that is empty or stops right after a tab falls through to
    // the empty result.
    while (const auto part = MBDeal::readPart(text, position)) {
        titles.push_back(Trim(part->data(), part->data() + part->size()));
        position += part->size();
        if (part->back() != '\t') return titles;
    }
    return {};
}

// Returns the number of the first row that has too many cells, if any does.
std::optional<std::size_t> ReadRows(std::string_view text, std::vector<TableText::Cells>& columns) {
    TableText::Cells* const first = columns.data();
    TableText::Cells* const past_last = first + columns.size();
    TableText::Cells* column = first;
    std::size_t row = 0;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        const char* const cell_end = EndOfCell(at, end);
        if (const std::string_view cell = Trim(at, cell_end); !cell.empty()) {
            // Empty cells are not stored as they are met, so a column may lag behind. With a value
            // in row 0 and the next in row 3, it grows from one cell to three before the push,
            // which lands at index 3.
            if (column->size() < row) column->resize(row);
            column->push_back(cell);
        }
        if (cell_end == end) break;
        if (*cell_end == '\n') {
            ++row;
            column = first;
        } else if (++column == past_last) {
            // The tab itself is the error, even with nothing after it: under three titles,
            // "a\tb\tc\t" fails at its third tab.
            return row;
        }
        at = cell_end + 1;
    }
    return std::nullopt;
}

// Columns end at their last filled cell until this runs. Afterwards the length of the first
// column, which RowCount() reports, holds for all of them.
void PadToLongest(std::vector<TableText::Cells>& columns) {
    std::size_t longest = 0;
    for (const auto& column : columns) longest = std::max(longest, column.size());
    for (auto& column : columns) column.resize(longest);
}

}  // namespace

std::string_view TableText::Cell(std::size_t column, std::size_t row) const {
    if (column >= columns.size()) return {};
    const Cells& cells = columns[column];
    return row < cells.size() ? cells[row] : std::string_view();
}

std::optional<std::string_view> MBDeal::readPart(std::string_view dat, std::size_t start) {
    if (start >= dat.size()) return std::nullopt;
    const char* const begin = dat.data() + start;
    // The added 1 takes in the delimiter. Where the data ends without one, substr cuts the count
    // to what is left.
    return dat.substr(start, static_cast<std::size_t>(EndOfCell(begin, dat.data() + dat.size()) - begin) + 1);
}

std::optional<TableText> MBDeal::readMBFromBytes(std::string_view dat, bool readTitle, bool completeTable,
                                                 std::string* problem) {
    // Titles and rows must be read from table.Text(), not from `dat`, for the views to point into
    // the table. Moving the table hands over the vector's buffer, so they stay valid on return.
    TableText table(utf8::Repair(dat, "\uFFFD"));
    std::size_t position = 0;
    const TableText::Cells titles = ReadTitles(table.Text(), position);
    if (titles.empty()) {
        if (problem) *problem = "there is no title row";
        return std::nullopt;
    }

    table.columns.resize(titles.size());
    if (const auto row = ReadRows(table.Text().substr(position), table.columns)) {
        if (problem) *problem = fmt::format("row {}, column {}: more cells than titles", *row + 1, titles.size() + 1);
        return std::nullopt;
    }
    if (completeTable) PadToLongest(table.columns);
    if (readTitle) {
        // The titles go in after padding, so they become row 0 and equal lengths stay equal.
        for (std::size_t c = 0; c < titles.size(); ++c) table.columns[c].insert(table.columns[c].begin(), titles[c]);
    }
    return table;
}

}  // namespace ostrevan
