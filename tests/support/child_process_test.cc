// The child-process harness: where each stream goes, what the child is given,
// and output read while the child still runs.
#include "tests/support/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>

#include "tests/support/temp_tree.h"

namespace {

using testing_support::ProgramResult;
using testing_support::ProgramRun;
using testing_support::Sink;
using testing_support::Source;

// args[0] is a full path because execve searches no PATH.
ProgramRun shell(const std::string& script) {
  ProgramRun run;
  run.args = {"/bin/sh", "-c", script};
  return run;
}

struct StreamCase {
  std::string name;
  Source in;
  Sink out;
  Sink err;
  std::string script;
  ProgramResult expected;
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class Streams : public ::testing::TestWithParam<StreamCase> {};

// Width 60, so a terminal case can expect stty to print "50 60".
TEST_P(Streams, GoWhereTheRunSays) {
  const StreamCase& c = GetParam();
  ProgramRun run = shell(c.script);
  run.in = c.in;
  run.out = c.out;
  run.err = c.err;
  run.terminal_columns = 60;
  ProgramResult got = testing_support::run_program(run);
  EXPECT_EQ(got.out, c.expected.out);
  EXPECT_EQ(got.err, c.expected.err);
  EXPECT_EQ(got.status, c.expected.status);
  EXPECT_EQ(got.signal, c.expected.signal);
}

// Cases ended by a signal pass status -1 and the signal.
ProgramResult result(std::string out, std::string err, int status, int signal = 0) {
  return ProgramResult{std::move(out), std::move(err), status, signal};
}

// In the closed-pipe cases "before" arrives and then the shell dies of SIGPIPE at the next printf,
// so "after" never comes. On /dev/full printf fails, so the branch after || runs. In
// all_on_terminal standard output is on the terminal, so everything, error included, lands in out,
// with "\n" unchanged; in only_stderr_on_terminal the terminal text lands in err.
INSTANTIATE_TEST_SUITE_P(
    Cases, Streams,
    ::testing::Values(StreamCase{"both_captured", Source::data, Sink::captured, Sink::captured,
                                 "printf out; printf err >&2; exit 3", result("out", "err", 3)},
                      StreamCase{"stdin_null_device", Source::null_device, Sink::captured, Sink::captured,
                                 "readlink /proc/self/fd/0", result("/dev/null\n", "", 0)},
                      // The child gets the default action for SIGPIPE whatever the test has.
                      StreamCase{"stdout_closed_pipe", Source::data, Sink::closed_pipe, Sink::captured,
                                 "printf before >&2; printf out; printf after >&2", result("", "before", -1, SIGPIPE)},
                      StreamCase{"stderr_closed_pipe", Source::data, Sink::captured, Sink::closed_pipe,
                                 "printf before; printf err >&2; printf after", result("before", "", -1, SIGPIPE)},
                      StreamCase{"stdout_full_device", Source::data, Sink::full_device, Sink::captured,
                                 "printf out 2>/dev/null || printf refused >&2", result("", "refused", 0)},
                      StreamCase{"stderr_full_device", Source::data, Sink::captured, Sink::full_device,
                                 "printf err >&2 2>/dev/full || printf refused; readlink /proc/self/fd/2",
                                 result("refused/dev/full\n", "", 0)},
                      // Both streams read from the one terminal: its size, and "\n" left as it is.
                      StreamCase{"all_on_terminal", Source::terminal, Sink::terminal, Sink::terminal,
                                 "stty size; test -t 0 && test -t 1 && test -t 2 && printf 'a\\nb\\n'; printf e >&2",
                                 result("50 60\na\nb\ne", "", 0)},
                      StreamCase{"only_stderr_on_terminal", Source::data, Sink::captured, Sink::terminal,
                                 "test -t 1 || printf piped; test -t 2 && stty size <&2 >&2",
                                 result("piped", "50 60\n", 0)}),
    [](const auto& info) { return info.param.name; });

// One mebibyte is more than a pipe buffer holds: cat blocks writing output unless the harness
// reads while it is still writing input, so this only ends if pump interleaves the two.
TEST(Stdin, DataLargerThanAPipeComesThroughWhileOutputIsRead) {
  std::string data;
  while (data.size() < (1u << 20)) data += "a line of input, echoed back " + std::to_string(data.size()) + "\n";
  ProgramRun run = shell("cat; cat /dev/null >&2");
  run.stdin_data = data;
  ProgramResult got = testing_support::run_program(run);
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.out.size(), data.size());
  // EXPECT_TRUE on == keeps a failure from printing both megabyte strings.
  EXPECT_TRUE(got.out == data);
}

// Empty stdin_data closes the write end at once, so cat ends immediately and fd 0 is still a pipe;
// cut keeps the "pipe:" prefix of readlink's answer.
TEST(Stdin, NoDataIsAnEndedPipe) {
  ProgramResult got = testing_support::run_program(shell("cat; readlink /proc/self/fd/0 | cut -c1-5"));
  EXPECT_EQ(got.out, "pipe:\n");
  EXPECT_EQ(got.status, 0);
}

struct EnvCase {
  std::string name;
  bool clear_env;
  std::map<std::string, std::optional<std::string>> env;
  std::string out;
};

void PrintTo(const EnvCase& c, std::ostream* os) { *os << c.name; }

class Environment : public ::testing::TestWithParam<EnvCase> {};

// Cleared, the whole output is compared; otherwise the added variable must appear and PATH must be
// gone both at the start and after any newline.
TEST_P(Environment, IsTheTestsWithTheChangesOrOnlyTheChanges) {
  const EnvCase& c = GetParam();
  ProgramRun run;
  run.args = {"/usr/bin/env"};
  run.clear_env = c.clear_env;
  run.env = c.env;
  std::string out = testing_support::run_program(run).out;
  if (c.clear_env) {
    EXPECT_EQ(out, c.out);
  } else {
    EXPECT_NE(out.find(c.out), std::string::npos) << out;
    EXPECT_EQ(out.find("\nPATH="), std::string::npos) << out;
    EXPECT_NE(out.rfind("PATH=", 0), 0u) << out;
  }
}

// "A=" comes before "B=2" although given after it, because the environment is built sorted, and
// removing the absent C adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Environment,
    ::testing::Values(EnvCase{"cleared", true, {{"B", "2"}, {"A", ""}, {"C", std::nullopt}}, "A=\nB=2\n"},
                      // PATH is in every test's environment.
                      EnvCase{"changed", false, {{"PATH", std::nullopt}, {"KELVO_X", "v w"}}, "KELVO_X=v w\n"}),
    [](const auto& info) { return info.param.name; });

