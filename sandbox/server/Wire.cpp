/*
 * Requests and socket frames are turned into readable fields here, and frames, archives and
 * digests are built for sending. A request goes through decode(), which finds the path, unwraps
 * the body in readForm() and splits the result in readParameters(); the first step that fails
 * leaves its reason in the fault. Socket messages pass through a 16-byte header and a gzip body in
 * both directions. Both gzip directions share pump(), while headers and zip records share
 * littleEndian(). No state is kept between calls.
 */
#include "server/Wire.h"

#define ZLIB_CONST
#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <charconv>

namespace Sandbox::Wire {

namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip wrapper instead of its own.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
// 64 MiB. The size is checked before each step, so output may pass it by less than one chunk.
constexpr std::size_t kLargestInflated = std::size_t{64} << 20;
constexpr std::size_t kFrameHeaderSize = 16;

const Bytef* bytesOf(std::string_view text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

/// Runs a zlib stream over the input; nothing unless it comes to its end just where the input does.
std::optional<std::string> pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string_view input) {
    stream.next_in = bytesOf(input);
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> chunk;
    int result = Z_OK;
    // A cut stream ends the loop too: once the input is used up, zlib reports a buffer error
    // instead of Z_OK.
    while (result == Z_OK && output.size() < kLargestInflated) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        result = step(&stream, flush);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    // Input left over after the end of the stream, such as a second gzip member, is refused as
    // well.
    if (result != Z_STREAM_END || stream.avail_in != 0) return std::nullopt;
    return output;
}

// Lowest byte first, so 20 in two bytes is 14 00 in hexadecimal. Bytes beyond the width are
// dropped.
std::string littleEndian(std::uint64_t number, int width) {
    std::string bytes;
    for (int index = 0; index < width; ++index) bytes += static_cast<char>(number >> (8 * index));
    return bytes;
}

// Fields are counted from 0, four bytes each, so field 3 is read from bytes 12 to 15. The caller
// must have checked that the frame is long enough.
std::int32_t headerField(std::string_view frame, std::size_t field) {
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < 4; ++index) {
        number |= std::uint32_t{bytesOf(frame)[(4 * field) + index]} << (8 * index);
    }
    return static_cast<std::int32_t>(number);
}

std::string digest(const EVP_MD* kind, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> sum{};
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), sum.data(), &size, kind, nullptr);
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    for (unsigned index = 0; index < size; ++index) hex += {kDigits[sum[index] / 16], kDigits[sum[index] % 16]};
    return hex;
}

std::string pathOf(std::string_view target) {
    // The query goes first, then "/api" but not its slash, then leading slashes:
    // "/api/boss/all?x=1" becomes "boss/all".
    target = target.substr(0, target.find('?'));
    if (target.starts_with("/api/")) target.remove_prefix(4);
    while (target.starts_with('/')) target.remove_prefix(1);
    return std::string{target};
}

/// Answers what is wrong, or nothing.
std::string_view readForm(Request& request) {
    if (request.body.empty()) {
        // Without a body the query serves as the form, and a request with neither is fine unless
        // it is a POST.
        const std::size_t mark = request.target.find('?');
        if (mark != std::string::npos) request.form = request.target.substr(mark + 1);
        return request.method == "POST" ? "the body is empty" : "";
    }
    auto inflated = request.header("Content-Encoding") == "gzip" ? gunzip(request.body) : request.body;
    if (!inflated) return "the body is not one whole gzip stream";
    request.inflated = std::move(*inflated);

    constexpr std::string_view kPayload = "payload=";
    if (!request.inflated.starts_with(kPayload)) {
        request.form = request.inflated;
        return {};
    }
    // Percent-decoding must come before the envelope is opened, because the key length, the key
    // and the payload are raw bytes. All that follows "payload=" belongs to the envelope, even an
    // "&".
    const auto envelope = percentDecoded(std::string_view{request.inflated}.substr(kPayload.size()));
    if (!envelope) return "the payload is not percent-encoded";
    auto form = openEnvelope(*envelope);
    if (!form) return "the envelope has no key";
    request.form = std::move(*form);
    return {};
}

std::string_view readParameters(Request& request) {
    for (std::string_view rest = request.form; !rest.empty();) {
        const std::string_view pair = rest.substr(0, rest.find('&'));
        // Skips the pair and its "&"; the last pair has none, hence the minimum. From "a=1&b=2"
        // four characters go first, then the remaining three.
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return "a parameter has no value";
        auto value = percentDecoded(pair.substr(equals + 1));
        if (!value) return "a parameter is not percent-encoded";
        // Only the value is decoded, the name is kept as sent. A repeated name keeps its last
        // value, and pairs read before a fault stay.
        request.parameters[std::string{pair.substr(0, equals)}] = std::move(*value);
    }
    return {};
}

