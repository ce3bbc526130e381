/*
 * Encrypts short secrets with AES-256-GCM through OpenSSL and packs each into one Base64 text.
 * `seal` gets or makes the key, draws a nonce, runs `applyCipher` and joins nonce, ciphertext and
 * tag; `open` cuts the same layout apart and runs the cipher the other way. The key is read from
 * its file at each call, and the object holds only the path. Only `seal` creates a key.
 */
#include "engine/io/KeyStore.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace Tavin {

namespace {

// A sealed secret is the nonce, the ciphertext and the tag, in Base64.
constexpr size_t kKeySize = 32;
// This is the default nonce length of GCM in OpenSSL, so `applyCipher` need not set one.
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The values are those that `EVP_CipherInit_ex` expects for its last argument.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

int sizeOf(std::string_view text) {
    return static_cast<int>(text.size());
}

std::optional<std::string> randomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(bytesOf(bytes), sizeOf(bytes)) != 1) return std::nullopt;
    return bytes;
}

std::string toBase64(std::string_view bytes) {
    // Four characters for every three bytes begun: 28 bytes give 30 / 3 * 4 = 40.
    // `EVP_EncodeBlock` also writes a closing zero, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(bytesOf(text), bytesOf(bytes), sizeOf(bytes));
    return text;
}

/// Empty for a text that is not Base64.
std::string fromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // The decoder counts padding as zero bytes, so "QQ==" answers 3 and 3 - 2 leaves the one real
    // byte. A failure answers -1, which stays negative and ends as an empty string.
    const int size = EVP_DecodeBlock(bytesOf(bytes), bytesOf(text), sizeOf(text)) - padding;
    bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
    return bytes;
}

/// Encrypting fills `tag`; decrypting checks it.
std::optional<std::string> applyCipher(Direction direction, std::string_view key, std::string_view nonce,
                                       std::string_view input, std::string& tag) {
    const Cipher owner{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
    EVP_CIPHER_CTX* cipher = owner.get();
    const auto exchangeTag = [&](int command) { return EVP_CIPHER_CTX_ctrl(cipher, command, kTagSize, tag.data()); };
    std::string output(input.size(), '\0');
    int size = 0;

    // The order matters: decrypting needs the tag before the final call, which checks it, and
    // encrypting has a tag only after that call. GCM does not pad, so the output is as long as the
    // input. The first failing step ends the chain.
    const bool done =
        cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), direction) == 1 &&
        (input.empty() || EVP_CipherUpdate(cipher, bytesOf(output), &size, bytesOf(input), sizeOf(input)) == 1) &&
        (direction == kEncrypt || exchangeTag(EVP_CTRL_GCM_SET_TAG) == 1) &&
        EVP_CipherFinal_ex(cipher, bytesOf(output) + size, &size) == 1 &&
        (direction == kDecrypt || exchangeTag(EVP_CTRL_GCM_GET_TAG) == 1);
    // When the tag does not match, the bytes decrypted so far are dropped with `output`.
    if (!done) return std::nullopt;
    return output;
}

}  // namespace

KeyStore::KeyStore() : KeyStore{Files::writablePath() + "keystore/key"} {}

std::optional<std::string> KeyStore::seal(std::string_view secret) const {
    const auto key = storedOrNewKey();
    // Drawn anew for every secret, because GCM loses its protection when a nonce is used twice
    // under one key.
    const auto nonce = randomBytes(kNonceSize);
    if (!key || !nonce) return std::nullopt;

    std::string tag(kTagSize, '\0');
    const auto ciphertext = applyCipher(kEncrypt, *key, *nonce, secret, tag);
    if (!ciphertext) return std::nullopt;
    return toBase64(*nonce + *ciphertext + tag);
}

std::optional<std::string> KeyStore::open(std::string_view sealed) const {
    const auto key = storedKey();
    const std::string bytes = fromBase64(sealed);
    // Keeps the lengths below from wrapping around. Exactly 12 + 16 = 28 bytes is valid and holds
    // an empty secret.
    if (!key || bytes.size() < kNonceSize + kTagSize) return std::nullopt;

    std::string tag = bytes.substr(bytes.size() - kTagSize);
    const std::string ciphertext = bytes.substr(kNonceSize, bytes.size() - kNonceSize - kTagSize);
    return applyCipher(kDecrypt, *key, bytes.substr(0, kNonceSize), ciphertext, tag);
}

std::optional<std::string> KeyStore::storedKey() const {
    auto key = Files::read(keyPath_);
    if (key && key->size() != kKeySize) return std::nullopt;
    return key;
}

std::optional<std::string> KeyStore::storedOrNewKey() const {
    if (auto key = storedKey()) return key;

    // Also reached when the stored key has the wrong size. The new key replaces that file, and
    // texts sealed under an earlier key no longer open.
    auto key = randomBytes(kKeySize);
    if (key && Files::write(keyPath_, *key, Files::Access::OwnerOnly)) return key;
    logLine("[Error][KeyStore] Cannot store a key in %s", keyPath_);
    return std::nullopt;
}

}  // namespace Tavin
