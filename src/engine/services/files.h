#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrevan {

// Whole files in a data directory, readable by their owner alone. A path is relative to the directory or begins with
// Directory(). One that leads out of it is refused, since some names come from the network.
class Files {
public:
    explicit Files(std::string directory);
    virtual ~Files() = default;

    // Ends in "/".
    const std::string& Directory() const { return directory_; }

    bool MakeDirectory(std::string_view path = "");
    bool Exists(std::string_view path) const;
    std::optional<std::string> Read(std::string_view path) const;
    // Atomic: if the process dies meanwhile, the file holds either the old content or the new.
    virtual bool Write(std::string_view path, std::string_view content);
    // All or nothing: what a full disk cut short is taken away again.
    virtual bool Append(std::string_view path, std::string_view content);
    // Cuts the file to its first `size` bytes where it lies; it needs no room, so it works on a full disk too.
    virtual bool Truncate(std::string_view path, size_t size);
    bool Rename(std::string_view from, std::string_view to);

private:
    std::optional<std::string> Resolve(std::string_view path) const;

    std::string directory_;
};

std::optional<std::string> ReadWholeFile(const std::string& path);

// Whether `path` is relative and never climbs above the folder it starts from.
bool StaysInside(std::string_view path);

}  // namespace ostrevan
