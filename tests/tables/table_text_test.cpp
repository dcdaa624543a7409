/*
 * Checks the splitting of tab-separated text into columns of trimmed cells, and the texts it
 * refuses.
 */
#include "tables/table_text.h"

#include <gmock/gmock.h>

namespace ostrevan {
namespace {

using Columns = std::vector<TableText::Cells>;

TEST(TableText, SplitsIntoColumnsOfTrimmedCells) {
    struct Case {
        std::string_view text;
        bool titles;
        bool fill;
        Columns columns;
    };
    // Without fill a column ends at its last cell with content; with fill all columns get equal
    // height. Blank rows at the end go, but one between data rows stays as an empty cell. Trimming
    // covers wide and no-break spaces, and bytes that are not valid UTF-8 become U+FFFD.
    const Case cases[] = {
        {"a\tb\n", false, true, {{}, {}}},
        {"a\tb\n1\t2\n3\t4", true, false, {{"a", "1", "3"}, {"b", "2", "4"}}},
        {"a\tb\r\n1\t2\r\n\r\n\n", false, true, {{"1"}, {"2"}}},
        {"a\tb\n7\n\t8\n", false, false, {{"7"}, {"", "8"}}},
        {"a\tb\n7\n\t8\n", false, true, {{"7", ""}, {"", "8"}}},
        {"a\n1\n\n2\n\n", false, true, {{"1", "", "2"}}},
        {" \tb\t\n  \t\u3000é x\u00A0 \n", true, false, {{""}, {"b", "é x"}, {""}}},
        {"a\nx\xFFy\xC3", false, true, {{"x\uFFFDy\uFFFD"}}},
    };
    for (const Case& c : cases) {
        const auto table = MBDeal::readMBFromBytes(c.text, c.titles, c.fill);
        ASSERT_TRUE(table) << c.text;
        EXPECT_EQ(table->columns, c.columns) << c.text;
    }
}

TEST(TableText, RejectsAnOpenTitleRowAndRowsWiderThanIt) {
    // The title row needs its line break, though the last data row does not. A trailing tab
    // already opens a third cell, even an empty one.
    for (const std::string_view text : {"", "a\t", "a\tb\n1\t2\t", "a\tb\n1\t2\t3\n"}) {
        EXPECT_FALSE(MBDeal::readMBFromBytes(text, false, true)) << text;
    }
}

}  // namespace
}  // namespace ostrevan
