/*
 * Encodes samples to Ogg Vorbis in memory with libsndfile, then rewrites the finished pages to
 * take out their one random part. encodeOgg hands the samples over in chunks, and the write
 * callback appends the library's output to a string. After the encoder is closed, fixSerialNumber
 * walks that string page by page and computes each checksum anew.
 */
#include "assetpack/sound/Ogg.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace dusk::pack {
namespace {

// Ogg's CRC-32 takes the highest bit first, starts at zero and inverts nothing at the end, so the
// common zlib variant gives other sums.
std::uint32_t pageChecksum(std::string_view page) {
    std::uint32_t sum = 0;
    for (const unsigned char byte : page) {
        sum ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) sum = sum << 1 ^ (sum >> 31 ? 0x04c11db7 : 0);
    }
    return sum;
}

/// The encoder draws the stream's serial number at random. This gives every page a fixed one.
void fixSerialNumber(std::string& file) {
    constexpr std::size_t serialAt = 14, checksumAt = 22, segmentCountAt = 26, headerSize = 27;
    const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(file.at(at)); };
    const auto store = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>(value >> 8 * i);
    };
    for (std::size_t page = 0, size = 0; page < file.size(); page += size) {
        const std::size_t segments = byteAt(page + segmentCountAt);
        size = headerSize + segments;
        // A page is its header, one byte per segment and the sum of those bytes: segments of 255
        // and 10 make 27 + 2 + 265 = 294.
        for (std::size_t i = 0; i < segments; ++i) size += byteAt(page + headerSize + i);
        store(page + serialAt, 1);
        // The sum covers the new serial number and its own field as zero, so both stores must come
        // before it.
        store(page + checksumAt, 0);
        store(page + checksumAt, pageChecksum(std::string_view(file).substr(page, size)));
    }
}

/// An Ogg stream is written front to back, so the "file" only ever grows.
SNDFILE* openAppending(std::string& bytes, int sampleRate) {
    const auto length = [](void* file) { return static_cast<sf_count_t>(static_cast<std::string*>(file)->size()); };
    SF_VIRTUAL_IO io{.get_filelen = length,
                     .seek = [](sf_count_t offset, int, void*) { return offset; },
                     .read = [](void*, sf_count_t, void*) { return sf_count_t{0}; },
                     .write =
                         [](const void* data, sf_count_t count, void* file) {
                             static_cast<std::string*>(file)->append(static_cast<const char*>(data), count);
                             return count;
                         },
                     .tell = length};
    SF_INFO format{};
    format.samplerate = sampleRate;
    format.channels = 1;
    format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

    static std::mutex mutex;  // Opening uses the library's global state.
    const std::lock_guard lock(mutex);
    return sf_open_virtual(&io, SFM_WRITE, &format, &bytes);
}

}  // namespace

std::string encodeOgg(const std::vector<float>& samples, int sampleRate) {
    // The callbacks hold a pointer to this string, so it is declared before the handle and
    // outlives it even when an error is thrown.
    std::string bytes;
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(openAppending(bytes, sampleRate), sf_close);
    if (!file) throw std::runtime_error("the Ogg encoder does not start");

    constexpr std::size_t chunk = 4096;  // The encoder puts a buffer of the chunk's size on the stack.
    for (std::size_t at = 0; at < samples.size(); at += chunk) {
        const auto count = static_cast<sf_count_t>(std::min(chunk, samples.size() - at));
        if (sf_write_float(file.get(), &samples[at], count) != count)
            throw std::runtime_error("the Ogg encoder failed");
    }
    // Closing makes the encoder write its last pages, which must be there before the pages are
    // walked.
    file.reset();
    fixSerialNumber(bytes);
    return bytes;
}

}  // namespace dusk::pack
