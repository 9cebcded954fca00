// The per-platform half of platform/output.h: raw writes to the process streams.
#pragma once

#include <string_view>

namespace platform::device {

// Prepares the process streams (for example: broken pipes become write errors).
void init_streams();

// Writes all bytes to standard output or standard error; returns 0 or the
// system's error code of the failed write. On a console the text is handed
// over as Unicode, and a character that `bytes` cuts at its end is held back
// until the next write completes it (or the process ends).
int write_stdout(std::string_view bytes);
int write_stderr(std::string_view bytes);

// Ends the process at once with `status`.
[[noreturn]] void terminate(int status);

}  // namespace platform::device
