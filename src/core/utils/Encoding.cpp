#include "core/utils/Encoding.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

#include "core/Engine.h"
#include "core/utils/Random.h"
#include "engine/base/Clock.h"

namespace Quillmoor::Utils::Encoding {
namespace {

constexpr int kGzipWindowBits = 15 + 16;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunkSize = 16384;
constexpr std::size_t kLongestKey = 255;

/// Runs the input through a started zlib stream. Empty unless the stream ends within the limit.
std::string pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input, std::size_t limit) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, kChunkSize> chunk;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = kChunkSize;
        status = step(&stream, flush);
        if (stream.total_out > limit) return {};
        output.append(chunk.data(), kChunkSize - stream.avail_out);
    }
    if (status != Z_STREAM_END) return {};
    return output;
}

std::string combined(std::string_view data, std::string_view key) {
    std::string result{data};
    for (std::size_t i = 0; i < result.size(); ++i) result[i] ^= key[i % key.size()];
    return result;
}

bool staysInUrl(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           std::string_view{"~!'()*_-"}.find(byte) != std::string_view::npos;
}

}  // namespace

std::string gzip(std::string_view bytes) {
    if (bytes.empty()) return {};
    z_stream stream{};
    const int started =
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    if (started != Z_OK) return {};
    std::string output = pump(stream, deflate, Z_FINISH, bytes, std::string::npos);
    deflateEnd(&stream);
    return output;
}

std::string gunzip(std::string_view stream) {
    z_stream inflater{};
    if (inflateInit2(&inflater, kGzipWindowBits) != Z_OK) return {};
    std::string output = pump(inflater, inflate, Z_NO_FLUSH, stream, kLargestInflatedSize);
    inflateEnd(&inflater);
    return output;
}

std::string encrypt(std::string_view data, std::string_view key) {
    if (key.empty()) return encrypt(data, Random::randomString() + std::to_string(Clock::now()));
    key = key.substr(0, kLongestKey);
    return static_cast<char>(key.size()) + std::string{key} + combined(data, key);
}

std::string decrypt(std::string_view envelope) {
    if (envelope.empty()) {
        logLine("[Error][Utils::Encoding::decrypt] Empty source");
        return {};
    }
    const std::size_t keyLength = static_cast<unsigned char>(envelope.front());
    if (keyLength == 0 || envelope.size() < 1 + keyLength) {
        logLine("[Error][Utils::Encoding::decrypt] Empty key");
        return {};
    }
    return combined(envelope.substr(1 + keyLength), envelope.substr(1, keyLength));
}

std::string urlEncoding(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string encoded;
    encoded.reserve(bytes.size() * 3 / 2);
    for (const char byte : bytes) {
        if (staysInUrl(byte)) {
            encoded += byte;
        } else {
            const auto value = static_cast<unsigned char>(byte);
            encoded += {'%', kDigits[value / 16], kDigits[value % 16]};
        }
    }
    return encoded;
}

}  // namespace Quillmoor::Utils::Encoding
