/*
 * Pads the text to whole 64-byte blocks, folds each block into four running 32-bit words, and
 * writes those words out as 16 bytes. The data and file variants copy or read their bytes and go
 * through the same string path. The two hex conversions are inverses, except that parsing also
 * accepts upper-case digits.
 */
#include "framework/Md5.h"

#include <fmt/core.h>

#include <bit>
#include <charconv>
#include <cmath>

#include "engine/files/Files.h"

namespace dusk {
namespace {

using State = std::array<std::uint32_t, 4>;

constexpr std::size_t blockSize = 64;
constexpr std::size_t lengthSize = 8;
constexpr State initialState{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
constexpr int rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// Builds the word least significant byte first: bytes 01 02 03 04 give 0x04030201. The cast to
// unsigned keeps a byte above 0x7f from being sign-extended over the rest of the word.
std::uint32_t wordAt(std::string_view block, int index) {
    std::uint32_t word = 0;
    for (int byte = 3; byte >= 0; --byte) word = word << 8 | static_cast<std::uint8_t>(block[index * 4 + byte]);
    return word;
}

void absorb(State& state, std::string_view block) {
    auto [a, b, c, d] = state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        const std::uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const int words[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        // The sine takes radians, and its absolute value stays below 1 for whole numbers, so the
        // scaled result fits in 32 bits.
        const auto sine = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step + 1.0)), 32));
        const std::uint32_t sum = a + mixes[round] + sine + wordAt(block, words[round] % 16);
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, rotations[round][step % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

// Adds one byte 0x80, zeros up to 8 bytes short of a block, then the bit length, lowest byte
// first. 3 bytes of text become 64, but 56 become 128, because the length no longer fits in the
// first block.
std::string padded(std::string_view text) {
    std::string message(text);
    message += '\x80';
    while (message.size() % blockSize != blockSize - lengthSize) message += '\0';
    const std::uint64_t bits = std::uint64_t{text.size()} * 8;
    for (std::size_t byte = 0; byte < lengthSize; ++byte) message += static_cast<char>(bits >> (8 * byte));
    return message;
}

}  // namespace

Md5Digest Md5fromString(std::string_view text) {
    const std::string message = padded(text);
    State state = initialState;
    for (std::size_t at = 0; at < message.size(); at += blockSize) absorb(state, {&message[at], blockSize});

    Md5Digest digest;
    for (std::size_t i = 0; i < digest.size(); ++i) digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (i % 4 * 8));
    return digest;
}

Md5Digest Md5fromData(std::span<const std::uint8_t> data) {
    return Md5fromString(std::string(data.begin(), data.end()));
}

std::optional<Md5Digest> Md5fromFile(const std::string& path) {
    const auto bytes = files::read(path);
    if (!bytes) return std::nullopt;
    return Md5fromString(*bytes);
}

std::string Md5DigestToString(const Md5Digest& digest) {
    std::string text;
    for (const std::uint8_t byte : digest) text += fmt::format("{:02x}", byte);
    return text;
}

std::optional<Md5Digest> Md5StringToDigest(std::string_view text) {
    Md5Digest digest{};
    if (text.size() != 2 * digest.size()) return std::nullopt;
    for (std::size_t i = 0; i < digest.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // The end pointer must be reached, since a pair such as "1g" parses as 1 and stops early
        // without an error.
        if (std::from_chars(pair, pair + 2, digest[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return digest;
}

}  // namespace dusk
