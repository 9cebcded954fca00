// The floor of a kelvo-tools run: a C++ program built with the same flags that
// starts, hands the bytes kelvo-tools would print for the named case to
// standard output the way kelvo-tools does (from a std::string buffer, by
// write), and ends. Whatever kelvo-tools costs beyond this is its own work.
// The std::string also keeps the C++ runtime in the process, as in kelvo-tools.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "process_cases.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  for (const ProcessCase& c : kProcessCases) {
    if (std::strcmp(c.name, argv[1]) != 0) continue;
    std::string buffer(c.output, c.size);
    std::string_view rest = buffer;
    while (!rest.empty()) {
      ssize_t n = ::write(STDOUT_FILENO, rest.data(), rest.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return 101;
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
  }
  return 2;
}
