/*
 * Derives a 32-byte PBKDF2 hash from a secret and stores it behind its 16-byte salt; checking a
 * secret repeats the derivation with the stored salt and compares the results.
 */
#include "realm/server/secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <optional>
#include <random>

namespace ostrevan::realm {
namespace {

constexpr int kSaltSize = 16;
// Not stored with the sealed secret: after a change here, secrets sealed earlier no longer match.
constexpr int kIterations = 10'000;

std::optional<SealedSecret> SealWith(const uint8_t* salt, std::string_view secret) {
    SealedSecret sealed{};
    std::copy_n(salt, kSaltSize, sealed.begin());
    if (!PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), salt, kSaltSize, kIterations, EVP_sha256(),
                           static_cast<int>(sealed.size()) - kSaltSize, sealed.data() + kSaltSize)) {
        return std::nullopt;
    }
    return sealed;
}

}  // namespace

Bytes RandomBytes(size_t count) {
    std::random_device source;
    Bytes bytes(count);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(source());
    return bytes;
}

SealedSecret Seal(std::string_view secret) {
    return SealWith(RandomBytes(kSaltSize).data(), secret).value_or(SealedSecret{});
}

bool Matches(const SealedSecret& sealed, std::string_view secret) {
    const auto expected = SealWith(sealed.data(), secret);
    // The salts are equal by construction, so the hash decides. CRYPTO_memcmp takes the same time
    // wherever the bytes differ.
    return expected && CRYPTO_memcmp(expected->data(), sealed.data(), sealed.size()) == 0;
}

}  // namespace ostrevan::realm
