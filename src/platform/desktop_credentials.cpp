/*
 * Keeps secrets through libsecret's blocking calls, each under its name prefixed with the data
 * directory. Get looks in the earlier file first and passes what it finds there to Set; without
 * `try_keyring_` neither of them calls the keyring.
 */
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
    : files_(files), earlier_file_(files, "credentials"), try_keyring_(try_keyring) {}

std::string DesktopCredentials::Get(std::string_view name) {
    if (earlier_file_.HasKey(name)) {
        const std::string secret = earlier_file_.GetString(name);
        earlier_file_.DeleteKey(name);
        Set(name, secret);
        return secret;
    }
    if (!try_keyring_) return "";
    const Owned<gchar, secret_password_free> secret(
        secret_password_lookup_sync(&kSchema, nullptr, nullptr, kAttribute, KeyringName(name).c_str(), nullptr));
    // A missing secret and a failed lookup both come back as an empty string.
    return secret ? secret.get() : "";
}

bool DesktopCredentials::Set(std::string_view name, std::string_view secret) {
    // Get prefers the file, so an old value left there would hide the new one.
    if (earlier_file_.HasKey(name)) earlier_file_.DeleteKey(name);
    if (!try_keyring_) return false;
    const std::string keyring_name = KeyringName(name);
    // An empty secret deletes the entry, and the answer is true even if there was none.
    if (secret.empty()) {
        secret_password_clear_sync(&kSchema, nullptr, nullptr, kAttribute, keyring_name.c_str(), nullptr);
        return true;
    }
    return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Ostrevan", std::string(secret).c_str(),
                                      nullptr, nullptr, kAttribute, keyring_name.c_str(), nullptr);
}

// Each data directory is an installation with an account of its own.
std::string DesktopCredentials::KeyringName(std::string_view name) const {
    // Directory `/a/` and name `token` give `/a/token`.
    return files_.Directory() + std::string(name);
}

}  // namespace ostrevan::platform
