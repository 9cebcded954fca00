/*
 * Converts text between UTF-8 and UTF-16. The three UTF-16-to-UTF-8 functions share one decoding
 * loop and differ only in the callback given for a lone surrogate: stop and fail, write the
 * surrogate's own code point, or write the replacement character. utf8_to_utf16 works the other
 * way, splitting code points above the 16-bit range into pairs. complete_utf8_prefix stands apart:
 * it finds where a byte buffer can be cut without splitting a sequence.
 */
#include "platform/utf16.h"

#include "unicode/text.h"

namespace platform {
namespace {

// Decodes UTF-16, calling `on_unpaired` with each lone surrogate; false stops.
template <typename OnUnpaired>
bool decode_utf16(std::u16string_view text, std::string& out, OnUnpaired on_unpaired) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // A high unit followed by a low one combine: 0xD83D then 0xDE00 give 0x10000 + (0x3D << 10)
      // + 0x200 = 0x1F600, and ++i steps over the low unit already used.
      unicode::append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      if (!on_unpaired(out, unit)) return false;
    } else {
      unicode::append_utf8(out, unit);
    }
  }
  return true;
}

}  // namespace

std::u16string utf8_to_utf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char32_t cp : unicode::code_points(text)) {
    // The reverse split: 0x1F600 - 0x10000 = 0xF600, so the high unit is 0xD800 + 0x3D and the low
    // unit is 0xDC00 + 0x200.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::optional<std::string> utf16_to_utf8(std::u16string_view text) {
  std::string out;
  if (!decode_utf16(text, out, [](std::string&, char32_t) { return false; })) return std::nullopt;
  return out;
}

std::string utf16_to_wtf8(std::u16string_view text) {
  std::string out;
  decode_utf16(text, out, [](std::string& o, char32_t unit) {
    unicode::append_utf8(o, unit);
    return true;
  });
  return out;
}

std::string utf16_to_utf8_lossy(std::u16string_view text) {
  std::string out;
  decode_utf16(text, out, [](std::string& o, char32_t) {
    o.append(unicode::kReplacementUtf8);
    return true;
  });
  return out;
}

std::size_t complete_utf8_prefix(std::string_view bytes) {
  // Look back at most three bytes for a lead byte whose sequence is cut short.
  std::size_t n = bytes.size();
  for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
    unsigned char c = static_cast<unsigned char>(bytes[n - back]);
    if ((c & 0xC0) == 0x80) continue;  // continuation byte: keep looking
    // A lead byte's value gives its sequence length. Example: bytes ending in 0xE2 0x82 meet the
    // continuation 0x82 at back 1 and the lead 0xE2 at back 2; it needs 3 > 2, so the last two
    // bytes are left out. An ASCII byte or a complete sequence gives n, and so does a tail of
    // three continuation bytes with no lead found.
    std::size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return need > back ? n - back : n;
  }
  return n;
}

}  // namespace platform
