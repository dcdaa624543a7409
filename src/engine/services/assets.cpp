/*
 * Finds packaged files by trying a relative path under two root folders in a fixed order, so a
 * file under the first hides its namesake under the second. Read relies on Locate, while List
 * searches both roots itself.
 */
#include "engine/services/assets.h"

#include <algorithm>
#include <filesystem>

#include "engine/services/files.h"

namespace ostrevan {
namespace {

namespace fs = std::filesystem;

std::string ExecutableFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace

Assets::Assets() : Assets(ExecutableFolder()) {}

Assets::Assets(const std::string& root) : roots_{root + "/assets/", root + "/generated/"} {}

std::optional<std::string> Assets::Read(std::string_view path) const {
    const auto file = Locate(path);
    return file ? ReadWholeFile(*file) : std::nullopt;
}

std::optional<std::string> Assets::Locate(std::string_view path) const {
    if (!StaysInside(path)) return std::nullopt;
    for (const std::string& root : roots_) {
        std::string file = root + std::string(path);
        // With the error code, a missing file is just false and the next root is tried, where the
        // other overload could throw.
        if (std::error_code error; fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> paths;
    for (const std::string& root : roots_) {
        std::error_code error;
        // A folder missing under one root sets the error and gives an empty range.
        for (const auto& entry : fs::recursive_directory_iterator(root + std::string(folder), error)) {
            const std::string& file = entry.path().native();
            // Cuts off the root, so "/g/assets/MB/a.svg" becomes "MB/a.svg", which Read accepts.
            if (file.ends_with(extension)) paths.push_back(file.substr(root.size()));
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace ostrevan
