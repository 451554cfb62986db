/*
 * Checks the XXTEA cipher at two levels. btea works on 32-bit words and is compared with known
 * results in both directions; encryptXXTEA and decryptXXTEA work in place on raw bytes and must
 * restore what they changed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/Cipher.h"

namespace dusk {
namespace {

// Packs the bytes in little-endian order: "01020408" becomes 0x08040201. The text must hold whole
// words, eight digits each, or the loop would write past the vector.
std::vector<std::uint32_t> wordsOf(const std::string& hex) {
    std::vector<std::uint32_t> words(hex.size() / 8);
    for (std::size_t i = 0; i < hex.size() / 2; ++i)
        words[i / 4] |= std::stoul(hex.substr(2 * i, 2), nullptr, 16) << (i % 4 * 8);
    return words;
}

TEST(Cipher, MatchesThePublishedVectors) {
    const struct {
        std::string key, plain, cipher;
    } vectors[] = {
        {"00000000000000000000000000000000", "0000000000000000", "ab043705808c5d57"},
        {"9e3779b99b9773e9b979379e6b695156", "ffffffffffffffff", "67ed0ea8e8973fc5"},
        {"ffffffffffffffffffffffffffffffff", "157c13a850ba5e57306d7791", "b2601cefb078b772abccba6a"},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "0102040810204080fffefcf8f0e0c080", "c0a19f06ebb0d63925aa27f74cc6b2d0"},
        {"0102040810204080fffefcf8f0e0c080", "157c13a850ba5e57306d77916fa2c37be1949616",
         "51f0ffeb46012a245e0c6c4fa097db27caec698d"},
        {"9e3779b99b9773e9b979379e6b695156", "3555da434c9d868a1431e73e73372fc0688e09ce11d00b6fd936a764",
         "8e63ae7d8a119566990eb756f16abf94ff87359803ca12fbaa03fdfb"},
    };
    for (const auto& vector : vectors) {
        CipherKey key;
        std::memcpy(key.data(), wordsOf(vector.key).data(), sizeof key);
        auto words = wordsOf(vector.plain);
        const int n = static_cast<int>(words.size());

        // The count is in words, and its sign picks the direction: positive encrypts, negative
        // decrypts.
        btea(words.data(), n, key);
        EXPECT_EQ(words, wordsOf(vector.cipher));
        btea(words.data(), -n, key);
        EXPECT_EQ(words, wordsOf(vector.plain));
    }
}

TEST(Cipher, ChangesOnlyWholeWordsAndUndoesItselfAtAnyLengthAndAlignment) {
    const std::string plain = "The quick brown fox jumps over the lazy dog";
    for (std::size_t offset = 0; offset < 4; ++offset) {
        for (std::size_t length = 0; length < 30; ++length) {
            // The cipher needs two words, so fewer than 8 bytes stay as they are. A length of 11
            // changes 8 bytes and leaves the last 3.
            const std::size_t changed = length < 8 ? 0 : length / 4 * 4;
            std::string bytes = plain;

            encryptXXTEA(bytes.data() + offset, length);
            EXPECT_EQ(bytes == plain, changed == 0) << length;
            EXPECT_EQ(bytes.substr(offset + changed), plain.substr(offset + changed));
            decryptXXTEA(bytes.data() + offset, length);
            EXPECT_EQ(bytes, plain);
        }
    }
}

}  // namespace

}  // namespace dusk
