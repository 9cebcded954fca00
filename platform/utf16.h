// UTF-8 <-> UTF-16 for the Windows side of the platform layer (pure functions,
// compiled everywhere so they are tested everywhere).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Each invalid UTF-8 sequence becomes U+FFFD.
std::u16string utf8_to_utf16(std::string_view text);

// Nothing when the text holds an unpaired surrogate.
std::optional<std::string> utf16_to_utf8(std::u16string_view text);

// Without loss: an unpaired surrogate is written as the three-byte form of its
// code point, which no UTF-8 check accepts, so the text still counts as invalid.
std::string utf16_to_wtf8(std::u16string_view text);

// Each unpaired surrogate becomes U+FFFD.
std::string utf16_to_utf8_lossy(std::u16string_view text);

// Length of the longest prefix of `bytes` that does not end inside a UTF-8
// sequence, so a buffer can be handed over in pieces without splitting a character.
std::size_t complete_utf8_prefix(std::string_view bytes);

}  // namespace platform
