#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/os_error.h"
#include "platform/output.h"

namespace platform {
namespace {

std::string& stdout_buffer() {
  static std::string buffer;
  return buffer;
}

std::string* capture_sink = nullptr;

constexpr std::size_t kFlushThreshold = 1 << 16;

// Writes all bytes to `fd`; returns 0 or the errno of the failed write.
int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

}  // namespace

void init_process_streams() { std::signal(SIGPIPE, SIG_IGN); }

void flush_stdout() {
  std::string& buffer = stdout_buffer();
  if (buffer.empty()) return;
  int err = write_all(STDOUT_FILENO, buffer);
  buffer.clear();
  if (err != 0) fault_exit("failed printing to stdout: " + os_error_text(err));
}

void capture_stdout_for_tests(std::string* sink) { capture_sink = sink; }

void write_stdout(std::string_view bytes) {
  if (capture_sink != nullptr) {
    capture_sink->append(bytes);
    return;
  }
  std::string& buffer = stdout_buffer();
  buffer.append(bytes);
  if (buffer.size() >= kFlushThreshold) flush_stdout();
}

void write_stderr(std::string_view bytes) { (void)write_all(STDERR_FILENO, bytes); }

void fault_exit(std::string_view report) {
  stdout_buffer().clear();
  std::string line = "kelvo-tools: ";
  line.append(report);
  line.push_back('\n');
  (void)write_all(STDERR_FILENO, line);
  std::_Exit(101);
}

void exit_process(int status) {
  flush_stdout();
  std::_Exit(status);
}

}  // namespace platform
