// Matching the argument words against the option definitions, and filling
// Cli from the matches. Pure: nothing here prints or ends the process.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "src/cli.h"
#include "src/command_line_values.h"
#include "src/command_line_words.h"
#include "src/options.h"

namespace kelvo {

// What one option of the command got.
struct OptionMatch {
  bool given = false;               // named on the command line
  std::optional<bool> flag;         // flags: whether set, once defaults are in
  std::vector<std::string> values;  // text and list options, in command-line order
  ParsedValue parsed;               // value sets: the given or the default word, parsed
};

// Indexed like Command::options.
struct Matches {
  std::vector<OptionMatch> options;
};

// Which usage line a report carries.
struct UsageLine {
  bool shown = false;
  // Indices into Command::options, in order of first appearance. Empty:
  // the full form "[OPTIONS]".
  std::vector<std::size_t> options;
};

struct UsageError {
  enum class Kind {
    unknown_argument,  // "unexpected argument '{}' found"
    value_required,    // "a value is required for '{}' but none was supplied"
    invalid_value,     // "invalid value '{}' for '{}'"
    unexpected_value,  // "unexpected value '{}' for '{}' found; no more were expected"
    repeated_option,   // "the argument '{}' cannot be used multiple times"
    invalid_utf8,      // "invalid UTF-8 was detected in one or more arguments"
    message,           // a bare message
  };
  Kind kind = Kind::message;
  std::string subject;  // the word or value at fault, or the bare message
  std::string option;   // display form of the option concerned
  std::vector<std::string> possible_values;
  std::optional<std::string> suggestion;
  UsageLine usage;
};

struct MatchOutcome {
  enum class Result { matched, short_help, long_help, version, usage_error };
  Result result = Result::matched;
  Matches matches;
  UsageError error;
};

// Matches the argument words (the program word excluded) from left to right.
// The first fault, help or version ends the matching; otherwise the defaults
// are applied and every option of the command has its match.
MatchOutcome match_arguments(const Command& command, const std::vector<std::string>& args,
                             WordEncoding encoding = WordEncoding::bytes);

// Cli from the matches, or the message of the error when a flag or a value set
// holds no value of its type.
std::variant<Cli, std::string> fill_cli(const Command& command, Matches matches);

}  // namespace kelvo
