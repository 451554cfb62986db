/*
 * Enciphers and deciphers buffers in place with XXTEA, treating them as a ring of 32-bit words.
 * Each step changes one word by a mix of its two neighbours, the key and the round; deciphering
 * takes the same steps in reverse order and subtracts. The public functions only choose the
 * direction, the word count and the key.
 */
#include "data/Cipher.h"

#include <bit>
#include <cstring>

#include "BuildSettings.h"

namespace dusk {
namespace {

// Words are copied in the machine's own byte order, so a big-endian one would read different
// numbers from the same file.
static_assert(std::endian::native == std::endian::little, "Enciphered files hold little-endian words");

using Word = std::uint32_t;

// Multiplied by the round number, wrapping at 32 bits, this gives the round's sum. Both directions
// can thus compute it without carrying it along.
constexpr Word delta = 0x9e3779b9;

/// The words of a buffer, which need not be aligned for them.
class Words {
public:
    // Only a view: copies of it write to the same buffer, which the caller must keep alive.
    Words(void* bytes, std::size_t count) : bytes_(static_cast<char*>(bytes)), count_(count) {}

    std::size_t size() const { return count_; }
    // Short buffers get more rounds: 2 words get 32, 53 or more get 6. A count of 0 would divide
    // by zero, so callers turn it away first.
    Word rounds() const { return static_cast<Word>(6 + 52 / count_); }

    Word operator[](std::size_t index) const {
        Word word;
        std::memcpy(&word, bytes_ + index * sizeof(Word), sizeof(Word));
        return word;
    }

    /// Answers the word that it has stored.
    Word set(std::size_t index, Word word) const {
        std::memcpy(bytes_ + index * sizeof(Word), &word, sizeof(Word));
        return word;
    }

private:
    char* bytes_;
    std::size_t count_;
};

/// What a round adds to the word at `index`, made from its two neighbours in the ring.
Word mix(Word before, Word after, std::size_t index, Word sum, const CipherKey& key) {
    // The mask keeps the index within the four key words: 5 ^ 2 is 7, which picks word 3.
    const Word keyWord = key[(index ^ (sum >> 2)) & 3];
    return (((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4))) ^ ((sum ^ after) + (keyWord ^ before));
}

void encipher(Words words, const CipherKey& key) {
    if (words.size() < 2) return;

    const std::size_t last = words.size() - 1;
    Word before = words[last];
    for (Word round = 1; round <= words.rounds(); ++round) {
        for (std::size_t i = 0; i <= last; ++i) {
            // Order matters: `before` is already enciphered in this round, `after` not yet, except
            // for the last word, which wraps round to the new first one.
            before = words.set(i, words[i] + mix(before, words[i == last ? 0 : i + 1], i, round * delta, key));
        }
    }
}

void decipher(Words words, const CipherKey& key) {
    if (words.size() < 2) return;

    const std::size_t last = words.size() - 1;
    Word after = words[0];
    for (Word round = words.rounds(); round >= 1; --round) {
        // Running down from the last word meets the neighbours exactly as enciphering saw them.
        // The test comes before the decrement, so the unsigned index never passes below 0 inside
        // the loop.
        for (std::size_t i = words.size(); i-- > 0;) {
            after = words.set(i, words[i] - mix(words[i == 0 ? last : i - 1], after, i, round * delta, key));
        }
    }
}

}  // namespace

void btea(std::uint32_t* words, int n, const CipherKey& key) {
    if (n > 0) encipher({words, static_cast<std::size_t>(n)}, key);
    // Converted before it is negated, so even the lowest int has a valid count.
    if (n < 0) decipher({words, -static_cast<std::size_t>(n)}, key);
}

void encryptXXTEA(void* bytes, std::size_t length) {
    encipher({bytes, length / sizeof(Word)}, buildSettings::cipherKey);
}

void decryptXXTEA(void* bytes, std::size_t length) {
    decipher({bytes, length / sizeof(Word)}, buildSettings::cipherKey);
}

}  // namespace dusk
