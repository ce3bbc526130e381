/*
 * Builds PNG and JPEG files, mostly byte by byte so that their headers can claim more than their
 * data holds, and watches what reading them costs. The small helpers append numbers, chunks and
 * segments to a string, and the public functions join these into whole files. `MemoryWatch` puts
 * its own functions between SDL and the real allocator while it lives. Its state is kept at file
 * level, because SDL takes plain function pointers that cannot carry an object.
 */
#include "support/Pictures.h"

#include <SDL_stdinc.h>
#include <sys/resource.h>
#include <zlib.h>

#include <cstdio>  // the JPEG library's header needs FILE declared before it

#include <jpeglib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <stdexcept>

namespace Testing {
namespace {

// Appends the low `size` bytes, highest first: 11 in 2 bytes gives 00 0b.
void appendBigEndian(std::string& bytes, std::uint32_t number, int size) {
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) bytes += static_cast<char>(number >> shift & 0xff);
}

void appendChunk(std::string& file, const char* name, const std::string& data) {
    std::string chunk{name};
    chunk += data;
    // The length counts the data alone, while the checksum below covers the name too, as PNG
    // demands.
    appendBigEndian(file, data.size(), 4);
    file += chunk;
    appendBigEndian(file, crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size()), 4);
}

// Row by row, so that a picture of gigabytes is never held whole.
std::string deflatedRows(std::uint32_t width, std::uint32_t rows) {
    z_stream stream{};
    // Z_RLE looks only for runs of one byte, which is all that rows of zeros offer. Positive
    // window bits give the zlib wrapper that PNG image data needs.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS, 8, Z_RLE) != Z_OK)
        throw std::runtime_error{"Cannot deflate"};
    std::string row(1 + std::size_t{width} * 4, '\0');  // filter 0, then the pixels
    std::string deflated;
    char buffer[1 << 16];
    // One pass more than there are rows: the last feeds no input and finishes the stream, so even
    // 0 rows give a complete one.
    for (std::uint32_t y = 0; y <= rows; ++y) {
        const bool isLast = y == rows;
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = isLast ? 0 : row.size();
        // A full buffer may mean that more output is waiting, so deflate is called until it leaves
        // room.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, isLast ? Z_FINISH : Z_NO_FLUSH);
            deflated.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return deflated;
}

std::string jpegFrame(std::uint16_t width, std::uint16_t height) {
    std::string frame{"\xff\xc0"};
    // The length counts itself but not the marker: 2 + 1 for precision + 2 + 2 for the sides + 4
    // for the component = 11.
    appendBigEndian(frame, 11, 2);
    frame += '\x08';  // precision
    appendBigEndian(frame, height, 2);
    appendBigEndian(frame, width, 2);
    // The explicit count keeps the zero byte, at which a plain literal would end.
    return frame + std::string{"\x01\x01\x11\x00", 4};  // one component: its id, sampling and table
}

std::string jpegScan() {
    std::string scan{"\xff\xda"};
    appendBigEndian(scan, 8, 2);
    scan += std::string{"\x01\x01\x00\x00\x3f\x00", 6};  // the component and its tables, then the spectral selection
    return scan + "\xff\xd9";
}

void appendSegment(std::string& file, char marker, const std::string& data) {
    file += '\xff';
    file += marker;
    // The two length bytes count themselves, so the 65 bytes of a quantization table are written
    // as 67.
    appendBigEndian(file, data.size() + 2, 2);
    file += data;
}

// Shared by all watches, so only one may live at a time: a second would save the first one's
// wrappers as the real functions.
std::atomic<std::size_t> refusedAbove_;
std::atomic<std::size_t> largestAsked_;
std::size_t peakBefore_ = 0;
SDL_malloc_func malloc_;
SDL_calloc_func calloc_;
SDL_realloc_func realloc_;
SDL_free_func free_;

bool isRefused(std::size_t size) {
    std::size_t largest = largestAsked_;
    // A failed exchange reloads `largest`, so the loop ends when this size is stored or another
    // thread has stored one at least as large.
    while (size > largest && !largestAsked_.compare_exchange_weak(largest, size)) {
    }
    // A block of exactly the limit is still granted.
    return size > refusedAbove_;
}

std::size_t peakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this peak in kilobytes.
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

}  // namespace

std::string pngClaiming(std::uint32_t width, std::uint32_t height, std::uint32_t rows) {
    std::string file{"\x89PNG\r\n\x1a\n"};
    std::string header;
    appendBigEndian(header, width, 4);
    appendBigEndian(header, height, 4);
    header += std::string{"\x08\x06\x00\x00\x00", 5};  // 8 bits, red green blue alpha, deflate, filters, no interlace
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", deflatedRows(width, rows));
    appendChunk(file, "IEND", "");
    return file;
}

std::string jpegClaiming(std::uint16_t width, std::uint16_t height) {
    return "\xff\xd8" + jpegFrame(width, height) + jpegScan();
}

