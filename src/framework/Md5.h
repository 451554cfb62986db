#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// MD5 checksums (RFC 1321). They find damage, and are no protection against tampering.
namespace dusk {

using Md5Digest = std::array<std::uint8_t, 16>;

Md5Digest Md5fromString(std::string_view text);
Md5Digest Md5fromData(std::span<const std::uint8_t> data);
/// Nothing when the file cannot be read.
std::optional<Md5Digest> Md5fromFile(const std::string& path);

/// 32 lower-case hex digits.
std::string Md5DigestToString(const Md5Digest& digest);
/// Nothing for any text but 32 hex digits.
std::optional<Md5Digest> Md5StringToDigest(std::string_view text);

}  // namespace dusk
