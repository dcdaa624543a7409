#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

// The read-only files packaged with the game. A path such as "MB/Config.txt" is looked for under assets/ and then
// under generated/, where the build puts what its generators make.
class Assets {
public:
    // Uses the folders beside the running executable, whatever the working directory.
    Assets();
    explicit Assets(const std::string& root);

    std::optional<std::string> Read(std::string_view path) const;
    // Where the file is on disk, for libraries that open files themselves.
    std::optional<std::string> Locate(std::string_view path) const;
    // The paths of all files at any depth under `folder` that end in `extension` (".svg"), sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    std::vector<std::string> roots_;
};

}  // namespace ostrevan
