// Standard output and standard error of kelvo-tools.
// Output is buffered and handed over as UTF-8 with "\n" line ends. A write that
// fails (closed pipe, full disk) ends the process with status 101 after a
// one-line fault report on standard error; it never ends it silently.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Prepares the process streams: broken pipes become write errors, not signals.
void init_process_streams();

void write_stdout(std::string_view bytes);
void flush_stdout();

// Flushes standard output and drops what cannot be written, without a fault:
// for output whose loss must not change the exit status (help and version).
void flush_stdout_ignoring_errors();

// Writes and flushes standard error at once.
void write_stderr(std::string_view bytes);

// As write_stderr, but a write that fails is a fault (status 101): for the
// error report, whose loss must not pass for an ordinary failure.
void write_stderr_or_fault(std::string_view bytes);

// Test seam: while `sink` is set, write_stdout appends to it instead of
// writing to the process's standard output. Pass nullptr to stop.
void capture_stdout_for_tests(std::string* sink);

// Reports a fault of the platform (or an internal one) and exits with 101.
[[noreturn]] void fault_exit(std::string_view report);

// Flushes standard output (a failure there is a fault) and exits with `status`.
[[noreturn]] void exit_process(int status);

}  // namespace platform
