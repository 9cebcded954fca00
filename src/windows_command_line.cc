/*
 * Splits a Windows command line, held as UTF-16 code units, into a program word followed by
 * argument words, and encodes UTF-16 text as bytes. The program word is read by its own simpler
 * rule. The remaining words follow the backslash-and-quote rules and end at unquoted spaces or
 * tabs. Code units are copied into the words untouched, so surrogates pass through as they are.
 */
#include "src/windows_command_line.h"

#include <cstddef>

namespace kelvo {
namespace {

constexpr char16_t kSpace = u' ';
constexpr char16_t kTab = u'\t';
constexpr char16_t kQuote = u'"';
constexpr char16_t kBackslash = u'\\';

bool is_blank(char16_t unit) { return unit == kSpace || unit == kTab; }

// Traced for U+00E9: 0xE9 >> 6 is 3, giving 0xC3, and 0xE9 & 0x3F is 0x29, giving 0xA9. No range
// is checked, so a surrogate value encodes like any other three-byte code point.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::vector<std::u16string> split_windows_command_line(std::u16string_view line) {
  std::vector<std::u16string> words;
  if (line.empty()) return words;
  std::size_t pos = 0;

  // The program word knows no escapes: quotes only group, backslashes are path separators.
  std::u16string program;
  bool quoted = false;
  for (; pos < line.size(); ++pos) {
    char16_t unit = line[pos];
    if (unit == kQuote) {
      quoted = !quoted;
    } else if (is_blank(unit) && !quoted) {
      break;
    } else {
      program.push_back(unit);
    }
  }
  // Pushed even when empty, so a line that starts with a blank still yields an empty program word
  // first.
  words.push_back(std::move(program));
  while (pos < line.size() && is_blank(line[pos])) ++pos;

  std::u16string current;
  quoted = false;
  while (pos < line.size()) {
    char16_t unit = line[pos];
    if (is_blank(unit) && !quoted) {
      words.push_back(std::move(current));
      current.clear();
      while (pos < line.size() && is_blank(line[pos])) ++pos;
    } else if (unit == kBackslash) {
      // Backslashes are literal unless a quote follows the whole run. Traced for three backslashes
      // and a quote: one backslash is kept, then a literal quote, and the word stays in its
      // quoting state. With two backslashes, one is kept and the quote then toggles quoting.
      std::size_t run = 0;
      while (pos < line.size() && line[pos] == kBackslash) ++run, ++pos;
      if (pos < line.size() && line[pos] == kQuote) {
        current.append(run / 2, kBackslash);
        if (run % 2 == 1) {
          current.push_back(kQuote);
          ++pos;
        }
        // An even run leaves the quote to be read as a quote.
      } else {
        current.append(run, kBackslash);
      }
    } else if (unit == kQuote && quoted) {
      if (pos + 1 == line.size()) {
        // A quote that closes the whole line still makes a word, even an empty one.
        ++pos;
        break;
      }
      // Inside quotes, two quotes in a row give one literal quote and quoting goes on.
      if (line[pos + 1] == kQuote) {
        current.push_back(kQuote);
        pos += 2;
      } else {
        quoted = false;
        ++pos;
      }
    } else if (unit == kQuote) {
      quoted = true;
      ++pos;
    } else {
      current.push_back(unit);
      ++pos;
    }
  }
  // An open or just-closed quote keeps an empty word, so a line ending in "" yields an empty last
  // word, while trailing blanks add none.
  if (!current.empty() || quoted) words.push_back(std::move(current));
  return words;
}

std::string utf16_to_wtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      append_utf8(out, unit);  // an unpaired surrogate keeps its own code point
    }
  }
  return out;
}

}  // namespace kelvo
