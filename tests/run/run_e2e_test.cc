// The option checks of run: each bad combination prints exactly one error line
// on standard error, nothing on standard output, and ends with status 1.
#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/support/child_process.h"
#include "tests/support/program_under_test.h"

namespace {

using testing_support::run_program;

// One bad command line: the words after the program path, and the text expected after "Error: ".
struct CheckCase {
  std::vector<std::string> args;
  std::string message;
};

class OptionChecks : public ::testing::TestWithParam<CheckCase> {};

// With a default ProgramRun, standard input is an already-ended pipe and both outputs are captured
// pipes, so no terminal is involved.
TEST_P(OptionChecks, ReportOneLineAndStatusOne) {
  const CheckCase& c = GetParam();
  std::vector<std::string> args = {testing_support::kelvo_tools_program()};
  args.insert(args.end(), c.args.begin(), c.args.end());
  testing_support::ProgramRun request;
  request.args = args;
  auto result = run_program(request);
  EXPECT_EQ(result.out, "");
  // Exact comparison, so an extra line, a missing newline or another prefix all fail.
  EXPECT_EQ(result.err, "Error: " + c.message + "\n");
  EXPECT_EQ(result.status, 1);
}

// Cases sharing a message show the order of the checks: "--generate --table=sales*" reports the
// missing --path, and the wildcard error appears only once --path is given. Names come from the
// words: {"--show", "--example"} gives the text "--show --example ", which case_name turns into
// "1_show_example".
INSTANTIATE_TEST_SUITE_P(
    Run, OptionChecks,
    ::testing::Values(
        CheckCase{{"--show"}, "--show membutuhkan --table=<nama_tabel_spesifik>"},
        CheckCase{{"--show", "--example"}, "--show membutuhkan --table=<nama_tabel_spesifik>"},
        CheckCase{{"--show", "--table=sales*"},
                  "--show tidak mendukung wildcard. Gunakan nama tabel spesifik (e.g. --table=sales_order)"},
        CheckCase{{"--show", "--example", "--table=sales?"},
                  "--show tidak mendukung wildcard. Gunakan nama tabel spesifik (e.g. --table=sales_order)"},
        CheckCase{{"--example", "--generate", "--table=x", "--path=y"},
                  "--example hanya valid bersama --show. Contoh: kelvo-tools --table=<nama> --show --example"},
        CheckCase{{"--generate"}, "--generate membutuhkan --table=<nama_tabel_spesifik>"},
        CheckCase{{"--generate", "--table=x"}, "--generate membutuhkan --path=<directory_atau_file>"},
        CheckCase{{"--generate", "--table=sales*"}, "--generate membutuhkan --path=<directory_atau_file>"},
        CheckCase{{"--generate", "--table=sales*", "--path=out"},
                  "--generate tidak mendukung wildcard. Gunakan nama tabel spesifik (e.g. --table=sales_order)"},
        CheckCase{{"--has-kelvo", "--no-kelvo"}, "--has-kelvo dan --no-kelvo tidak boleh dipakai bersamaan"},
        CheckCase{{"--has-kelvo", "--no-kelvo", "--force", "--path=x", "--lang=sql"},
                  "--has-kelvo dan --no-kelvo tidak boleh dipakai bersamaan"}),
    kelvo::test::by_text([](const CheckCase& c) { return kelvo::test::command_text(c.args); }));

}  // namespace
