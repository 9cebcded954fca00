/*
 * Parses the --lang and --format values by looking a word up in that option's list of value names.
 * A miss becomes an InvalidValue holding the word as shown, the option, every possible value and a
 * suggestion.
 */
#include "src/command_line_values.h"

#include "src/options.h"
#include "src/suggest.h"

namespace kelvo {
namespace {

constexpr std::string_view kUnknownOption = "...";

template <typename Value>
std::variant<Value, InvalidValue> parse_word(const std::vector<std::string_view>& words,
                                             std::optional<std::string_view> option, std::string_view word,
                                             WordEncoding encoding) {
  if (word_is_valid_text(word)) {
    // The matching index is cast to the enum, so the order of the names from lang_values() and
    // format_values() must match the enum order; a word that is not valid text never matches.
    for (std::size_t i = 0; i < words.size(); ++i)
      if (words[i] == word) return static_cast<Value>(i);
  }
  InvalidValue error;
  error.word = word_display_text(word, encoding);
  error.option = std::string(option.value_or(kUnknownOption));
  error.possible.assign(words.begin(), words.end());
  error.suggestion = suggest(error.word, words);
  return error;
}

}  // namespace

std::variant<Lang, InvalidValue> parse_lang_value(std::optional<std::string_view> option, std::string_view word,
                                                  WordEncoding encoding) {
  return parse_word<Lang>(lang_values(), option, word, encoding);
}

std::variant<Format, InvalidValue> parse_format_value(std::optional<std::string_view> option, std::string_view word,
                                                      WordEncoding encoding) {
  return parse_word<Format>(format_values(), option, word, encoding);
}

}  // namespace kelvo
