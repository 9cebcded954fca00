// Number texts of the JSON reader: the scanning itself is Reader::scan_number
// (json_number.cc), this is what the fault messages print.
#pragma once

#include <string>

namespace catalog::json {

// A float in its shortest round-trip form, always with a point or an exponent:
// 1.0, 0.001, 1e-7, 1.5e300.
std::string shortest_float_text(double value);

}  // namespace catalog::json