std::string jpegClaimingBehind(char marker, std::uint16_t width, std::uint16_t height) {
    std::string file{"\xff\xd8\xff"};
    file += marker;
    // The frame starts at offset 4 with ff c0. Read as a length, that is 65472, counted from the
    // length bytes themselves, so the walk lands at 4 + 65472 = 65476.
    const std::size_t misread = file.size() + 0xffc0;  // where a length read from the frame's marker would lead
    file += jpegFrame(width, height);
    std::string comment{"\xff\xfe"};
    appendBigEndian(comment, 0xfff0, 2);
    // The length leaves out the two marker bytes, so the comment takes 2 + 65520 = 65522 in all.
    comment.resize(2 + 0xfff0, ' ');
    // The file has 17 bytes by now, so the small frame goes to 65476 - 17 = 65459 within the
    // comment. Its 13 bytes end at 65472, inside the comment, and a reader that follows the real
    // lengths skips them as text.
    comment.replace(misread - file.size(), 13, jpegFrame(16, 16));
    return file + comment + jpegScan();
}

std::string jpegOfScans(std::uint16_t side, int scans, std::string_view afterEach, std::string_view end) {
    std::string file{"\xff\xd8"};
    appendSegment(file, '\xdb', '\0' + std::string(64, '\1'));  // quantization table 0, all ones
    // Huffman table 0 for the first coefficients, of one code that is one bit long and means "no change".
    appendSegment(file, '\xc4', std::string{"\x00\x01", 2} + std::string(15, '\0') + '\0');
    std::string frame{'\x08'};  // precision
    appendBigEndian(frame, side, 2);
    appendBigEndian(frame, side, 2);
    // Three components, each with its id, 1 x 1 sampling and quantization table 0.
    appendSegment(file, '\xc2', frame + std::string{"\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00", 10});
    std::string scan;
    // The three components with their tables, the first coefficient alone, and no successive approximation.
    appendSegment(scan, '\xda', std::string{"\x03\x01\x00\x02\x00\x03\x00\x00\x00\x00", 10});
    scan += afterEach;
    // Without `afterEach` a scan is 14 bytes: marker, length and ten of data. A hundred add 1400.
    for (int count = 0; count < scans; ++count) file += scan;
    return file += end;
}

// Both sides must be at least 2, because the color ramps divide by the side less one. With a width
// of 5, red at x = 2 is 255 * 2 / 4 = 127.
std::string progressiveJpeg(int width, int height) {
    jpeg_compress_struct writer{};
    jpeg_error_mgr errors{};
    writer.err = jpeg_std_error(&errors);
    jpeg_create_compress(&writer);
    unsigned char* written = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&writer, &written, &size);
    writer.image_width = width;
    writer.image_height = height;
    writer.input_components = 3;
    writer.in_color_space = JCS_RGB;
    // Needs the input color space set above, and must come before the quality and the progression,
    // which it would otherwise reset.
    jpeg_set_defaults(&writer);
    jpeg_set_quality(&writer, 90, TRUE);
    jpeg_simple_progression(&writer);
    writer.restart_in_rows = 1;
    jpeg_start_compress(&writer, TRUE);
    std::string row;
    while (writer.next_scanline < writer.image_height) {
        row.clear();
        for (int x = 0; x < width; ++x) {
            row += static_cast<char>(255 * x / (width - 1));
            row += static_cast<char>(255 * writer.next_scanline / (height - 1));
            row += static_cast<char>(64);
        }
        JSAMPROW rows[] = {reinterpret_cast<JSAMPLE*>(row.data())};
        // This advances `next_scanline`, which both ends the loop and sets the green of the next
        // row.
        jpeg_write_scanlines(&writer, rows, 1);
    }
    jpeg_finish_compress(&writer);
    jpeg_destroy_compress(&writer);
    // The library allocated the buffer, as `written` went in null, and leaves it to the caller.
    // The size is final only after `jpeg_finish_compress`.
    std::string file{reinterpret_cast<const char*>(written), size};
    std::free(written);
    return file;
}

MemoryWatch::MemoryWatch(std::size_t refusedAbove) {
    refusedAbove_ = refusedAbove;
    largestAsked_ = 0;
    // The real functions must be saved before the wrappers go in, since the wrappers call them.
    // Freeing is passed on unchanged.
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    SDL_SetMemoryFunctions(
        [](std::size_t size) { return isRefused(size) ? nullptr : malloc_(size); },
        [](std::size_t count, std::size_t size) { return isRefused(count * size) ? nullptr : calloc_(count, size); },
        [](void* block, std::size_t size) { return isRefused(size) ? nullptr : realloc_(block, size); }, free_);
    peakBefore_ = peakResidentBytes();
}

MemoryWatch::~MemoryWatch() {
    // Blocks handed out meanwhile stay valid, because they came from these same functions.
    SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_);
}

std::size_t MemoryWatch::peakGrowth() const {
    // A peak never falls, so this cannot go below 0, but it also stays 0 while use remains under
    // an earlier peak of the process.
    return peakResidentBytes() - peakBefore_;
}

std::size_t MemoryWatch::largestAsked() const {
    return largestAsked_;
}

}  // namespace Testing
