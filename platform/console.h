#pragma once

#include <cstddef>
#include <optional>

namespace platform {

// True when standard output is a terminal (decided once per process).
bool stdout_is_terminal();

// True when standard error is a terminal.
bool stderr_is_terminal();

// Width in columns of the terminal's visible window behind standard output,
// or nothing when it is not a terminal or the size cannot be read.
std::optional<std::size_t> stdout_terminal_width();

}  // namespace platform
