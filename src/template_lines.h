// The line rules of template texts, shared by show and the sample-data extract.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// The lines of a template text: split at each line feed, a carriage return
// right before it dropped; text after the last line feed is a line only when
// it is not empty.
std::vector<std::string_view> split_template_lines(std::string_view text);

// The statements of an SQL text: comment lines dropped, each run of blank
// lines made one empty line, none at either end; lines joined by "\n".
std::string strip_sql_comments(std::string_view text);

}  // namespace kelvo