// The launcher sets A=1 and then runs sh, so $A prints 1; $0 is "word", the first word after the
// script, and pwd shows the cwd was applied.
TEST(Start, LauncherWordsComeFirstInTheGivenDirectory) {
  testing_support::TempTree tree;
  ProgramRun run;
  run.launcher = {"/usr/bin/env", "A=1"};
  run.args = {"/bin/sh", "-c", "pwd; echo \"$A $0\"", "word"};
  run.cwd = tree.path();
  ProgramResult got = testing_support::run_program(run);
  EXPECT_EQ(got.out, tree.root() + "\n1 word\n");
  EXPECT_EQ(got.status, 0);
}

// 127 comes from execve failing on a missing program, 126 from chdir failing in the child.
TEST(Start, FailuresBeforeTheProgramRunsHaveStatusesOfTheirOwn) {
  testing_support::TempTree tree;
  ProgramRun run;
  run.args = {tree.path("no-such-program")};
  EXPECT_EQ(testing_support::run_program(run).status, 127);
  run.args = {"/bin/true"};
  run.cwd = tree.path("no-such-directory");
  EXPECT_EQ(testing_support::run_program(run).status, 126);
}

// cat blocks on the fifo until the test opens it for writing, so read_out must return "first"
// while the program is still running.
TEST(Started, OutputIsReadWhileTheProgramWaits) {
  testing_support::TempTree tree;
  std::string fifo = tree.path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ProgramRun run = shell("printf first; cat \"$0\"; printf last >&2");
  run.args.push_back(fifo);
  testing_support::Started program(run);
  EXPECT_EQ(program.read_out(5, std::chrono::seconds(20)), "first");
  std::ofstream(fifo) << "second";
  ProgramResult got = program.finish();
  EXPECT_EQ(got.out, "firstsecond");
  EXPECT_EQ(got.err, "last");
  EXPECT_EQ(got.status, 0);
}

// sleep keeps standard output open, so only the 300 ms deadline ends read_out; the 20-second bound
// just shows it did not wait for the program.
TEST(Started, ReadingStopsAtTheTimeout) {
  testing_support::Started program(shell("printf first; exec sleep 60"));
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(program.read_out(100, std::chrono::milliseconds(300)), "first");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  // Going away kills the program instead of waiting a minute for it.
}

}  // namespace
