#include <gmock/gmock.h>

#include "tests/support/album.h"

namespace ostrevan::test {
namespace {

// ctest runs this after all the others (cmake/test_order.cmake), so it means something only in a full run.
TEST(WholeRun, EveryLayoutWasOpened) {
    for (const std::string& layout : LayoutsNeverUsed()) ADD_FAILURE() << "no journey opens assets/" << layout;
}

}  // namespace
}  // namespace ostrevan::test
