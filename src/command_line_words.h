// The words of the process command line, before they are matched against the
// options. A word is kept as the bytes the system gave, so a word that is not
// valid text is noticed where it matters (an option value) and not before.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/environment.h"
#include "platform/path_rules.h"

namespace kelvo {

enum class WordEncoding {
  bytes,  // argv as the system passed it: UTF-8 when valid
  wtf8,   // UTF-16 from Windows; an unpaired surrogate written as its own three bytes
};

struct CommandLineWords {
  std::optional<std::string> program;  // nothing when the system gave no program word
  std::vector<std::string> args;
  WordEncoding encoding = WordEncoding::bytes;
  platform::PathStyle path_style = platform::kNativePathStyle;
};

// The parser's view of the words the system gave the process.
CommandLineWords command_line_words(platform::ProcessWords words,
                                    platform::PathStyle path_style = platform::kNativePathStyle);

// True when (a piece of) a word is valid text.
bool word_is_valid_text(std::string_view word);

// The word as it is shown in messages: valid text unchanged; otherwise each
// unpaired surrogate, or each maximal invalid byte sequence, becomes U+FFFD.
std::string word_display_text(std::string_view word, WordEncoding encoding);

// The name that follows "Usage:": the last component of the program word when
// it is a name and valid text, otherwise the command's own name.
std::string program_name(const CommandLineWords& words, std::string_view command_name);

}  // namespace kelvo
