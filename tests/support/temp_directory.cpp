/*
 * Creates a uniquely named directory under the system's temporary folder and deletes it with its
 * owner.
 */
#include "tests/support/temp_directory.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace ostrevan::test {

// mkdtemp replaces the X's inside path_ itself.
TempDirectory::TempDirectory() : path_(std::filesystem::temp_directory_path() / "ostrevan-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TempDirectory::~TempDirectory() {
    std::error_code error;
    // A failed removal is ignored rather than thrown.
    std::filesystem::remove_all(path_, error);
}

}  // namespace ostrevan::test
