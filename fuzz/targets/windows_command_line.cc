// The Windows command-line splitter over any UTF-16 text (the input bytes taken
// two at a time, little-endian), and the lossless UTF-16 to UTF-8 step after it.
// Properties:
//   - a word never holds more code units than the line, and all words together
//     never more than the line (quotes and backslashes only ever shrink);
//   - a line without quotes or backslashes splits exactly at runs of blanks;
//   - the UTF-8 form of each word decodes back to the same code units.
#include "platform/windows_command_line.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/targets/check.h"
#include "platform/utf16.h"

namespace {

bool is_blank(char16_t unit) { return unit == u' ' || unit == u'\t'; }

std::vector<std::u16string> split_at_blanks(std::u16string_view line) {
  std::vector<std::u16string> words;
  std::size_t pos = 0;
  while (pos < line.size()) {
    std::size_t end = pos;
    while (end < line.size() && !is_blank(line[end])) ++end;
    words.emplace_back(line.substr(pos, end - pos));
    while (end < line.size() && is_blank(line[end])) ++end;
    pos = end;
  }
  return words;
}

// The inverse of the lossless step: one, two, three or four bytes per code
// point, surrogate code points written as three bytes of their own.
std::u16string decode_wtf8(std::string_view bytes) {
  std::u16string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    auto b0 = static_cast<unsigned char>(bytes[i]);
    char32_t cp;
    std::size_t length;
    if (b0 < 0x80) {
      cp = b0, length = 1;
    } else if (b0 < 0xE0) {
      cp = b0 & 0x1F, length = 2;
    } else if (b0 < 0xF0) {
      cp = b0 & 0x0F, length = 3;
    } else {
      cp = b0 & 0x07, length = 4;
    }
    FUZZ_CHECK(i + length <= bytes.size());
    for (std::size_t k = 1; k < length; ++k) {
      auto b = static_cast<unsigned char>(bytes[i + k]);
      FUZZ_CHECK((b & 0xC0) == 0x80);
      cp = (cp << 6) | (b & 0x3F);
    }
    i += length;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string line;
  for (std::size_t i = 0; i + 1 < size; i += 2) line.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));

  std::vector<std::u16string> words = platform::split_windows_command_line(line);
  FUZZ_CHECK(line.empty() == words.empty());
  std::size_t total = 0;
  for (const std::u16string& word : words) {
    total += word.size();
    FUZZ_CHECK(decode_wtf8(platform::utf16_to_wtf8(word)) == word);
  }
  FUZZ_CHECK(total <= line.size());
  if (!words.empty()) FUZZ_CHECK(words[0].find(u'"') == std::u16string::npos);

  if (line.find_first_of(u"\"\\") == std::u16string::npos && !line.empty() && !is_blank(line[0])) {
    FUZZ_CHECK(words == split_at_blanks(line));
  }
  return 0;
}
