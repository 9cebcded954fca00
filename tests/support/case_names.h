#pragma once

// Names for the cases of parameterised tests. GoogleTest would otherwise print
// each case's value into the test name: long, and for structs a dump of their
// bytes (heap pointers included), so the names changed from build to build.

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace kelvo::test {

// The case's position, then the letters and digits of `text` (every other run
// becomes one underscore), cut short. The position keeps cases apart whose
// texts read alike, or have no letters at all.
inline std::string case_name(std::size_t index, std::string_view text) {
  constexpr std::size_t kLongest = 40;
  std::string words;
  for (char c : text) {
    if (words.size() >= kLongest) break;
    if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80) {
      words += c;
    } else if (!words.empty() && words.back() != '_') {
      words += '_';
    }
  }
  while (!words.empty() && words.back() == '_') words.pop_back();
  std::string name = std::to_string(index);
  if (!words.empty()) name += "_" + words;
  return name;
}

// Names each case after its own `name` field.
inline constexpr auto by_name = [](const auto& info) { return std::string(info.param.name); };

// Names each case by its position and the text that `text_of` picks from it.
template <class TextOf>
auto by_text(TextOf text_of) {
  return [text_of](const auto& info) { return case_name(info.index, text_of(info.param)); };
}

// The words of a command line, one text.
template <class Words>
std::string command_text(const Words& words) {
  std::string text;
  for (const auto& word : words) text += std::string(word) + " ";
  return text;
}

}  // namespace kelvo::test
