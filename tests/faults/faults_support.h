// Running the built kelvo-tools with a standard output that cannot be written.
#pragma once

#include <string>

#include "tests/support/child_process.h"
#include "tests/support/temp_tree.h"

namespace faults_test {

using Outcome = testing_support::ProgramResult;
using Request = testing_support::ProgramRun;
using Sink = testing_support::Sink;
using testing_support::read_file;
using testing_support::TempTree;

// Starts the program with plain output whatever the test's own terminal and
// variables are, with the null device as standard input, and waits for it.
Outcome run(const Request& request);

// The same program left running while the test reads its standard output as
// it comes; standard output must be `captured`.
class Started : public testing_support::Started {
 public:
  explicit Started(const Request& request);
};

// The one line the program writes when standard output fails.
std::string stdout_fault_line(Sink sink);

}  // namespace faults_test
