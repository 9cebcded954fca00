// The value parsers of --lang and --format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "src/cli.h"
#include "src/command_line_words.h"

namespace kelvo {

// A word outside the value set. An empty word is reported as a missing value.
struct InvalidValue {
  std::string word;    // as shown: unpaired surrogates and invalid bytes as U+FFFD
  std::string option;  // display form of the option, or "..." when not known
  std::vector<std::string> possible;
  std::optional<std::string> suggestion;
};

// A parsed value keeps its type, so a value can only land in a field of that type.
using ParsedValue = std::variant<std::monostate, Lang, Format>;

// `option` is the display form of the option being parsed, or nothing.
std::variant<Lang, InvalidValue> parse_lang_value(std::optional<std::string_view> option, std::string_view word,
                                                  WordEncoding encoding = WordEncoding::bytes);
std::variant<Format, InvalidValue> parse_format_value(std::optional<std::string_view> option, std::string_view word,
                                                      WordEncoding encoding = WordEncoding::bytes);

}  // namespace kelvo
