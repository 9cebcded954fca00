// When the program's output gets colour: the bold headings of the output forms
// and the colours of the argument parser's help and usage errors.
//
// The two follow different rules on purpose; users and scripts rely on each,
// and one rule for both would change what one of them prints:
// - Order: for the headings CLICOLOR_FORCE (other than "0") wins over
//   NO_COLOR; for the parser a NO_COLOR that is not empty wins over
//   CLICOLOR_FORCE.
// - Empty values: an empty NO_COLOR switches the headings off but not the
//   parser's colours; an empty CLICOLOR_FORCE forces the headings only, and
//   CLICOLOR_FORCE "0" forces the parser's colours only.
// - TERM "dumb" and CI count for the parser alone.
// - Time and stream: the headings are decided once per process, for standard
//   output; the parser decides when a report is written, for its own stream.
// - Bytes: a variable that is not valid text counts as unset for the headings
//   and as set for the parser.
// - Consoles: the headings leave a console's mode alone; the parser switches on
//   escape sequences first (see platform::ConsoleSetup).
#pragma once

#include <optional>
#include <string>

#include "platform/console.h"

namespace kelvo::output {

// The bold headings. The rule over the values of CLICOLOR_FORCE, NO_COLOR and
// CLICOLOR (nothing when unset) and whether standard output is a terminal.
bool styling_rule(const std::optional<std::string>& clicolor_force, const std::optional<std::string>& no_color,
                  const std::optional<std::string>& clicolor, bool stdout_terminal);

// The rule applied to this process (decided once, on first use).
bool styling_enabled();

// The parser's colours: what decides them for one stream. A variable is
// nothing when unset.
struct ColourEnvironment {
  std::optional<std::string> no_color;
  std::optional<std::string> clicolor_force;
  std::optional<std::string> clicolor;
  std::optional<std::string> term;
  std::optional<std::string> ci;
  bool stream_is_terminal = false;
};

bool colour_enabled(const ColourEnvironment& environment);

// The variables and the terminal test for `stream`, read now.
ColourEnvironment colour_environment(platform::Stream stream);

}  // namespace kelvo::output
