// The argument parser from the words on: matching, filling Cli, and the texts
// of help, version and usage errors. The parser's pure half is used directly,
// so nothing here prints or ends the process; the steps are the ones the
// program takes after reading its words.
//
// Input: one byte choosing the system, then
//   - POSIX: the program word and the argument words, separated by zero bytes,
//     kept as bytes (argv);
//   - Windows: a UTF-16 command line (two bytes per unit), split and converted
//     as the Windows build does it.
// Properties:
//   - every report is valid UTF-8, whatever bytes the words held;
//   - a usage-error report ends with a line break;
//   - words that match always fill a Cli, and its texts are valid UTF-8;
//   - the same words give the same outcome again.
#include "src/command_line_match.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "fuzz/targets/check.h"
#include "platform/windows_command_line.h"
#include "src/command_line_help.h"
#include "src/command_line_words.h"
#include "src/options.h"
#include "unicode/text.h"

namespace {

using kelvo::CommandLineWords;
using kelvo::MatchOutcome;
using kelvo::StyledText;

CommandLineWords posix_words(std::string_view input) {
  CommandLineWords words;
  words.encoding = kelvo::WordEncoding::bytes;
  words.path_style = platform::PathStyle::posix;
  bool first = true;
  for (;;) {
    std::size_t zero = input.find('\0');
    std::string word(input.substr(0, zero));
    if (first)
      words.program = std::move(word);
    else
      words.args.push_back(std::move(word));
    first = false;
    if (zero == std::string_view::npos) break;
    input.remove_prefix(zero + 1);
  }
  return words;
}

CommandLineWords windows_words(std::string_view input) {
  std::u16string line;
  for (std::size_t i = 0; i + 1 < input.size(); i += 2)
    line.push_back(
        static_cast<char16_t>(static_cast<unsigned char>(input[i]) | (static_cast<unsigned char>(input[i + 1]) << 8)));
  return kelvo::command_line_words(platform::windows_command_line_words(line), platform::PathStyle::windows);
}

void check_report(const StyledText& text) {
  std::string plain = text.render(false);
  FUZZ_CHECK(unicode::is_valid_utf8(plain));
  FUZZ_CHECK(unicode::is_valid_utf8(text.render(true)));
}

void check_cli(const kelvo::Cli& cli) {
  auto valid = [](const std::optional<std::string>& text) { FUZZ_CHECK(!text || unicode::is_valid_utf8(*text)); };
  valid(cli.table);
  valid(cli.category);
  valid(cli.pattern);
  valid(cli.section);
  valid(cli.path);
  for (const std::string& domain : cli.domain) FUZZ_CHECK(unicode::is_valid_utf8(domain));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  CommandLineWords words = (data[0] & 1) ? windows_words(input) : posix_words(input);

  static const kelvo::Command command = kelvo::build_command(kelvo::new_command(kelvo::kCommandName));
  const std::string program = kelvo::program_name(words, command.name);
  FUZZ_CHECK(unicode::is_valid_utf8(program));
  for (const std::string& word : words.args)
    FUZZ_CHECK(unicode::is_valid_utf8(kelvo::word_display_text(word, words.encoding)));

  MatchOutcome outcome = kelvo::match_arguments(command, words.args, words.encoding);
  MatchOutcome again = kelvo::match_arguments(command, words.args, words.encoding);
  FUZZ_CHECK(outcome.result == again.result);

  switch (outcome.result) {
    case MatchOutcome::Result::short_help:
      check_report(kelvo::short_help(command, program));
      return 0;
    case MatchOutcome::Result::long_help:
      check_report(kelvo::long_help(command, program));
      return 0;
    case MatchOutcome::Result::version:
      FUZZ_CHECK(unicode::is_valid_utf8(kelvo::version_line(command)));
      return 0;
    case MatchOutcome::Result::usage_error: {
      StyledText report = kelvo::usage_error_report(outcome.error, command, program);
      check_report(report);
      std::string plain = report.render(false);
      FUZZ_CHECK(!plain.empty() && plain.back() == '\n');
      FUZZ_CHECK(plain == kelvo::usage_error_report(again.error, command, program).render(false));
      return 0;
    }
    case MatchOutcome::Result::matched:
      break;
  }
  std::variant<kelvo::Cli, std::string> filled = kelvo::fill_cli(command, std::move(outcome.matches));
  FUZZ_CHECK(std::holds_alternative<kelvo::Cli>(filled));
  check_cli(std::get<kelvo::Cli>(filled));
  return 0;
}
