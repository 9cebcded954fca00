// Runs a program as a child process and captures what it does, for end-to-end tests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
  std::vector<std::string> args;  // args[0] is the program path
  // Variables to set (value) or remove (nullopt) on top of the test's environment.
  std::map<std::string, std::optional<std::string>> env;
  bool clear_env = false;  // start from an empty environment instead
  std::string cwd;         // empty: the test's current directory
  std::string stdin_data;
};

struct ProgramResult {
  std::string out;
  std::string err;
  int status = -1;      // exit status, or -1 when the child was killed
  int signal = 0;       // the signal that ended it, if any
};

ProgramResult run_program(const ProgramRun& run);

// Reads a whole file into a string (empty when it cannot be read).
std::string read_file(const std::string& path);

}  // namespace testing_support
