/*
 * Keeps standard output in one process-wide string and hands it to the device layer at 64 KiB or
 * on a flush, while standard error goes straight through. On the checked paths a failed write
 * calls fault_exit, which drops pending output, reports on standard error and ends the process
 * with 101.
 */
#include "platform/output.h"

#include <string>

#include "platform/os_error.h"
#include "platform/output_device.h"

namespace platform {
namespace {

std::string& stdout_buffer() {
  static std::string buffer;
  return buffer;
}

std::string* capture_sink = nullptr;

// 1 << 16 is 65536 bytes.
constexpr std::size_t kFlushThreshold = 1 << 16;

}  // namespace

void init_process_streams() { device::init_streams(); }

void capture_stdout_for_tests(std::string* sink) { capture_sink = sink; }

void flush_stdout() {
  std::string& buffer = stdout_buffer();
  if (buffer.empty()) return;
  int err = device::write_stdout(buffer);
  // The buffer is emptied before any fault, so the fault path never writes the failed bytes again.
  buffer.clear();
  if (err != 0) fault_exit("failed printing to stdout: " + os_error_text(err));
}

void flush_stdout_ignoring_errors() {
  std::string& buffer = stdout_buffer();
  if (!buffer.empty()) (void)device::write_stdout(buffer);
  buffer.clear();
}

void write_stdout(std::string_view bytes) {
  // While capturing, nothing reaches the buffer, so flushing has nothing to write.
  if (capture_sink != nullptr) {
    capture_sink->append(bytes);
    return;
  }
  std::string& buffer = stdout_buffer();
  buffer.append(bytes);
  if (buffer.size() >= kFlushThreshold) flush_stdout();
}

void write_stderr(std::string_view bytes) { (void)device::write_stderr(bytes); }

void write_stderr_or_fault(std::string_view bytes) {
  int err = device::write_stderr(bytes);
  if (err != 0) fault_exit("failed printing to stderr: " + os_error_text(err));
}

void fault_exit(std::string_view report) {
  // Unwritten standard output is dropped, so nothing is printed after the fault report.
  stdout_buffer().clear();
  std::string line = "kelvo-tools: ";
  line.append(report);
  line.push_back('\n');
  (void)device::write_stderr(line);
  device::terminate(101);
}

void exit_process(int status) {
  // A failed flush becomes a fault here, so the exit status turns into 101 instead of `status`.
  flush_stdout();
  device::terminate(status);
}

}  // namespace platform
