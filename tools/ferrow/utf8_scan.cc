/*
 * Decodes one strictly well-formed UTF-8 scalar at a time and uses it to strip White_Space from
 * both ends of a byte string without changing or replacing any byte. decodeScalar either accepts a
 * whole sequence or gives nothing, and trimBytes treats that nothing as "not white space", so any
 * stray byte halts trimming on that side. The result is a view into the caller's bytes, which must
 * outlive it.
 */
#include "tools/ferrow/utf8_scan.h"

#include "unicode/text.h"

namespace ferrow {

std::optional<Scalar> decodeScalar(std::string_view bytes, std::size_t pos) {
  auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (pos >= bytes.size()) return std::nullopt;
  unsigned char lead = byteAt(pos);
  if (lead < 0x80) return Scalar{lead, 1};

  std::size_t length;
  char32_t cp;
  // The first continuation byte is narrowed per lead byte below, and later continuation bytes
  // always use 0x80..0xBF.
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    // E0 needs at least A0 so two-byte-sized values cannot be spelled in three bytes; ED stops at
    // 9F to keep out surrogates.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    // F0 needs at least 90 against overlong forms, and F4 stops at 8F so nothing decodes past
    // U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    // 0x80..0xC1 and 0xF5..0xFF never start a sequence.
    return std::nullopt;
  }
  // A truncated sequence gives nothing as a whole, so trimBytes stops there.
  if (bytes.size() - pos < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    unsigned char b = byteAt(pos + i);
    unsigned char lo = i == 1 ? low : 0x80;
    unsigned char hi = i == 1 ? high : 0xBF;
    if (b < lo || b > hi) return std::nullopt;
    // For E2 82 AC, cp starts at 0x2, becomes 0x82, then 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  return Scalar{cp, length};
}

std::string_view trimBytes(std::string_view bytes) {
  while (!bytes.empty()) {
    auto first = decodeScalar(bytes, 0);
    if (!first || !unicode::is_white_space(first->codePoint)) break;
    bytes.remove_prefix(first->length);
  }
  while (!bytes.empty()) {
    // The last scalar starts at most three continuation bytes before the end.
    std::size_t start = bytes.size() - 1;
    // Steps back over at most three continuation bytes, so start is never further than four bytes
    // from the end.
    while (start > 0 && bytes.size() - start < 4 && (static_cast<unsigned char>(bytes[start]) & 0xC0) == 0x80) {
      --start;
    }
    auto last = decodeScalar(bytes, start);
    // The decoded scalar must end exactly at the end; a stray continuation byte after a complete
    // sequence therefore ends trimming.
    if (!last || start + last->length != bytes.size() || !unicode::is_white_space(last->codePoint)) break;
    bytes.remove_suffix(last->length);
  }
  return bytes;
}

}  // namespace ferrow
