// The reporter's one door to the machine: files, environment variables, child
// processes and its own output streams. Everything that decides or probes goes
// through it, so tests can swap in a scripted machine.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrow {

struct ProcessResult {
  int exitCode = -1;  // -1 when the child was ended by a signal
  std::string out;    // every byte written to standard output; standard error is dropped
};

class System {
 public:
  virtual ~System() = default;

  // Whether a status query of the path, following symbolic links, succeeds.
  virtual bool fileExists(const std::string& path) = 0;
  // The whole file as bytes; nothing when it cannot be opened or read.
  virtual std::optional<std::string> readFile(const std::string& path) = 0;
  // The variable's bytes; nothing when it is not set.
  virtual std::optional<std::string> envVar(const std::string& name) = 0;
  // Runs a program found through PATH with the null device as standard input and
  // waits for it. Nothing when it cannot be started or its output cannot be collected.
  virtual std::optional<ProcessResult> run(const std::string& program, const std::vector<std::string>& args) = 0;
  // Writes all bytes; returns 0 or the error number of the failed write.
  virtual int writeStdout(std::string_view bytes) = 0;
  virtual void writeStderr(std::string_view bytes) = 0;
};

// The real machine.
System& realSystem();

// Puts back the default action of the child-exit signal. Ignoring it survives
// exec, and while it is ignored the kernel reaps every child before it can be
// waited for, so no probe would ever have a result.
void restoreChildExitSignal();

}  // namespace ferrow
