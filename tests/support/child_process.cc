/*
 * Starts a program as a child process with each standard stream on a pipe, a device or a fresh
 * pseudo-terminal, then moves bytes both ways until every stream ends and collects how the child
 * ended. The constructor makes every descriptor, the environment and argv before fork; the child
 * moves its ends onto 0, 1 and 2 and calls execve. pump is the single poll step that read_out and
 * finish repeat, and each parent descriptor is set to -1 once its stream has ended, so those loops
 * stop when all four are -1. The destructor closes what is left and kills and reaps a child that
 * finish did not wait for.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>

// The test process's own environment, copied into the child unless clear_env is set.
extern char** environ;

namespace testing_support {
namespace {

// The std::map keeps one value per name and sorts by name, so the result is sorted: with clear_env
// and {B=2, A=""} it is "A=" then "B=2". Removing a name that is not present does nothing.
std::vector<std::string> build_environment(const ProgramRun& run) {
  std::map<std::string, std::string> vars;
  if (!run.clear_env) {
    for (char** e = environ; *e != nullptr; ++e) {
      std::string entry(*e);
      auto eq = entry.find('=');
      // An entry with no '=' is dropped.
      if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
  }
  for (const auto& [name, value] : run.env) {
    if (value)
      vars[name] = *value;
    else
      vars.erase(name);
  }
  std::vector<std::string> out;
  for (const auto& [name, value] : vars) out.push_back(name + "=" + value);
  return out;
}

// The pointers aim into `words`, so `words` must not change or go away while the array is in use;
// the trailing null is what execve needs to find the end.
std::vector<char*> pointers(std::vector<std::string>& words) {
  std::vector<char*> out;
  for (std::string& word : words) out.push_back(word.data());
  out.push_back(nullptr);
  return out;
}

// Every descriptor the parent makes is closed on exec: the child keeps only
// the three it is given, so a closed pipe has no reader left anywhere.
void make_pipe(int fds[2]) {
  // O_CLOEXEC is set by pipe2 itself, so no moment exists in which a fork could inherit the
  // descriptor without it.
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

int open_device(const char* path, int flags) {
  int fd = ::open(path, flags | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error(std::string("cannot open ") + path);
  return fd;
}

// Resetting to -1 lets every later close_fd and every `fd >= 0` check in pump and finish treat the
// stream as ended.
void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// A new pseudo-terminal of the given width; returns its master side and its
// slave's name.
int open_terminal(unsigned short columns, std::string& slave_name) {
  // O_NOCTTY keeps the master from becoming the test process's controlling terminal.
  int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0) throw std::runtime_error("no pseudo-terminal");
  if (::grantpt(master) != 0 || ::unlockpt(master) != 0) {
    ::close(master);
    throw std::runtime_error("no pseudo-terminal");
  }
  // ptsname returns a shared buffer; copying it into the string right away keeps the name for the
  // child.
  slave_name = ::ptsname(master);
  struct winsize size {};
  size.ws_row = 50;
  size.ws_col = columns;
  // The size is set before fork, so the program sees the width on its first query.
  if (::ioctl(master, TIOCSWINSZ, &size) != 0) {
    ::close(master);
    throw std::runtime_error("cannot size the pseudo-terminal");
  }
  return master;
}

// The child's end of one stream, made before the fork; the terminal's slave
// side is opened by the child itself, once it has a session of its own.
struct ChildEnd {
  // Stays -1 for a terminal end until the child has opened the slave.
  int fd = -1;
  bool terminal = false;
};

}  // namespace

Started::Started(const ProgramRun& run) : stdin_data_(run.stdin_data) {
  std::vector<int> child_only;  // closed in the parent once the child has them
  auto sink_end = [&](Sink sink, int& read_fd) {
    ChildEnd end;
    if (sink == Sink::terminal) {
      end.terminal = true;
    } else if (sink == Sink::full_device) {
      child_only.push_back(end.fd = open_device("/dev/full", O_WRONLY));
    } else {
      int fds[2];
      make_pipe(fds);
      end.fd = fds[1];
      child_only.push_back(fds[1]);
      // Nobody will ever read a closed pipe: the first write meets a broken pipe.
      if (sink == Sink::closed_pipe)
        ::close(fds[0]);
      else
        read_fd = fds[0];
    }
    return end;
  };

  ChildEnd in;
  if (run.in == Source::terminal) {
    in.terminal = true;
  } else if (run.in == Source::null_device) {
    child_only.push_back(in.fd = open_device("/dev/null", O_RDONLY));
  } else {
    int fds[2];
    make_pipe(fds);
    in.fd = fds[0];
    child_only.push_back(fds[0]);
    in_fd_ = fds[1];
    // With no data the write end is closed at once, so the child reads end of file straight away;
    // otherwise it is non-blocking, so a full pipe never stops pump from reading output.
    if (stdin_data_.empty())
      close_fd(in_fd_);
    else
      ::fcntl(in_fd_, F_SETFL, O_NONBLOCK);
  }
  ChildEnd out = sink_end(run.out, out_fd_);
  ChildEnd err = sink_end(run.err, err_fd_);

  std::string slave_name;
  if (in.terminal || out.terminal || err.terminal) {
    // One pseudo-terminal serves every stream marked terminal, and its master is read as one
    // stream, so output and error on it arrive interleaved in one string.
    terminal_fd_ = open_terminal(run.terminal_columns, slave_name);
    terminal_is_out_ = out.terminal;
  }

  std::vector<std::string> env = build_environment(run);
  std::vector<char*> envp = pointers(env);
  std::vector<std::string> args = run.launcher;
  args.insert(args.end(), run.args.begin(), run.args.end());
  std::vector<char*> argv = pointers(args);

  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    int slave = -1;
    if (terminal_fd_ >= 0) {
      // Its own session, with the terminal as the controlling one.
      ::setsid();
      slave = ::open(slave_name.c_str(), O_RDWR);
      // 126 marks a failure before exec (here or at chdir); 127 below marks execve failing, and
      // the tests check both.
      if (slave < 0) ::_exit(126);
      ::ioctl(slave, TIOCSCTTY, 0);
      struct termios mode {};
      ::tcgetattr(slave, &mode);
      // With OPOST cleared the terminal no longer turns "\n" into "\r\n", so the test sees the
      // bytes written.
      mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
      ::tcsetattr(slave, TCSANOW, &mode);
      for (ChildEnd* end : {&in, &out, &err})
        if (end->terminal) end->fd = slave;
    }
    ::dup2(in.fd, 0);
    ::dup2(out.fd, 1);
    ::dup2(err.fd, 2);
    // A slave numbered 0 to 2 is already one of the standard streams and must stay open.
    if (slave > 2) ::close(slave);
    ::signal(SIGPIPE, SIG_DFL);
    if (!run.cwd.empty() && ::chdir(run.cwd.c_str()) != 0) ::_exit(126);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  // Once the parent has closed its copies, the child is the only writer of each output pipe, so
  // the pipes end when it exits.
  for (int fd : child_only) ::close(fd);
}

Started::~Started() {
  close_fd(in_fd_);
  close_fd(out_fd_);
  close_fd(err_fd_);
  close_fd(terminal_fd_);
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    // Reaps the killed child, retrying when a signal interrupts the wait.
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
}

std::string& Started::terminal_text() { return terminal_is_out_ ? result_.out : result_.err; }

void Started::pump(int timeout_ms) {
  struct Stream {
    int* fd;
    std::string* into;  // nothing: the input pipe
  };
  // The input pipe has no string; pump recognises it by the null `into` and writes instead of
  // reading.
  Stream streams[] = {
      {&out_fd_, &result_.out}, {&err_fd_, &result_.err}, {&terminal_fd_, &terminal_text()}, {&in_fd_, nullptr}};
  pollfd fds[4];
  Stream* polled[4];
  nfds_t count = 0;
  for (Stream& stream : streams) {
    if (*stream.fd < 0) continue;
    fds[count] = {*stream.fd, static_cast<short>(stream.into ? POLLIN : POLLOUT), 0};
    polled[count++] = &stream;
  }
  // Nothing open: returns without polling, so a -1 timeout cannot block forever.
  if (count == 0) return;
  int ready = ::poll(fds, count, timeout_ms);
  if (ready < 0 && errno != EINTR) throw std::runtime_error("poll failed");
  // A timeout or an interrupted poll moves nothing; the callers loop.
  if (ready <= 0) return;
  for (nfds_t i = 0; i < count; ++i) {
    if (fds[i].revents == 0) continue;
    Stream& stream = *polled[i];
    if (stream.into != nullptr) {
      char buffer[65536];
      ssize_t n = ::read(*stream.fd, buffer, sizeof buffer);
      if (n > 0)
        stream.into->append(buffer, static_cast<std::size_t>(n));
      else if (n == 0 || errno != EINTR)
        close_fd(*stream.fd);  // a terminal reports EIO once the program has closed it
    } else {
      ssize_t n = ::write(in_fd_, stdin_data_.data() + written_, stdin_data_.size() - written_);
      if (n > 0) written_ += static_cast<std::size_t>(n);
      // EAGAIN only waits for the next POLLOUT; a real error such as a broken pipe, or all data
      // written, closes the pipe so the child sees end of file.
      if ((n < 0 && errno != EINTR && errno != EAGAIN) || written_ == stdin_data_.size()) close_fd(in_fd_);
    }
  }
}

// Example: count 5 and a program that prints "first" then blocks: the loop stops as soon as
// result_.out holds 5 bytes, while the program still runs.
const std::string& Started::read_out(std::size_t count, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  int& fd = terminal_is_out_ ? terminal_fd_ : out_fd_;
  while (fd >= 0 && result_.out.size() < count) {
    // Recomputed every pass, so the whole call waits at most `timeout` however many pumps it
    // takes.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pump(static_cast<int>(left.count()));
  }
  return result_.out;
}

ProgramResult Started::finish() {
  while (in_fd_ >= 0 || out_fd_ >= 0 || err_fd_ >= 0 || terminal_fd_ >= 0) pump(-1);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  // Setting pid_ to -1 stops the destructor from killing or reaping a child already waited for.
  pid_ = -1;
  // After a signal, status keeps its -1 and signal is set.
  if (WIFEXITED(status)) result_.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result_.signal = WTERMSIG(status);
  return result_;
}

ProgramResult run_program(const ProgramRun& run) { return Started(run).finish(); }

void PrintTo(Sink sink, std::ostream* out) {
  switch (sink) {
    case Sink::captured:
      *out << "captured";
      break;
    case Sink::closed_pipe:
      *out << "closed pipe";
      break;
    case Sink::full_device:
      *out << "full device";
      break;
    case Sink::terminal:
      *out << "terminal";
      break;
  }
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testing_support
