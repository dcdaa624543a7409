#pragma once

#include "engine/services/credentials.h"
#include "engine/services/key_value_store.h"

namespace ostrevan::platform {

// Secrets in the desktop's keyring or, where none answers, in a file that only its owner can read.
class DesktopCredentials final : public Credentials {
public:
    DesktopCredentials(Files& files, bool try_keyring);

    std::string Get(std::string_view name) override;
    void Set(std::string_view name, std::string_view secret) override;

private:
    std::string KeyringName(std::string_view name) const;

    const Files& files_;
    KeyValueStore fallback_;
    bool try_keyring_;
};

}  // namespace ostrevan::platform
