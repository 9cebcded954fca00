/*
 * Starts a program as a child with fork and execve, its stdin, stdout and stderr on three pipes,
 * feeds it the run's stdin text while collecting both outputs, then waits and reports how it
 * ended. argv and envp are built before the fork, so the child only rewires descriptors, changes
 * directory and calls execve.
 */
#include "tests/support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace testing_support {
namespace {

// Starts from this process's environment unless clear_env is set; each run.env entry then sets its
// variable, or removes it when empty. The map orders the result by name; inherited entries without
// '=' are dropped.
std::vector<std::string> build_environment(const ProgramRun& run) {
  std::map<std::string, std::string> vars;
  if (!run.clear_env) {
    for (char** e = environ; *e != nullptr; ++e) {
      std::string entry(*e);
      auto eq = entry.find('=');
      if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
  }
  for (const auto& [name, value] : run.env) {
    if (value) vars[name] = *value;
    else vars.erase(name);
  }
  std::vector<std::string> out;
  for (const auto& [name, value] : vars) out.push_back(name + "=" + value);
  return out;
}

}  // namespace

ProgramResult run_program(const ProgramRun& run) {
  int in_pipe[2], out_pipe[2], err_pipe[2];
  if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0) throw std::runtime_error("pipe failed");

  std::vector<std::string> env_strings = build_environment(run);
  std::vector<char*> envp;
  for (std::string& s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);
  // Copied, because execve takes non-const char pointers.
  std::vector<std::string> args = run.args;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(in_pipe[0], 0);
    dup2(out_pipe[1], 1);
    dup2(err_pipe[1], 2);
    // After dup2 the child holds the pipes only as descriptors 0, 1 and 2.
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) close(fd);
    // An ignored SIGPIPE would stay ignored across execve, so the default is restored for the
    // program.
    signal(SIGPIPE, SIG_DFL);
    // 126 for a failed chdir and 127 for a failed execve, told apart through result.status.
    if (!run.cwd.empty() && chdir(run.cwd.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);

  // Feed stdin and drain both outputs together so no pipe fills up.
  ProgramResult result;
  std::size_t written = 0;
  int in_fd = in_pipe[1];
  // With no stdin text the write end closes at once and the child reads end of input.
  if (run.stdin_data.empty()) {
    close(in_fd);
    in_fd = -1;
  } else {
    // Non-blocking, so a write that the pipe cannot take whole returns a partial count instead of
    // stalling the loop.
    fcntl(in_fd, F_SETFL, O_NONBLOCK);
  }
  bool out_open = true, err_open = true;
  while (out_open || err_open || in_fd >= 0) {
    pollfd fds[3];
    int n = 0;
    int out_idx = -1, err_idx = -1, in_idx = -1;
    if (out_open) { fds[n] = {out_pipe[0], POLLIN, 0}; out_idx = n++; }
    if (err_open) { fds[n] = {err_pipe[0], POLLIN, 0}; err_idx = n++; }
    if (in_fd >= 0) { fds[n] = {in_fd, POLLOUT, 0}; in_idx = n++; }
    // Waits with no timeout; EINTR retries, any other error ends the loop.
    if (poll(fds, n, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    char buf[65536];
    auto drain = [&](int idx, int fd, std::string& into, bool& open) {
      // Any event, POLLHUP included, triggers a read; a read of 0 (end of output) or an error
      // marks that stream closed.
      if (idx >= 0 && fds[idx].revents) {
        ssize_t r = read(fd, buf, sizeof buf);
        if (r > 0) into.append(buf, static_cast<std::size_t>(r));
        else open = false;
      }
    };
    drain(out_idx, out_pipe[0], result.out, out_open);
    drain(err_idx, err_pipe[0], result.err, err_open);
    if (in_idx >= 0 && fds[in_idx].revents) {
      ssize_t w = write(in_fd, run.stdin_data.data() + written, run.stdin_data.size() - written);
      if (w > 0) written += static_cast<std::size_t>(w);
      // Closing after the last byte, or on an error, gives the child end of input.
      if (w < 0 || written == run.stdin_data.size()) {
        close(in_fd);
        in_fd = -1;
      }
    }
  }
  close(out_pipe[0]);
  close(err_pipe[0]);
  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  // Only the field matching how the child ended is set; the other keeps its default.
  if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
  if (WIFSIGNALED(wstatus)) result.signal = WTERMSIG(wstatus);
  return result;
}

// Binary mode returns bytes such as "\r\n" and "\0" unchanged; a file that cannot be opened gives
// an empty string.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace testing_support
