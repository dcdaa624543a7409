#include "platform/desktop_credentials.h"

#include <libsecret/secret.h>

#include "engine/services/files.h"
#include "platform/sdl.h"

namespace ostrevan::platform {
namespace {

constexpr const char* kAttribute = "name";
const SecretSchema kSchema{
    "game.ostrevan.Credential", SECRET_SCHEMA_NONE, {{kAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

}  // namespace

DesktopCredentials::DesktopCredentials(Files& files, bool try_keyring)
    : files_(files), fallback_(files, "credentials"), try_keyring_(try_keyring) {}

std::string DesktopCredentials::Get(std::string_view name) {
    // The file has an entry only when the keyring missed the latest one.
    if (!try_keyring_ || fallback_.HasKey(name)) return fallback_.GetString(name);
    const Owned<gchar, secret_password_free> secret(
        secret_password_lookup_sync(&kSchema, nullptr, nullptr, kAttribute, KeyringName(name).c_str(), nullptr));
    return secret ? secret.get() : "";
}

void DesktopCredentials::Set(std::string_view name, std::string_view secret) {
    if (try_keyring_ &&
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Ostrevan", std::string(secret).c_str(),
                                   nullptr, nullptr, kAttribute, KeyringName(name).c_str(), nullptr)) {
        fallback_.DeleteKey(name);
    } else {
        fallback_.SetString(name, secret);
    }
}

// Each data directory is an installation with an account of its own.
std::string DesktopCredentials::KeyringName(std::string_view name) const {
    return files_.Directory() + std::string(name);
}

}  // namespace ostrevan::platform
