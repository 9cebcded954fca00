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

// The text in bold when styling is on (see colour_rules.h), then "\n".
void print_bold_line(std::string_view text);

// A pretty JSON document (see json_writer.h), then "\n".
void print_json(std::string_view document);

// The fields joined by one tab, then "\n"; no quoting or escaping.
void print_plain_line(const std::vector<std::string_view>& fields);

}  // namespace kelvo::output
