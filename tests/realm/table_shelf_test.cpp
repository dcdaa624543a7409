/*
 * Checks that a shelf rebuilds its index, and the index's own checksum, whenever a table is put on
 * it. Tables and index are fetched scrambled and compared after unscrambling with the same key.
 */
#include "realm/server/table_shelf.h"

#include <gtest/gtest.h>

#include "connection/wire/digest.h"
#include "tables/table_cipher.h"

namespace ostrevan::realm {
namespace {

TEST(TableShelf, TheIndexAndItsChecksumFollowTheTables) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    const std::string titles = "Number\tTable\tPath\t\t\tUseType\t\t\tChecksum\n";
    TableShelf shelf(key, titles + "1\tcastle\tcastle\t\t\t0\n");
    ASSERT_EQ(shelf.Listed(), std::vector<std::string>{"castle"});

    // The second, longer text shows that a replaced table changes the checksums again.
    for (const char* text : {"Level\n1\n", "Level\n1\n2\n"}) {
        shelf.Put("castle", text);
        const std::string table = shelf.Fetch("castle.txt").value();
        const std::string index = shelf.Fetch("index_list.txt").value();
        EXPECT_EQ(UnscrambleTable(table, key), text);
        // The row's checksum is taken over the scrambled table as fetched, not its plain text.
        EXPECT_EQ(UnscrambleTable(index, key),
                  titles + "1\tcastle\tcastle\t\t\t0\t\t\t" + MD5::CalcMD5String(table) + "\n");
        EXPECT_EQ(shelf.Fetch("index_list_checksum.txt"), MD5::CalcMD5String(index));
    }
    EXPECT_EQ(shelf.Fetch("wall.txt"), std::nullopt);
}

}  // namespace
}  // namespace ostrevan::realm
