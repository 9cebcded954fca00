/*
 * Passes every request through plain before starting the program, so each fault test runs with
 * colour turned off and the null device as standard input, whatever the test's own terminal and
 * variables are. run waits for the program to end, and Started leaves it running.
 */
#include "tests/faults/faults_support.h"

namespace faults_test {
namespace {

Request plain(Request request) {
  // The request's own values win over these.
  request.env.try_emplace("CLICOLOR_FORCE", std::nullopt);
  request.env.try_emplace("CLICOLOR", std::nullopt);
  request.env.try_emplace("NO_COLOR", "1");
  request.in = testing_support::Source::null_device;
  return request;
}

}  // namespace

Outcome run(const Request& request) { return testing_support::run_program(plain(request)); }

Started::Started(const Request& request) : testing_support::Started(plain(request)) {}

std::string stdout_fault_line(Sink sink) {
  std::string reason =
      sink == Sink::closed_pipe ? "Broken pipe (os error 32)" : "No space left on device (os error 28)";
  return "kelvo-tools: failed printing to stdout: " + reason + "\n";
}

}  // namespace faults_test
