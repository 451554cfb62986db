#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace dusk {

// XXTEA, which protects the tables, the saves and the purchase ledger from casual editing. There is no integrity
// check: deciphering damaged data gives scrambled bytes, which its reader then fails to parse.

using CipherKey = std::array<std::uint32_t, 4>;

/// Enciphers n words in place, or deciphers -n words when n is negative. Fewer than two words stay as they are.
void btea(std::uint32_t* words, int n, const CipherKey& key);

/// In place, at any alignment, under the key of this build. The length does not change: the last length % 4 bytes stay
/// plain, and so does a buffer of fewer than 8.
void encryptXXTEA(void* bytes, std::size_t length);
void decryptXXTEA(void* bytes, std::size_t length);

inline void encryptXXTEA(std::string& bytes) {
    encryptXXTEA(bytes.data(), bytes.size());
}
inline void decryptXXTEA(std::string& bytes) {
    decryptXXTEA(bytes.data(), bytes.size());
}

}  // namespace dusk
