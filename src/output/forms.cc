#include "src/output/forms.h"

#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/environment.h"
#include "platform/output.h"
#include "src/output/table.h"
#include "unicode/text.h"

namespace kelvo::output {
namespace {

constexpr std::string_view kBoldOn = "\x1b[1m";
constexpr std::string_view kStyleReset = "\x1b[0m";

}  // namespace

bool styling_rule(const std::optional<std::string>& clicolor_force, const std::optional<std::string>& no_color,
                  const std::optional<std::string>& clicolor, bool stdout_terminal) {
  if (clicolor_force && *clicolor_force != "0") return true;
  if (no_color) return false;
  if (clicolor && *clicolor == "0") return false;
  return stdout_terminal;
}

void print_table(const std::vector<std::string>& titles, const std::vector<std::vector<std::string>>& rows) {
  std::string text = render_table(titles, rows, platform::stdout_terminal_width());
  text.push_back('\n');
  platform::write_stdout(text);
}

bool styling_enabled() {
  static const bool enabled = styling_rule(platform::env_var("CLICOLOR_FORCE"), platform::env_var("NO_COLOR"),
                                           platform::env_var("CLICOLOR"), platform::stdout_is_terminal());
  return enabled;
}

void print_bold_line(std::string_view text) {
  std::string line;
  if (styling_enabled()) {
    line.append(kBoldOn);
    line.append(text);
    line.append(kStyleReset);
  } else {
    line.append(text);
  }
  line.push_back('\n');
  platform::write_stdout(line);
}

void print_json(std::string_view document) {
  std::string text(document);
  text.push_back('\n');
  platform::write_stdout(text);
}

void print_plain_line(const std::vector<std::string_view>& fields) {
  std::string line = unicode::join(fields, "\t");
  line.push_back('\n');
  platform::write_stdout(line);
}

}  // namespace kelvo::output
