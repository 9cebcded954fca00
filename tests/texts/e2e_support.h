// Running the built kelvo-tools for the end-to-end tests of this folder, and
// the shipped catalog's records that the expected outputs are built from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalog/records.h"
#include "tests/support/child_process.h"
#include "tests/support/program_under_test.h"

namespace texts_test {

struct Invocation {
  std::vector<std::string> args;
  std::optional<std::string> template_root;  // KELVO_TEMPLATE_ROOT; nothing: unset
  std::string cwd;                           // empty: the test's own
  std::string program = testing_support::kelvo_tools_program();
  bool force_color = false;           // CLICOLOR_FORCE=1 instead of NO_COLOR=1
  std::vector<std::string> launcher;  // words that start the program, before its path
};

testing_support::ProgramResult run_kelvo(const Invocation& invocation);

// A template of the shipped catalog, read from the manifest the program embeds.
const catalog::Template& shipped_template(const std::string& name);

// The embedded text of a template path, as the program would fall back to it.
std::string embedded_sql(const std::string& path);
std::string embedded_kelvo(const std::string& path);

// The description block that the sample-data extract prints before the section.
std::string description_block(const catalog::Template& tmpl, bool bold);

}  // namespace texts_test
