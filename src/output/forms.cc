/*
 * Writes the four output forms to standard output, each ended by one line break: a table rendered
 * by render_table at the width the platform reports for the terminal, a bold line through the
 * coloured writer, a JSON document, and a plain line of tab-joined fields passed through
 * unchanged.
 */
#include "src/output/forms.h"

#include <string>

#include "platform/console.h"
#include "platform/output.h"
#include "src/output/colour_rules.h"
#include "src/output/table.h"
#include "unicode/text.h"

namespace kelvo::output {
namespace {

constexpr std::string_view kBoldOn = "\x1b[1m";

}  // namespace

void print_table(const std::vector<std::string>& titles, const std::vector<std::vector<std::string>>& rows) {
  std::string text = render_table(titles, rows, platform::stdout_terminal_width());
  text.push_back('\n');
  platform::write_stdout(text);
}

void print_bold_line(std::string_view text) {
  // The line break is a segment of its own with an empty style, so only the text carries the bold
  // sequence; styling_enabled() is passed along for the writer to decide on.
  platform::write_coloured(platform::Stream::standard_output, {{text, kBoldOn}, {"\n", {}}}, styling_enabled(),
                           platform::ConsoleSetup::none);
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
