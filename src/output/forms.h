// The output forms that the modes print on standard output: the standard
// table, the bold line, plain lines and pretty JSON (see json_writer.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo::output {

// A box-drawn table with a header row, fitted to the terminal when standard
// output is one; printed followed by "\n".
void print_table(const std::vector<std::string>& titles, const std::vector<std::vector<std::string>>& rows);

// The text in bold when styling is on, then "\n".
void print_bold_line(std::string_view text);

// Whether bold styling is on (decided once per process from the environment).
bool styling_enabled();

// The rule behind styling_enabled, over the values of CLICOLOR_FORCE, NO_COLOR
// and CLICOLOR (nothing when unset) and whether standard output is a terminal.
bool styling_rule(const std::optional<std::string>& clicolor_force, const std::optional<std::string>& no_color,
                  const std::optional<std::string>& clicolor, bool stdout_terminal);

// A pretty JSON document (see json_writer.h), then "\n".
void print_json(std::string_view document);

// The fields joined by one tab, then "\n"; no quoting or escaping.
void print_plain_line(const std::vector<std::string_view>& fields);

}  // namespace kelvo::output
