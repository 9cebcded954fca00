// Which build of kelvo-tools the end-to-end tests run, and what differs when
// it is the Windows build. Header only: every test binary that runs the
// program includes it.
//
// By default a test binary runs the program of its own build. The variable
// KELVO_TOOLS_UNDER_TEST names another one: the Windows build is run through a
// runner script that starts the .exe beside it, named like it ("kelvo-tools"
// and "kelvo-tools.exe"), under Wine. KELVO_TOOLS_TARGET=windows tells the
// tests that the expected bytes are those of Windows (paths joined with "\",
// the system's error texts, the program name "kelvo-tools.exe").
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// KELVO_TOOLS_UNDER_TEST when set and not empty, else `built`.
inline std::string program_under_test(const std::string& built) {
  const char* other = std::getenv("KELVO_TOOLS_UNDER_TEST");
  if (other != nullptr && *other != '\0') return other;
  return built;
}

// True when KELVO_TOOLS_TARGET is "windows".
inline bool windows_under_test() {
  const char* target = std::getenv("KELVO_TOOLS_TARGET");
  return target != nullptr && std::string(target) == "windows";
}

// The files that make up `program`: the program itself, and for the Windows
// build the .exe that its runner starts.
inline std::vector<std::string> program_files(const std::string& program) {
  if (!windows_under_test()) return {program};
  return {program, program + ".exe"};
}

// Copies every file of `program` so that `to` is a program too.
inline void copy_program(const std::string& program, const std::string& to) {
  std::vector<std::string> from = program_files(program), into = program_files(to);
  for (std::size_t i = 0; i < from.size(); ++i) std::filesystem::copy_file(from[i], into[i]);
}

// The name that usage lines show for a program started as `path`: Windows
// starts the .exe, whose name the command line then carries.
inline std::string started_name(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  return windows_under_test() ? name + ".exe" : name;
}

// `base` and `name` joined as the program under test joins paths.
inline std::string program_join(const std::string& base, const std::string& name) {
  bool windows = windows_under_test();
  if (base.empty() || base.back() == '/' || (windows && base.back() == '\\')) return base + name;
  return base + (windows ? "\\" : "/") + name;
}

#ifdef KELVO_TOOLS_BIN
// The kelvo-tools that this test binary runs.
inline const std::string& kelvo_tools_program() {
  static const std::string program = program_under_test(KELVO_TOOLS_BIN);
  return program;
}
#endif

}  // namespace testing_support
