// The output forms that the modes print on standard output: the standard
// table, the bold line, plain lines and pretty JSON (see json_writer.h).
#pragma once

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

// The fields joined by one tab, then "\n"; no quoting or escaping.
void print_plain_line(const std::vector<std::string_view>& fields);

}  // namespace kelvo::output
