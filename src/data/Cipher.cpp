#include "data/Cipher.h"

#include <bit>
#include <cstring>
#include <span>
#include <vector>

#include "BuildSettings.h"

namespace dusk {
namespace {

static_assert(std::endian::native == std::endian::little, "Enciphered files hold little-endian words");

using Word = std::uint32_t;

constexpr Word delta = 0x9e3779b9;

Word roundsFor(std::size_t wordCount) {
    return static_cast<Word>(6 + 52 / wordCount);
}

/// What a round adds to the word at `index`, made from its two neighbours in the ring.
inline Word mix(std::span<const Word> words, std::size_t index, Word sum, const CipherKey& key) {
    const Word before = index == 0 ? words.back() : words[index - 1];
    const Word after = index + 1 == words.size() ? words.front() : words[index + 1];
    const Word keyWord = key[(index ^ (sum >> 2)) & 3];
    return (((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4))) ^ ((sum ^ after) + (keyWord ^ before));
}

void encipher(std::span<Word> words, const CipherKey& key) {
    for (Word round = 1; round <= roundsFor(words.size()); ++round) {
        for (std::size_t i = 0; i < words.size(); ++i) words[i] += mix(words, i, round * delta, key);
    }
}

void decipher(std::span<Word> words, const CipherKey& key) {
    for (Word round = roundsFor(words.size()); round >= 1; --round) {
        for (std::size_t i = words.size(); i-- > 0;) words[i] -= mix(words, i, round * delta, key);
    }
}

/// Works on a copy, because the bytes need not be aligned for words.
void transformBytes(void* bytes, std::size_t length, int direction) {
    std::vector<Word> words(length / sizeof(Word));
    if (words.empty()) return;

    std::memcpy(words.data(), bytes, words.size() * sizeof(Word));
    btea(words.data(), direction * static_cast<int>(words.size()), buildSettings::cipherKey);
    std::memcpy(bytes, words.data(), words.size() * sizeof(Word));
}

}  // namespace

void btea(std::uint32_t* words, int n, const CipherKey& key) {
    if (n > 1) encipher({words, static_cast<std::size_t>(n)}, key);
    if (n < -1) decipher({words, -static_cast<std::size_t>(n)}, key);
}

void encryptXXTEA(void* bytes, std::size_t length) {
    transformBytes(bytes, length, +1);
}

void decryptXXTEA(void* bytes, std::size_t length) {
    transformBytes(bytes, length, -1);
}

}  // namespace dusk
