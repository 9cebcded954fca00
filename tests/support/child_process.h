// Runs a program as a child process for the end-to-end tests, with each
// standard stream where the test wants it, and captures what it does.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

// Where standard output or standard error goes.
enum class Sink {
  captured,     // a pipe the test reads
  closed_pipe,  // a pipe whose reading end is already closed
  full_device,  // /dev/full: every write fails for want of space
  terminal,     // the run's pseudo-terminal, read by the test
};

// Where standard input comes from.
enum class Source {
  data,         // a pipe that holds `stdin_data`, then ends
  null_device,  // /dev/null
  terminal,     // the run's pseudo-terminal
};

struct ProgramRun {
  std::vector<std::string> launcher;  // words that start the program, before args[0]
  std::vector<std::string> args;      // args[0] is the program path
  // Variables to set (value) or remove (nullopt) on top of the test's environment.
  std::map<std::string, std::optional<std::string>> env;
  bool clear_env = false;  // start from an empty environment instead
  std::string cwd;         // empty: the test's current directory
  std::string stdin_data;
  Source in = Source::data;
  Sink out = Sink::captured;
  Sink err = Sink::captured;
  // The width of the pseudo-terminal that a stream on `terminal` gets (50 rows).
  // Its output post-processing is off, so "\n" stays "\n".
  unsigned short terminal_columns = 80;
};

struct ProgramResult {
  // What a `captured` stream received. What the terminal received goes to
  // `out` when standard output is on it, else to `err`.
  std::string out;
  std::string err;
  int status = -1;  // exit status, or -1 when a signal ended the child
  int signal = 0;   // the signal that ended it, if any
};

// A program left running while the test reads its output as it comes. The
// child has the default action for SIGPIPE, as under a shell. A program still
// running when the object goes away is killed.
class Started {
 public:
  explicit Started(const ProgramRun& run);
  ~Started();
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  // Reads until standard output holds `count` bytes in all, it ends or
  // `timeout` passes; returns everything it holds so far.
  const std::string& read_out(std::size_t count, std::chrono::milliseconds timeout);
  // Reads every stream to its end and waits for the program.
  ProgramResult finish();

 private:
  // Waits up to `timeout_ms` (-1: as long as it takes) for a stream to be
  // ready and moves what is ready.
  void pump(int timeout_ms);
  std::string& terminal_text();

  pid_t pid_ = -1;
  int in_fd_ = -1;
  int out_fd_ = -1;
  int err_fd_ = -1;
  int terminal_fd_ = -1;
  bool terminal_is_out_ = false;
  std::string stdin_data_;
  std::size_t written_ = 0;
  ProgramResult result_;
};

// Starts the program and waits for it.
ProgramResult run_program(const ProgramRun& run);

// Names a sink in test names and messages.
void PrintTo(Sink sink, std::ostream* out);

// Reads a whole file into a string (empty when it cannot be read).
std::string read_file(const std::string& path);

}  // namespace testing_support
