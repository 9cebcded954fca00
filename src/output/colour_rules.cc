/*
 * Decides colour in two independent ways. styling_rule, applied once per process through
 * styling_enabled, decides the output-form headings from three variables and whether standard
 * output is a terminal. colour_enabled judges a ColourEnvironment that colour_environment reads
 * fresh for a given stream, and it also takes TERM and CI into account.
 */
#include "src/output/colour_rules.h"

#include "platform/environment.h"

namespace kelvo::output {

bool styling_rule(const std::optional<std::string>& clicolor_force, const std::optional<std::string>& no_color,
                  const std::optional<std::string>& clicolor, bool stdout_terminal) {
  // Any set value other than "0", including the empty one, forces styling before NO_COLOR is even
  // looked at.
  if (clicolor_force && *clicolor_force != "0") return true;
  if (no_color) return false;
  if (clicolor && *clicolor == "0") return false;
  return stdout_terminal;
}

bool styling_enabled() {
  // This is a function-local static, so the environment is read on the first call only and later
  // changes are not seen.
  static const bool enabled = styling_rule(platform::env_var("CLICOLOR_FORCE"), platform::env_var("NO_COLOR"),
                                           platform::env_var("CLICOLOR"), platform::stdout_is_terminal());
  return enabled;
}

bool colour_enabled(const ColourEnvironment& env) {
  auto set_and_not_empty = [](const std::optional<std::string>& value) { return value && !value->empty(); };
  if (set_and_not_empty(env.no_color)) return false;
  if (set_and_not_empty(env.clicolor_force)) return true;
  if (env.clicolor && *env.clicolor == "0") return false;
  if (!env.stream_is_terminal) return false;
  // On a "dumb" terminal, colour stays on only if CLICOLOR or CI is set, whatever its value.
  if (env.term && *env.term == "dumb") return env.clicolor.has_value() || env.ci.has_value();
  return true;
}

ColourEnvironment colour_environment(platform::Stream stream) {
  ColourEnvironment environment;
  environment.no_color = platform::env_var_as_set("NO_COLOR");
  environment.clicolor_force = platform::env_var_as_set("CLICOLOR_FORCE");
  environment.clicolor = platform::env_var_as_set("CLICOLOR");
  environment.term = platform::env_var_as_set("TERM");
  environment.ci = platform::env_var_as_set("CI");
  environment.stream_is_terminal =
      stream == platform::Stream::standard_output ? platform::stdout_is_terminal() : platform::stderr_is_terminal();
  return environment;
}

}  // namespace kelvo::output
