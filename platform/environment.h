#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The variable's value, or nothing when it is unset or not valid Unicode.
std::optional<std::string> env_var(const char* name);

// The variable's value whatever it holds, nothing only when it is unset. On
// Windows an unpaired surrogate in the value becomes U+FFFD.
std::optional<std::string> env_var_as_set(const char* name);

// Full path of the running program file as the system reports it.
std::optional<std::string> current_executable_path();

// The current working directory.
std::optional<std::string> current_directory();

// The words the process was started with, each kept without loss: argv's
// bytes on POSIX; on Windows the UTF-16 words as WTF-8 (see utf16.h).
struct ProcessWords {
  std::optional<std::string> program;  // nothing when the system gave no program word
  std::vector<std::string> args;
  bool from_utf16 = false;  // the words are WTF-8 made from UTF-16
};

// On Windows the arguments of main are not used: the words come from the
// process command line itself (see windows_command_line.h).
ProcessWords process_words(int argc, char** argv);

}  // namespace platform
