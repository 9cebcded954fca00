// Byte-level UTF-8 scanning for texts that may hold bytes which are not UTF-8:
// the macOS build keeps a tool's output as raw bytes and only its report
// writer decides what to do with a stray byte.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace ferrow {

struct Scalar {
  char32_t codePoint;
  std::size_t length;  // bytes taken by its encoding
};

// The code point encoded at `pos`, or nothing when the bytes there are not a
// well-formed UTF-8 sequence (overlong forms, surrogates and values past
// U+10FFFF included).
std::optional<Scalar> decodeScalar(std::string_view bytes, std::size_t pos);

// Removes White_Space characters at both ends; a byte that is not part of valid
// UTF-8 is not white space, so trimming stops there.
std::string_view trimBytes(std::string_view bytes);

}  // namespace ferrow
