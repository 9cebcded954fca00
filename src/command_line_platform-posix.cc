/*
 * Gives the parser its command-line words, colour settings and styled output on POSIX systems,
 * where argv words are kept as bytes and paths follow POSIX rules. Environment variables are read
 * unchanged, and each report goes straight to the chosen standard stream.
 */
#include <cstdlib>

#include "platform/console.h"
#include "platform/output.h"
#include "src/command_line_platform.h"

namespace kelvo {
namespace {

// Colour follows the variable as set, whatever its bytes: a NO_COLOR that is
// not valid text still asks for no colour.
std::optional<std::string> raw_variable(const char* name) {
  // getenv gives null only for an unset variable, so a variable set to an empty value yields an
  // empty string, not nothing.
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace

CommandLineWords read_command_line_words(int argc, char** argv) {
  CommandLineWords words;
  words.encoding = WordEncoding::bytes;
  words.path_style = platform::PathStyle::posix;
  // The program word stays unset when argc is zero or argv[0] is null; the arguments start at
  // index 1.
  if (argc > 0 && argv != nullptr && argv[0] != nullptr) words.program = std::string(argv[0]);
  for (int i = 1; i < argc; ++i) words.args.emplace_back(argv[i]);
  return words;
}

ColourEnvironment colour_environment(OutputStream stream) {
  ColourEnvironment environment;
  environment.no_color = raw_variable("NO_COLOR");
  environment.clicolor_force = raw_variable("CLICOLOR_FORCE");
  environment.clicolor = raw_variable("CLICOLOR");
  environment.term = raw_variable("TERM");
  environment.ci = raw_variable("CI");
  environment.stream_is_terminal =
      stream == OutputStream::standard_output ? platform::stdout_is_terminal() : platform::stderr_is_terminal();
  return environment;
}

void write_styled(OutputStream stream, const StyledText& text, bool colour) {
  // The whole report is rendered into one string first, with escape sequences only when colour is
  // on, and written in one call.
  std::string bytes = text.render(colour);
  if (stream == OutputStream::standard_output) {
    platform::write_stdout(bytes);
  } else {
    platform::write_stderr(bytes);
  }
}

}  // namespace kelvo
