// The texts the argument parser writes: help, version, usage lines and the
// usage-error report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/command_line_match.h"
#include "src/command_line_style.h"
#include "src/options.h"

namespace kelvo {

// "Usage: <program> [OPTIONS]", or with the named options (indices into
// Command::options) in place of "[OPTIONS]" when there are any.
StyledText usage_line(const Command& command, std::string_view program, const std::vector<std::size_t>& named = {});

// -h: the about text and one line per option.
StyledText short_help(const Command& command, std::string_view program);

// --help: the long about and each option's texts on lines of their own.
StyledText long_help(const Command& command, std::string_view program);

// "kelvo-tools 1.1.6\n": always the command's own name, never styled.
std::string version_line(const Command& command);

// The whole report of a usage error, ending with a line break.
StyledText usage_error_report(const UsageError& error, const Command& command, std::string_view program);

// Completes an error that holds only a message into a report against fresh
// definitions of the command, with the full usage line.
StyledText command_for_error(std::string_view message);

}  // namespace kelvo
