/*
 * Reads and changes files under one directory. The methods that take a path first pass it through
 * Resolve, which refuses what StaysInside rejects, and a refusal comes back as false or nullopt
 * before the disk is touched. Write and Append share WriteTo: the one replaces a file through a
 * draft and a rename, the other undoes a partial write.
 */
#include "engine/services/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

namespace ostrevan {
namespace {

namespace fs = std::filesystem;

bool WriteTo(const std::string& file, int mode, std::string_view content) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return false;
    struct stat before {};
    const bool sized = fstat(descriptor, &before) == 0;
    // write may take only a part: if 4 of 10 bytes go, the next turn offers the other 6. An
    // interrupted call is simply repeated.
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        content.remove_prefix(static_cast<size_t>(written));
    }
    // A part of an entry would be read back as damage.
    if (!content.empty() && sized && (mode & O_APPEND) != 0) {
        [[maybe_unused]] const int restored = ftruncate(descriptor, before.st_size);
    }
    // close stands first so that the descriptor is released even when content is left over.
    return close(descriptor) == 0 && content.empty();
}

}  // namespace

Files::Files(std::string directory) : directory_(std::move(directory)) {
    if (!directory_.ends_with('/')) directory_ += '/';
}

bool Files::MakeDirectory(std::string_view path) {
    const auto folder = Resolve(path);
    if (!folder) return false;
    std::error_code error;
    fs::create_directories(*folder, error);
    // create_directories returns false for a folder that already exists, so what is there now
    // decides.
    return fs::is_directory(*folder, error);
}

bool Files::Exists(std::string_view path) const {
    const auto file = Resolve(path);
    std::error_code error;
    return file && fs::exists(*file, error);
}

std::optional<std::string> Files::Read(std::string_view path) const {
    const auto file = Resolve(path);
    return file ? ReadWholeFile(*file) : std::nullopt;
}

bool Files::Write(std::string_view path, std::string_view content) {
    const auto file = Resolve(path);
    if (!file) return false;
    // The draft lies beside its target because a rename is atomic only within one file system.
    const std::string draft = *file + ".draft";
    if (WriteTo(draft, O_TRUNC, content) && std::rename(draft.c_str(), file->c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

bool Files::Append(std::string_view path, std::string_view content) {
    const auto file = Resolve(path);
    return file && WriteTo(*file, O_APPEND, content);
}

bool Files::Truncate(std::string_view path, size_t size) {
    const auto file = Resolve(path);
    return file && truncate(file->c_str(), static_cast<off_t>(size)) == 0;
}

bool Files::Rename(std::string_view from, std::string_view to) {
    const auto source = Resolve(from);
    const auto target = Resolve(to);
    return source && target && std::rename(source->c_str(), target->c_str()) == 0;
}

std::optional<std::string> Files::Resolve(std::string_view path) const {
    // With the directory "data/", both "data/a" and "a" give "data/a", while "data//a" leaves "/a"
    // and is refused.
    if (path.starts_with(directory_)) path.remove_prefix(directory_.size());
    if (!StaysInside(path)) return std::nullopt;
    return directory_ + std::string(path);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file gives an empty string; one that shrank since its size was taken gives nullopt.
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool StaysInside(std::string_view path) {
    // The added slashes let one search find ".." at either end too. "a..b" passes; "a/../b" is
    // refused although it would stay inside.
    const bool climbs = ('/' + std::string(path) + '/').find("/../") != std::string::npos;
    return !climbs && !path.starts_with('/') && path.find('\0') == std::string_view::npos;
}

}  // namespace ostrevan
