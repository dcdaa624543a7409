#pragma once

#include <string>

namespace ostrevan::test {

// A new empty directory, removed with all it holds when this is destroyed.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    // Without a final "/".
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace ostrevan::test
