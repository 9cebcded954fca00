/*
 * Splits a Windows command line in two passes over the same position. The first pass reads the
 * program word, where a quote only toggles grouping. The second reads the arguments, with
 * backslash runs before quotes, doubled quotes inside quotes and quote toggling.
 * windows_command_line_words then converts the split words to WTF-8, so that unpaired surrogates
 * survive into ProcessWords.
 */
#include "platform/windows_command_line.h"

#include <cstddef>

#include "platform/utf16.h"

namespace platform {
namespace {

constexpr char16_t kSpace = u' ';
constexpr char16_t kTab = u'\t';
constexpr char16_t kQuote = u'"';
constexpr char16_t kBackslash = u'\\';

bool is_blank(char16_t unit) { return unit == kSpace || unit == kTab; }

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
  // The program word is pushed even when empty, as happens when the line begins with a blank.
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
      // A backslash run matters only before a quote. Three backslashes then a quote give one
      // backslash and a literal quote. Four give two backslashes and leave the quote to open or
      // close grouping.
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
      // Breaking here leaves quoted true, so the check after the loop still pushes the word; k ""
      // gives an empty last word.
      if (pos + 1 == line.size()) {
        // A quote that closes the whole line still makes a word, even an empty one.
        ++pos;
        break;
      }
      // Inside quotes a doubled quote is one literal quote and grouping goes on: "a""b" gives a"b.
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
  // A line that ends inside an unclosed quote also keeps its word, even an empty one.
  if (!current.empty() || quoted) words.push_back(std::move(current));
  return words;
}

ProcessWords windows_command_line_words(std::u16string_view line) {
  ProcessWords words;
  words.from_utf16 = true;
  std::vector<std::u16string> split = split_windows_command_line(line);
  // Only an empty line splits into nothing, and program then stays without a value.
  if (split.empty()) return words;
  words.program = utf16_to_wtf8(split.front());
  for (std::size_t i = 1; i < split.size(); ++i) words.args.push_back(utf16_to_wtf8(split[i]));
  return words;
}

}  // namespace platform
