#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tavin {

/// Seals secrets (AES-256-GCM) under a random key that never leaves this device.
class KeyStore {
public:
    /// The key lies in "keystore/key" under the writable path.
    KeyStore();
    /// The key file, readable by its owner only, is made at the first `seal`.
    explicit KeyStore(std::string keyPath) : keyPath_{std::move(keyPath)} {}

    /// Base64 text that differs from call to call; nothing when the key cannot be read or stored.
    std::optional<std::string> seal(std::string_view secret) const;
    /// Nothing when the text was altered, or was not sealed under this key.
    std::optional<std::string> open(std::string_view sealed) const;

private:
    std::optional<std::string> storedKey() const;
    std::optional<std::string> storedOrNewKey() const;

    std::string keyPath_;
};

}  // namespace Tavin
