// Unicode text helpers shared by kelvo-tools and the identity reporter.
// All texts are UTF-8 byte strings; the tables behind these functions are
// generated at build time from the Unicode Character Database.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace unicode {

// U+FFFD, which stands in for bytes that are not valid UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// The hex digits by value, in lower case, for escapes and dumps.
inline constexpr char kHexDigits[] = "0123456789abcdef";

// True when the code point has the White_Space property.
bool is_white_space(char32_t cp);

// The lines of a text, split at each "\n", which no line keeps: a text that
// ends in "\n" ends with an empty line, and an empty text is one empty line.
// A caller that treats "\r\n" or a final line break otherwise does so itself.
std::vector<std::string_view> split_lines(std::string_view text);

// The pieces in order with `separator` between each two.
template <typename Pieces>
std::string join(const Pieces& pieces, std::string_view separator) {
  std::string out;
  bool first = true;
  for (const auto& piece : pieces) {
    if (!first) out.append(separator);
    out.append(piece);
    first = false;
  }
  return out;
}

// Removes characters with the White_Space property from both ends; a byte
// that is not part of valid UTF-8 is not white space, so trimming stops there.
std::string_view trim(std::string_view text);

// Full lower-case mapping (SpecialCasing included, final-sigma context rule).
// No language-specific rule applies. Invalid UTF-8 bytes are copied unchanged.
std::string to_lower(std::string_view text);

// Simple lower-case mapping: each character to the one character the database
// gives it, with no context rule (U+0130 becomes "i", capital sigma always small
// sigma). Invalid UTF-8 bytes are copied unchanged.
std::string to_lower_simple(std::string_view text);

// Equal when the texts match after mapping ASCII A-Z to a-z; other bytes exactly.
bool ascii_iequal(std::string_view a, std::string_view b);

// Appends the UTF-8 form of a code point (surrogates included, for lossless
// round trips of Windows text).
void append_utf8(std::string& out, char32_t cp);

// One UTF-8 character of a text that may hold stray bytes.
struct DecodedChar {
  char32_t code_point;  // U+FFFD when the bytes are invalid
  std::size_t length;   // bytes taken: the character, or the maximal invalid subpart (at least 1)
  bool valid;
};

// Decodes the character at `pos` (pos < text.size()); overlong forms,
// surrogates and values past U+10FFFF are invalid.
DecodedChar decode_utf8(std::string_view text, std::size_t pos);

// True when the bytes are well-formed UTF-8.
bool is_valid_utf8(std::string_view bytes);

// The offset of the first byte of the first ill-formed sequence, or npos.
std::size_t first_invalid_utf8(std::string_view bytes);

// The code points of a text; each maximal invalid subpart counts as one U+FFFD.
std::u32string code_points(std::string_view text);

// Replaces each maximal invalid subsequence with U+FFFD.
std::string replace_invalid_utf8(std::string_view bytes);

// Byte offset just past the grapheme cluster that starts at `pos` (the text's size when
// `pos` is at or past the end). Invalid UTF-8 counts as U+FFFD, one per maximal invalid subpart.
std::size_t next_grapheme_end(std::string_view text, std::size_t pos);

// Display columns of one grapheme cluster (0, 1 or 2).
std::size_t grapheme_width(std::string_view cluster);

// Display columns of a whole text, summed over its grapheme clusters.
std::size_t display_width(std::string_view text);

}  // namespace unicode
