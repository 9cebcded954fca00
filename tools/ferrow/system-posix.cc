/*
 * The System used outside tests, built on POSIX calls: file checks and reads, environment lookups,
 * running a tool, and complete writes to the standard streams. run opens two pipes that stay above
 * the standard descriptors and starts the tool with posix_spawnp, with standard input from
 * /dev/null. The parent then closes its write ends, drains both pipes until end of file, and
 * finally reaps the child. Only the tool's standard output is kept; its standard error is read and
 * dropped. realSystem hands out one shared instance. restoreChildExitSignal puts SIGCHLD back to
 * its default, since an inherited ignored SIGCHLD can make waitpid fail to collect the child's
 * status.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "tools/ferrow/system.h"

// Passed to every spawned tool, so each tool sees the reporter's own environment.
extern char** environ;

namespace ferrow {
namespace {

// Moves a descriptor to 3 or above with close-on-exec set, so that a child's
// standard streams are never taken by one of our own pipe ends, even when the
// reporter itself was started with a standard stream closed.
int keepAboveStandardStreams(int fd) {
  // F_DUPFD_CLOEXEC returns the lowest free descriptor of 3 or above. The original is closed
  // either way, so on failure the result is -1 and nothing stays open.
  int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  close(fd);
  return moved;
}

bool openPipe(int ends[2]) {
  int raw[2];
  if (pipe(raw) != 0) return false;
  ends[0] = keepAboveStandardStreams(raw[0]);
  ends[1] = keepAboveStandardStreams(raw[1]);
  // Both ends must have moved; otherwise whichever end survived is closed and the pipe counts as
  // failed.
  if (ends[0] >= 0 && ends[1] >= 0) return true;
  if (ends[0] >= 0) close(ends[0]);
  if (ends[1] >= 0) close(ends[1]);
  return false;
}

// Reads both pipes until each reaches its end, so a child that fills one of
// them never blocks while we wait on the other.
bool drain(int outFd, int errFd, std::string& out) {
  bool ok = true;
  bool outOpen = true, errOpen = true;
  char buf[65536];
  while (outOpen || errOpen) {
    pollfd fds[2];
    nfds_t n = 0;
    int outIdx = -1, errIdx = -1;
    if (outOpen) {
      fds[n] = {outFd, POLLIN, 0};
      outIdx = static_cast<int>(n++);
    }
    if (errOpen) {
      fds[n] = {errFd, POLLIN, 0};
      errIdx = static_cast<int>(n++);
    }
    // The timeout of -1 waits without limit; a signal just starts another round.
    if (poll(fds, n, -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    auto pump = [&](int idx, int fd, bool keep, bool& open) {
      // A hang-up also sets revents, and the read then returns 0 and marks that pipe closed.
      if (idx < 0 || fds[idx].revents == 0) return;
      ssize_t r = read(fd, buf, sizeof buf);
      if (r > 0) {
        if (keep) out.append(buf, static_cast<std::size_t>(r));
      } else if (r == 0) {
        open = false;
      } else if (errno != EINTR && errno != EAGAIN) {
        ok = false;
        open = false;
      }
    };
    pump(outIdx, outFd, true, outOpen);
    pump(errIdx, errFd, false, errOpen);
  }
  return ok;
}

class PosixSystem final : public System {
 public:
  bool fileExists(const std::string& path) override {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
  }

  std::optional<std::string> readFile(const std::string& path) override {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string data;
    char buf[65536];
    for (;;) {
      ssize_t r = read(fd, buf, sizeof buf);
      if (r > 0) {
        data.append(buf, static_cast<std::size_t>(r));
      } else if (r == 0) {
        break;
      } else if (errno != EINTR) {
        close(fd);
        return std::nullopt;
      }
    }
    close(fd);
    return data;
  }

  std::optional<std::string> envVar(const std::string& name) override {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  }

  // Gives nothing if either pipe, the spawn, the drain or the wait fails. A child that did not
  // exit normally, for example one killed by a signal, gets exit code -1.
  std::optional<ProcessResult> run(const std::string& program, const std::vector<std::string>& args) override {
    int outPipe[2], errPipe[2];
    if (!openPipe(outPipe)) return std::nullopt;
    if (!openPipe(errPipe)) {
      close(outPipe[0]);
      close(outPipe[1]);
      return std::nullopt;
    }

    std::vector<std::string> argStrings;
    argStrings.reserve(args.size() + 1);
    argStrings.push_back(program);
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into argStrings, which must outlive the spawn call.
    for (std::string& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input comes from /dev/null, so a tool that reads input gets end of file at once
    // instead of waiting.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    // Every tool starts with each signal at its default action and none blocked:
    // what the reporter inherited or changed for itself is not the tool's concern.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    int spawned = posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write ends, or the drain would never see end of file while the
    // parent itself still holds a writer.
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0) {
      close(outPipe[0]);
      close(errPipe[0]);
      return std::nullopt;
    }

    ProcessResult result;
    bool collected = drain(outPipe[0], errPipe[0], result.out);
    close(outPipe[0]);
    close(errPipe[0]);
    int status = 0;
    // Draining comes first, so a child that fills a pipe cannot block before it exits. The child
    // is reaped even when the drain failed.
    while (waitpid(pid, &status, 0) < 0) {
      if (errno != EINTR) return std::nullopt;
    }
    if (!collected) return std::nullopt;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }

  int writeStdout(std::string_view bytes) override { return writeAll(1, bytes); }

  // Errors while writing to standard error are ignored; there is nowhere left to report them.
  void writeStderr(std::string_view bytes) override { writeAll(2, bytes); }

 private:
  // Repeats partial writes until every byte is out. Returns errno on an error, EIO if a write
  // makes no progress, and 0 on success.
  static int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t w = write(fd, bytes.data(), bytes.size());
      if (w < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (w == 0) return EIO;
      bytes.remove_prefix(static_cast<std::size_t>(w));
    }
    return 0;
  }
};

}  // namespace

// A single instance, created on the first call and shared by every caller.
System& realSystem() {
  static PosixSystem system;
  return system;
}

void restoreChildExitSignal() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(SIGCHLD, &action, nullptr);
}

}  // namespace ferrow
