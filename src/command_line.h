#pragma once

#include "src/cli.h"

namespace kelvo {

// Parses the process command line into a Cli. Help and version are printed on
// standard output and end the process with status 0; a usage error is reported
// on standard error and ends it with status 2. Neither case returns.
Cli parse_command_line(int argc, char** argv);

}  // namespace kelvo
