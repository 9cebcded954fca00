/*
 * Turns the process arguments into a Cli or ends the process. parse_command_line converts the
 * process words, builds the command description and matches the arguments against it. It then
 * either prints help or version, reports a usage error, or fills the Cli from the matches. Errors
 * found while filling take the same usage-error path as matching errors.
 */
#include "src/command_line.h"

#include <utility>

#include "platform/console.h"
#include "platform/environment.h"
#include "platform/output.h"
#include "src/command_line_help.h"
#include "src/command_line_match.h"
#include "src/options.h"
#include "src/output/colour_rules.h"

namespace kelvo {
namespace {

// The exit status of every usage error, whether it comes from matching or from filling the Cli.
constexpr int kUsageErrorStatus = 2;

// Colour is decided for the stream being written, so standard output and standard error are judged
// separately.
void write_report(platform::Stream stream, const StyledText& text) {
  platform::write_coloured(stream, text.coloured_pieces(), output::colour_enabled(output::colour_environment(stream)),
                           platform::ConsoleSetup::colours);
}

// Help and version: a reader that went away early changes nothing.
[[noreturn]] void print_and_exit(const StyledText& text) {
  write_report(platform::Stream::standard_output, text);
  platform::flush_stdout_ignoring_errors();
  platform::exit_process(0);
}

[[noreturn]] void usage_error_exit(const StyledText& report) {
  write_report(platform::Stream::standard_error, report);
  platform::exit_process(kUsageErrorStatus);
}

}  // namespace

Cli parse_command_line(int argc, char** argv) {
  const CommandLineWords words = command_line_words(platform::process_words(argc, argv));
  const Command command = build_command(new_command(kCommandName));
  const std::string program = program_name(words, command.name);

  MatchOutcome outcome = match_arguments(command, words.args, words.encoding);
  // Every case except matched calls a [[noreturn]] function, so none falls through into the next
  // case.
  switch (outcome.result) {
    case MatchOutcome::Result::short_help:
      print_and_exit(short_help(command, program));
    case MatchOutcome::Result::long_help:
      print_and_exit(long_help(command, program));
    case MatchOutcome::Result::version:
      print_and_exit(StyledText().add(version_line(command)));
    case MatchOutcome::Result::usage_error:
      usage_error_exit(usage_error_report(outcome.error, command, program));
    case MatchOutcome::Result::matched:
      break;
  }

  std::variant<Cli, std::string> filled = fill_cli(command, std::move(outcome.matches));
  // fill_cli reports errors found after matching as a message, and command_for_error wraps that
  // message in the same report used for matching errors.
  if (auto* message = std::get_if<std::string>(&filled)) usage_error_exit(command_for_error(*message));
  return std::get<Cli>(std::move(filled));
}

}  // namespace kelvo
