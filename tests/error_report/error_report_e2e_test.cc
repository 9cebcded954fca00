// An error report that cannot be written must not end the program as if it
// had been: status 1 says "the error is on standard error", so a lost report
// ends with the fault status 101 instead. Usage errors keep their status 2
// whatever becomes of their report.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

enum class ErrSink { pipe, full_device, closed_pipe };

struct Outcome {
  std::string out;
  int status = -1;
  int signal = 0;
};

std::string read_all(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

// Runs kelvo-tools with standard output to a pipe the test reads and standard
// error to `sink`; SIGPIPE has its default action, as under a shell.
Outcome run_kelvo(const std::vector<std::string>& words, ErrSink sink) {
  int out_pipe[2];
  int err_pipe[2];
  if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) return {};
  int err_fd = err_pipe[1];
  if (sink == ErrSink::full_device) err_fd = ::open("/dev/full", O_WRONLY);
  if (sink == ErrSink::closed_pipe) ::close(err_pipe[0]);

  std::vector<std::string> args = {KELVO_TOOLS_BIN};
  args.insert(args.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGPIPE, SIG_DFL);
    int null_fd = ::open("/dev/null", O_RDONLY);
    ::dup2(null_fd, STDIN_FILENO);
    ::dup2(out_pipe[1], STDOUT_FILENO);
    ::dup2(err_fd, STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  if (err_fd != err_pipe[1]) ::close(err_fd);
  Outcome outcome;
  outcome.out = read_all(out_pipe[0]);
  ::close(out_pipe[0]);
  if (sink != ErrSink::closed_pipe) {
    (void)read_all(err_pipe[0]);
    ::close(err_pipe[0]);
  }
  int wait_status = 0;
  ::waitpid(child, &wait_status, 0);
  if (WIFEXITED(wait_status)) outcome.status = WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status)) outcome.signal = WTERMSIG(wait_status);
  return outcome;
}

class LostErrorReport : public ::testing::TestWithParam<ErrSink> {};

TEST_P(LostErrorReport, EndsWithTheFaultStatus) {
  // Option checks of two modes and a lookup that fails.
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"--example"}, {"--show", "--table=no_such_template"}, {"--has-kelvo", "--no-kelvo"}}) {
    Outcome outcome = run_kelvo(words, GetParam());
    EXPECT_EQ(outcome.signal, 0) << words[0];
    EXPECT_EQ(outcome.status, 101) << words[0];
    EXPECT_EQ(outcome.out, "") << words[0];
  }
}

TEST_P(LostErrorReport, UsageErrorKeepsItsStatus) {
  Outcome outcome = run_kelvo({"--tabel=x"}, GetParam());
  EXPECT_EQ(outcome.signal, 0);
  EXPECT_EQ(outcome.status, 2);
}

INSTANTIATE_TEST_SUITE_P(Sinks, LostErrorReport, ::testing::Values(ErrSink::full_device, ErrSink::closed_pipe),
                         [](const auto& info) { return info.param == ErrSink::full_device ? "FullDevice" : "ClosedPipe"; });

TEST(ErrorReport, WrittenReportEndsWithStatusOne) {
  Outcome outcome = run_kelvo({"--example"}, ErrSink::pipe);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, "");
}

}  // namespace
