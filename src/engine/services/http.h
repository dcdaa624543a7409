#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace ostrevan {

// A download. It changes only between frames, so a routine can simply wait until `done`.
struct WebRequest {
    bool done = false;
    // Empty on success. An HTTP status of 400 or more is an error.
    std::string error;
    std::string body;
    bool too_long = false;  // failed for a body longer than was allowed
};

// What any download may take.
inline constexpr std::size_t kLongestDownload = std::size_t{64} << 20;

// HTTP and HTTPS downloads that never block the frame.
class Http {
public:
    virtual ~Http() = default;

    // A body longer than `longest` bytes is not read past it, and fails.
    virtual std::shared_ptr<const WebRequest> Get(const std::string& url, std::size_t longest) = 0;
};

}  // namespace ostrevan
