#pragma once

#include "base/error.h"
#include "src/cli.h"

namespace kelvo {

// Reads the catalog, chooses one mode by its fixed priority, checks the
// option combinations of that mode and runs it.
base::Status run(Cli cli);

// Prints "Error: " and the error's chain on standard error and exits with 1.
[[noreturn]] void report_error_and_exit(const base::Error& error);

}  // namespace kelvo
