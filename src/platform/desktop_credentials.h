#pragma once

#include "engine/services/credentials.h"
#include "engine/services/key_value_store.h"

namespace ostrevan::platform {

// Secrets in the desktop's keyring, and nowhere where none answers. Earlier versions kept them in a file where the
// keyring failed: such a secret is read once, moved to the keyring if it answers, and the file forgets it.
class DesktopCredentials final : public Credentials {
public:
    DesktopCredentials(Files& files, bool try_keyring);

    std::string Get(std::string_view name) override;
    bool Set(std::string_view name, std::string_view secret) override;

private:
    std::string KeyringName(std::string_view name) const;

    const Files& files_;
    KeyValueStore earlier_file_;
    bool try_keyring_;
};

}  // namespace ostrevan::platform
