#pragma once

#include <optional>
#include <string>

namespace platform {

// The variable's value, or nothing when it is unset or not valid Unicode.
std::optional<std::string> env_var(const char* name);

// Full path of the running program file as the system reports it.
std::optional<std::string> current_executable_path();

// The current working directory.
std::optional<std::string> current_directory();

}  // namespace platform