/// What the two headers of a stored zip entry have in common, from the version needed to the extra field's length.
std::string zipEntryFacts(const std::string& name, const std::string& content) {
    constexpr int kVersion = 10;
    constexpr int kNamesAreUtf8 = 0x800;
    // The DOS date packs the month above five bits of day, with years counted from 1980: 1 * 32 +
    // 1 = 0x21.
    constexpr int kFirstDayOf1980 = 0x21;
    const std::string size = littleEndian(content.size(), 4);
    // The four zero bytes are the method, stored, and the time, midnight. The size appears twice
    // because stored content is as long packed as unpacked.
    return littleEndian(kVersion, 2) + littleEndian(kNamesAreUtf8, 2) + littleEndian(0, 4) +
           littleEndian(kFirstDayOf1980, 2) + littleEndian(crc32_z(0, bytesOf(content), content.size()), 4) + size +
           size + littleEndian(name.size(), 2) + littleEndian(0, 2);
}

}  // namespace

std::string gzip(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    auto compressed = pump(stream, deflate, Z_FINISH, bytes);
    deflateEnd(&stream);
    // A failed compression gives an empty string, which no real stream is: even empty text has a
    // gzip header and trailer.
    return std::move(compressed).value_or("");
}

std::optional<std::string> gunzip(std::string_view bytes) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindow);
    auto inflated = pump(stream, inflate, Z_NO_FLUSH, bytes);
    inflateEnd(&stream);
    return inflated;
}

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            bytes += text[at];
            continue;
        }
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
        // Both characters must have been read as digits, so "%4G" and a "%4" at the end are
        // refused. A "+" is left as a plus sign.
        if (end - digits.data() != 2) return std::nullopt;
        bytes += static_cast<char>(byte);
        at += 2;
    }
    return bytes;
}

std::optional<std::string> openEnvelope(std::string_view envelope) {
    // The first byte is the key's length, then come the key and the payload, XORed with the key
    // over and over. The bytes 02 01 02 60 60 have the key 01 02 and open to 61 62, "ab". An empty
    // payload is allowed.
    const std::size_t keySize = envelope.empty() ? 0 : *bytesOf(envelope);
    if (keySize == 0 || envelope.size() <= keySize) return std::nullopt;
    const std::string_view key = envelope.substr(1, keySize);
    std::string payload{envelope.substr(1 + keySize)};
    for (std::size_t at = 0; at < payload.size(); ++at) payload[at] ^= key[at % keySize];
    return payload;
}

void decode(Request& request) {
    // The path is set before anything can fail, so a faulty request still has one.
    request.path = request.header("Upgrade").empty() ? pathOf(request.target) : std::string{kSocketPath};
    request.fault = readForm(request);
    if (request.fault.empty()) request.fault = readParameters(request);
}

bool decode(SocketMessage& message) {
    const std::string_view bytes = message.bytes;
    if (bytes.size() < kFrameHeaderSize) return false;
    const std::string_view body = bytes.substr(kFrameHeaderSize);
    // The first field counts the header too: a body of 20 bytes needs 36 there and 20 in the last
    // field. The message is changed only after all checks have passed.
    if (headerField(bytes, 0) != std::ssize(bytes) || headerField(bytes, 3) != std::ssize(body)) return false;
    auto text = gunzip(body);
    if (!text) return false;
    message.command = headerField(bytes, 1);
    message.tag = headerField(bytes, 2);
    message.text = std::move(*text);
    return true;
}

std::string frame(std::int32_t command, std::int32_t tag, std::string_view text) {
    const std::string body = gzip(text);
    const auto total = static_cast<std::int32_t>(kFrameHeaderSize + body.size());
    return frameHeader(total, command, tag, static_cast<std::int32_t>(body.size())) + body;
}

std::string frameHeader(std::int32_t totalLength, std::int32_t command, std::int32_t tag, std::int32_t bodyLength) {
    std::string header;
    for (const std::int32_t field : {totalLength, command, tag, bodyLength}) {
        header += littleEndian(static_cast<std::uint32_t>(field), 4);
    }
    return header;
}

// Written by hand, without compression: a zip library would share its reader's mistakes and tidy harmful names.
std::string zip(const Files& files) {
    constexpr int kMadeBy = 20;
    constexpr std::size_t kUnusedDirectoryFields = 10;
    std::string entries;
    std::string directory;
    for (const auto& [name, content] : files) {
        const std::string facts = zipEntryFacts(name, content);
        // The directory record is written before the entry is appended, while entries.size() is
        // still the entry's offset. With a one-letter name and three bytes of content the first
        // entry takes 34 bytes, so the second starts at 34.
        directory.append("PK\1\2").append(littleEndian(kMadeBy, 2)).append(facts).append(kUnusedDirectoryFields, '\0');
        directory.append(littleEndian(entries.size(), 4)).append(name);
        entries.append("PK\3\4").append(facts).append(name).append(content);
    }
    const std::string count = littleEndian(files.size(), 2);
    // The count stands twice, for this disk and for the whole archive. The directory's offset is
    // the length of the entries, as it follows them directly.
    return entries + directory + "PK\5\6" + littleEndian(0, 4) + count + count + littleEndian(directory.size(), 4) +
           littleEndian(entries.size(), 4) + littleEndian(0, 2);
}

std::string md5(std::string_view bytes) {
    return digest(EVP_md5(), bytes);
}

std::string sha256(std::string_view bytes) {
    return digest(EVP_sha256(), bytes);
}

}  // namespace Sandbox::Wire
