#pragma once

#include <string>
#include <string_view>

namespace ostrevan {

// Protected storage for secrets, which must never reach the plain key-value store.
class Credentials {
public:
    virtual ~Credentials() = default;

    // Empty when nothing is stored under `name`.
    virtual std::string Get(std::string_view name) = 0;
    // An empty `secret` forgets the one stored. False when there is no protected storage to keep it in: then nothing
    // is kept, here or anywhere else.
    virtual bool Set(std::string_view name, std::string_view secret) = 0;
};

}  // namespace ostrevan
