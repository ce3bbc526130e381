#pragma once

#include "server/Messages.h"

/// The encodings of the protocol. They share no code with the library, so that a mistake cannot cancel itself out.
namespace Sandbox::Wire {

std::string gzip(std::string_view bytes);
/// Nothing unless the bytes are one whole gzip stream.
std::optional<std::string> gunzip(std::string_view bytes);

/// Nothing when a "%" is not followed by two hexadecimal digits.
std::optional<std::string> percentDecoded(std::string_view text);
/// The payload of a XOR envelope; nothing when its key is missing or cut.
std::optional<std::string> openEnvelope(std::string_view envelope);

/// Fills the members of a request that are read from its target, its headers and its body.
void decode(Request& request);
/// Fills the command, the tag and the text; false when the bytes are no well-formed frame.
bool decode(SocketMessage& message);

/// The 16-byte header and the compressed text.
std::string frame(std::int32_t command, std::int32_t tag, std::string_view text);
/// A header alone, which may tell any lie.
std::string frameHeader(std::int32_t totalLength, std::int32_t command, std::int32_t tag, std::int32_t bodyLength);

/// A zip archive. Names are stored as they are given, harmful ones too.
std::string zip(const Files& files);

/// In lower-case hexadecimal.
std::string md5(std::string_view bytes);
std::string sha256(std::string_view bytes);

}  // namespace Sandbox::Wire
