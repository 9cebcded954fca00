// The sample-data section of an SQL text: from the line that opens with
// "-- CONTOH DATA" through the line that opens with "-- END OF EXAMPLE DATA".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"

namespace kelvo::extract {

// The section's lines joined by "\n", each with its own leading white space;
// runs to the last line when no end marker follows. Nothing without a start marker.
std::optional<std::string> extract_example_section(std::string_view sql);

base::Error section_missing_error(const std::string& file);

}  // namespace kelvo::extract
