#pragma once

#include <initializer_list>
#include <string_view>

namespace ostrevan {

// Whether a record from the server names only rows that the tables have, `known` holding the answer for each. The
// server's tables need not be the client's: a handler drops a record that names any other row, and the first such
// record of each kind is logged.
bool NamesKnownRows(std::string_view record, std::initializer_list<bool> known);

}  // namespace ostrevan
