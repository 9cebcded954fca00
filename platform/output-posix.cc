/*
 * Writes raw bytes to the standard output and error descriptors, retrying interrupted writes and
 * returning errno on failure. SIGPIPE is ignored, so a closed pipe comes back as a write error.
 */
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/output_device.h"

namespace platform::device {
namespace {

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

void init_streams() { std::signal(SIGPIPE, SIG_IGN); }

int write_stdout(std::string_view bytes) { return write_all(STDOUT_FILENO, bytes); }
int write_stderr(std::string_view bytes) { return write_all(STDERR_FILENO, bytes); }

// _Exit runs no atexit handlers and flushes no stdio streams; output.cc flushes its own buffer
// before calling this.
void terminate(int status) { std::_Exit(status); }

}  // namespace platform::device
