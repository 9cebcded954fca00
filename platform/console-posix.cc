/*
 * POSIX versions of the console queries and coloured output. Colour here is only the rendered
 * escape sequences, so the ConsoleSetup argument is ignored and both streams get the same bytes
 * render_coloured makes.
 */
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/console.h"
#include "platform/output.h"

namespace platform {

bool stdout_is_terminal() {
  // The function-local static is initialised once, so the first answer holds for the rest of the
  // process.
  static const bool is_terminal = ::isatty(STDOUT_FILENO) == 1;
  return is_terminal;
}

bool stderr_is_terminal() { return ::isatty(STDERR_FILENO) == 1; }

std::optional<std::size_t> stdout_terminal_width() {
  if (!stdout_is_terminal()) return std::nullopt;
  struct winsize size {};
  // A column count of zero is treated like a failed ioctl: the width is unknown.
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return std::nullopt;
  return static_cast<std::size_t>(size.ws_col);
}

void write_coloured(Stream stream, const std::vector<ColouredPiece>& pieces, bool colour, ConsoleSetup) {
  std::string bytes = render_coloured(pieces, colour);
  if (stream == Stream::standard_output) {
    write_stdout(bytes);
  } else {
    write_stderr(bytes);
  }
}

}  // namespace platform
