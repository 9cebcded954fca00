// Runs a piece of code with standard output captured into a string.
#pragma once

#include <string>

#include "platform/output.h"

namespace output_test {

template <typename Fn>
std::string captured(Fn&& fn) {
  std::string out;
  platform::capture_stdout_for_tests(&out);
  fn();
  platform::capture_stdout_for_tests(nullptr);
  return out;
}

}  // namespace output_test
