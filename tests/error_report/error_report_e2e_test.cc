// An error report that cannot be written must not end the program as if it
// had been: status 1 says "the error is on standard error", so a lost report
// ends with the fault status 101 instead. Usage errors keep their status 2
// whatever becomes of their report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace {

using testing_support::ProgramResult;
using testing_support::Sink;

// Runs kelvo-tools with standard output to a pipe the test reads and standard
// error to `sink`; SIGPIPE has its default action, as under a shell.
ProgramResult run_kelvo(const std::vector<std::string>& words, Sink sink) {
  testing_support::ProgramRun request;
  request.args = {KELVO_TOOLS_BIN};
  request.args.insert(request.args.end(), words.begin(), words.end());
  request.in = testing_support::Source::null_device;
  request.err = sink;
  return testing_support::run_program(request);
}

class LostErrorReport : public ::testing::TestWithParam<Sink> {};

TEST_P(LostErrorReport, EndsWithTheFaultStatus) {
  // Option checks of two modes and a lookup that fails.
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"--example"}, {"--show", "--table=no_such_template"}, {"--has-kelvo", "--no-kelvo"}}) {
    ProgramResult outcome = run_kelvo(words, GetParam());
    EXPECT_EQ(outcome.signal, 0) << words[0];
    EXPECT_EQ(outcome.status, 101) << words[0];
    EXPECT_EQ(outcome.out, "") << words[0];
  }
}

TEST_P(LostErrorReport, UsageErrorKeepsItsStatus) {
  ProgramResult outcome = run_kelvo({"--tabel=x"}, GetParam());
  EXPECT_EQ(outcome.signal, 0);
  EXPECT_EQ(outcome.status, 2);
}

INSTANTIATE_TEST_SUITE_P(Sinks, LostErrorReport, ::testing::Values(Sink::full_device, Sink::closed_pipe),
                         [](const auto& info) {
                           return info.param == Sink::full_device ? "FullDevice" : "ClosedPipe";
                         });

TEST(ErrorReport, WrittenReportEndsWithStatusOne) {
  ProgramResult outcome = run_kelvo({"--example"}, Sink::captured);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, "");
}

}  // namespace
