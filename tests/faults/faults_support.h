// Running the built kelvo-tools with a standard output that cannot be
// written, and the small private directories the fault tests work in.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace faults_test {

// Where the program's standard output goes.
enum class Sink {
  captured,     // a pipe the test reads
  closed_pipe,  // a pipe whose reading end is already closed
  full_device,  // /dev/full: every write fails for want of space
};

struct Request {
  std::vector<std::string> args;                          // args[0] is the program
  std::map<std::string, std::optional<std::string>> env;  // set (value) or removed (nothing)
  std::string cwd;                                        // empty: the test's own
  Sink sink = Sink::captured;
};

struct Outcome {
  std::string out;  // empty unless the sink is `captured`
  std::string err;
  int status = -1;  // -1 when a signal ended the program
  int signal = 0;
};

// Starts the program with the null device as standard input and the default
// action for SIGPIPE, as a shell would, and waits for it.
Outcome run(const Request& request);

// A program left running while the test reads its standard output as it
// comes; the sink must be `captured`. A program still running when the object
// goes away is killed.
class Started {
 public:
  explicit Started(const Request& request);
  ~Started();
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  // Reads standard output until `count` bytes in all have come, the stream
  // ends or `timeout` passes; returns everything read so far.
  const std::string& read_out(std::size_t count, std::chrono::milliseconds timeout);
  // Reads both streams to their end and waits for the program.
  Outcome finish();

 private:
  pid_t pid_ = -1;
  int out_fd_ = -1;
  int err_fd_ = -1;
  Outcome outcome_;
};

// Names the sink in test names and messages.
void PrintTo(Sink sink, std::ostream* out);

// The one line the program writes when standard output fails.
std::string stdout_fault_line(Sink sink);

// A private directory, removed with everything in it at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string path(const std::string& relative = "") const;
  // Writes a file below the directory, creating its parents; returns its path.
  std::string write(const std::string& relative, const std::string& content) const;

 private:
  std::string root_;
};

std::string read_file(const std::string& path);

}  // namespace faults_test
