// A private root for running a reporter build end to end: its own mount, network
// and process namespaces, a chroot that holds only a shell, the few text tools
// the probes' pipelines use and the stand-ins a case installs. No address is
// reachable from inside, and every process the reporter starts is counted.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ferrow_test {

struct ToolAnswer {
  ToolAnswer(std::string out = "", int exitCode = 0, std::string err = "")
      : out(std::move(out)), exitCode(exitCode), err(std::move(err)) {}
  std::string out;
  int exitCode;
  std::string err;
};

struct RootRun {
  std::string out;
  std::string err;
  int status = -1;
  long processes = -1;                        // processes started by the reporter, its children's children included
  std::vector<std::vector<std::string>> log;  // each stand-in start: its name, then its arguments
  std::string failure;                        // set when the root itself could not be run
};

class PrivateRoot {
 public:
  // Empty when private roots can be made here, else the reason they cannot.
  static std::string unavailableReason();

  PrivateRoot();
  ~PrivateRoot();
  PrivateRoot(const PrivateRoot&) = delete;
  PrivateRoot& operator=(const PrivateRoot&) = delete;

  // A stand-in tool on the search path. It answers by the blank-joined list of
  // its arguments; the key "*" answers any other list. Without a matching key it
  // prints nothing and ends with exit code 1.
  void tool(const std::string& name, const std::map<std::string, ToolAnswer>& answers);
  void tool(const std::string& name, const ToolAnswer& answer) { tool(name, {{"*", answer}}); }
  // A file inside the root, by its absolute path there.
  void file(const std::string& path, const std::string& content);
  void env(const std::string& name, const std::string& value) { env_[name] = value; }
  // A static host program as a stand-in tool on the search path.
  void program(const std::string& name, const std::string& hostProgram);
  // Starts the binary through a static host program that execs it with the
  // arguments it was given, instead of straight from the root's shell.
  void launcher(const std::string& hostProgram);

  // Runs the binary inside the root; with `toFullDevice` its standard output is
  // the always-full device.
  RootRun run(const std::string& binary, const std::vector<std::string>& args = {}, bool toFullDevice = false);

 private:
  std::string dir_;
  std::map<std::string, std::string> env_;
  bool launcher_ = false;
};

}  // namespace ferrow_test
