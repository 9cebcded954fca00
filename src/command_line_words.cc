/*
 * Turns the system's program and argument words into the parser's CommandLineWords and formats a
 * word for messages. Display replaces invalid text with U+FFFD, and program_name reduces the
 * program path to its last component.
 */
#include "src/command_line_words.h"

#include <utility>

#include "unicode/text.h"

namespace kelvo {
namespace {

// The three bytes of a surrogate code point: ED A0..BF 80..BF.
bool is_encoded_surrogate(std::string_view text, std::size_t pos) {
  // ED A0 80 through ED BF BF are the UTF-8 form of U+D800 through U+DFFF; a sequence cut short by
  // the end of the word does not count.
  return pos + 2 < text.size() && static_cast<unsigned char>(text[pos]) == 0xED &&
         static_cast<unsigned char>(text[pos + 1]) >= 0xA0 && static_cast<unsigned char>(text[pos + 1]) <= 0xBF &&
         static_cast<unsigned char>(text[pos + 2]) >= 0x80 && static_cast<unsigned char>(text[pos + 2]) <= 0xBF;
}

}  // namespace

CommandLineWords command_line_words(platform::ProcessWords words, platform::PathStyle path_style) {
  CommandLineWords result;
  result.program = std::move(words.program);
  result.args = std::move(words.args);
  result.encoding = words.from_utf16 ? WordEncoding::wtf8 : WordEncoding::bytes;
  result.path_style = path_style;
  return result;
}

bool word_is_valid_text(std::string_view word) { return unicode::is_valid_utf8(word); }

std::string word_display_text(std::string_view word, WordEncoding encoding) {
  if (unicode::is_valid_utf8(word)) return std::string(word);
  if (encoding == WordEncoding::bytes) return unicode::replace_invalid_utf8(word);
  std::string out;
  std::size_t start = 0;
  // Each surrogate's three bytes become a single U+FFFD, so "x", ED B0 80, "y" shows as "x",
  // U+FFFD, "y".
  for (std::size_t pos = 0; pos < word.size();) {
    if (is_encoded_surrogate(word, pos)) {
      out.append(word.substr(start, pos - start));
      out.append(unicode::kReplacementUtf8);
      pos += 3;
      start = pos;
    } else {
      ++pos;
    }
  }
  out.append(word.substr(start));
  // Words made from UTF-16 hold nothing else that is invalid; this is only a safety net.
  return unicode::replace_invalid_utf8(out);
}

std::string program_name(const CommandLineWords& words, std::string_view command_name) {
  if (words.program) {
    std::optional<std::string_view> name = platform::path_file_name(*words.program, words.path_style);
    // When there is no file name, or it is not valid text, the command's own name is used.
    if (name && word_is_valid_text(*name)) return std::string(*name);
  }
  return std::string(command_name);
}

}  // namespace kelvo
