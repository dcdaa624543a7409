/*
 * Appends rows made from a template to a list.
 */
#include "foundation/widgets/row_list.h"

#include <fmt/format.h>

namespace ostrevan {

Object& AddRow(Widget& list, const Template& row_template) {
    // Counted before the new row joins, so the first one is "item00".
    const size_t place = list.object().children().size();
    Object& row = row_template.Instantiate(list.object());
    row.SetName(fmt::format("item{:02}", place));
    return row;
}

}  // namespace ostrevan
