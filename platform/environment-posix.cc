/*
 * POSIX versions of the environment queries. Environment values are read raw or UTF-8-checked, and
 * the executable path and working directory are read into buffers that start at PATH_MAX and
 * double until the result fits.
 */
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/environment.h"
#include "unicode/text.h"

namespace platform {

std::optional<std::string> env_var_as_set(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::optional<std::string> env_var(const char* name) {
  std::optional<std::string> value = env_var_as_set(name);
  // A value that is set but not valid UTF-8 counts as unset here; env_var_as_set keeps the raw
  // bytes.
  if (value && !unicode::is_valid_utf8(*value)) return std::nullopt;
  return value;
}

std::optional<std::string> current_executable_path() {
  std::vector<char> buffer(PATH_MAX);
  for (;;) {
    // readlink writes no terminator and truncates silently, so a result that fills the buffer may
    // be cut off. The buffer is then doubled (for example 4096 to 8192) and the link read again.
    ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return std::nullopt;
    if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

std::optional<std::string> current_directory() {
  std::vector<char> buffer(PATH_MAX);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    // Only ERANGE means the buffer is too small; any other failure gives nothing.
    if (errno != ERANGE) return std::nullopt;
    buffer.resize(buffer.size() * 2);
  }
  return std::string(buffer.data());
}

ProcessWords process_words(int argc, char** argv) {
  ProcessWords words;
  // argv[0] becomes the program only when it is present; the other arguments follow in order.
  if (argc > 0 && argv != nullptr && argv[0] != nullptr) words.program = std::string(argv[0]);
  for (int i = 1; i < argc; ++i) words.args.emplace_back(argv[i]);
  return words;
}

}  // namespace platform
