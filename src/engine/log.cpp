/*
 * Prints lines to stderr and keeps a limited number of errors, under a mutex, until they are
 * taken.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace ostrevan {
namespace {

// Errors beyond this many are still printed but not kept, until TakeLoggedErrors empties the list.
constexpr size_t kMostErrorsKept = 100;

std::mutex errors_mutex;

std::vector<std::string>& Errors() {
    static std::vector<std::string> errors;
    return errors;
}

}  // namespace

void LogLine(std::string_view text) { std::fprintf(stderr, "**** %.*s\n", static_cast<int>(text.size()), text.data()); }

void LogErrorLine(std::string text) {
    LogLine("error: " + text);
    const std::lock_guard lock(errors_mutex);
    if (Errors().size() < kMostErrorsKept) Errors().push_back(std::move(text));
}

std::vector<std::string> TakeLoggedErrors() {
    const std::lock_guard lock(errors_mutex);
    return std::exchange(Errors(), {});
}

}  // namespace ostrevan
