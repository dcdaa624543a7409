#pragma once

#include <memory>
#include <string>

namespace ostrevan {

// A download. It changes only between frames, so a routine can simply wait until `done`.
struct WebRequest {
    bool done = false;
    // Empty on success. An HTTP status of 400 or more is an error.
    std::string error;
    std::string body;
};

// HTTP and HTTPS downloads that never block the frame.
class Http {
public:
    virtual ~Http() = default;

    virtual std::shared_ptr<const WebRequest> Get(const std::string& url) = 0;
};

}  // namespace ostrevan
