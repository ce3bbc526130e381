#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The byte encodings of the wire and of the app's files. A `std::string` here holds any bytes; an empty result is
/// a failure.
namespace Quillmoor::Utils::Encoding {

/// What `gunzip` is willing to hold.
inline constexpr std::size_t kLargestInflatedSize = std::size_t{32} << 20U;

/// Empty input fails.
std::string gzip(std::string_view bytes);
/// A damaged, unfinished or overlong stream fails.
std::string gunzip(std::string_view stream);

/// The XorEnvelope: the key's length in one byte, the key, then the data combined with the repeated key.
/// It hides nothing from whoever knows the format. An empty key is replaced by a fresh one, which takes a random draw;
/// of a long key the first 255 bytes count.
std::string encrypt(std::string_view data, std::string_view key = {});
/// Logs a line for an envelope without a whole key.
std::string decrypt(std::string_view envelope);

inline std::string encryptString(std::string_view text) {
    return encrypt(text);
}
inline std::string decryptString(std::string_view envelope) {
    return decrypt(envelope);
}

/// Percent-encoding as the server expects it: in lower case, and with the full stop escaped.
std::string urlEncoding(std::string_view bytes);

}  // namespace Quillmoor::Utils::Encoding
