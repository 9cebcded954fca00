// Standard output that cannot be written: a pipe nobody reads any more, or a
// full device. Every mode that prints ends with status 101 and one line on
// standard error instead of dying of a signal or passing for a success; help
// and version end with 0 whatever becomes of their text.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/embedded_files.h"
#include "catalog/manifest_reader.h"
#include "tests/faults/faults_support.h"

namespace {

using faults_test::Outcome;
using faults_test::Request;
using faults_test::Sink;

// Runs kelvo-tools with args after the program name and standard output sent to sink. The request
// then goes through faults_test::run, which adds plain output and the null device as standard
// input.
Outcome kelvo(std::vector<std::string> args, Sink sink, const std::string& cwd = "") {
  Request request;
  request.args = {KELVO_TOOLS_BIN};
  request.args.insert(request.args.end(), args.begin(), args.end());
  request.out = sink;
  request.cwd = cwd;
  // The embedded texts: nothing on disk may stand in for them.
  request.env["KELVO_TEMPLATE_ROOT"] = std::nullopt;
  return faults_test::run(request);
}

// Reads the built-in catalog once, on the first call, and finds a template by its name. value()
// throws if no catalog was read, and an unknown name throws runtime_error, so either fails the
// test.
const catalog::Template& shipped(const std::string& name) {
  static const catalog::Catalog catalog = catalog::read_catalog().value();
  for (const catalog::Template& t : catalog.templates)
    if (t.name == name) return t;
  throw std::runtime_error("no template " + name);
}

// name labels the test instance. args are the words that follow the program name.
struct PrintingMode {
  std::string name;
  std::vector<std::string> args;
};

void PrintTo(const PrintingMode& mode, std::ostream* out) { *out << mode.name; }

// The two outputs that cannot be written: a pipe whose reader has gone, and a full device.
const Sink kSinks[] = {Sink::closed_pipe, Sink::full_device};

std::string sink_name(Sink sink) { return sink == Sink::closed_pipe ? "ClosedPipe" : "FullDevice"; }

class PrintingModes : public ::testing::TestWithParam<std::tuple<PrintingMode, Sink>> {};

// If a mode printed nothing, no write could ever fail, and the status 101 check would prove
// nothing. The captured run rules this out first. The same words with a failing sink must then end
// by status, not by signal, with exactly the one fault line on standard error.
TEST_P(PrintingModes, EndWithStatus101AndOneLine) {
  const auto& [mode, sink] = GetParam();
  // The mode really prints something when it can.
  Outcome reference = kelvo(mode.args, Sink::captured);
  ASSERT_EQ(reference.status, 0) << reference.err;
  ASSERT_FALSE(reference.out.empty());

  Outcome outcome = kelvo(mode.args, sink);
  EXPECT_EQ(outcome.signal, 0);
  EXPECT_EQ(outcome.status, 101);
  EXPECT_EQ(outcome.err, faults_test::stdout_fault_line(sink));
}

// Combine crosses each of the 18 modes with both sinks, giving 36 instances named like
// "DomainsJsonClosedPipe". ListingWithoutMatch is included because its reference run must also
// print something, even when no template matches.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, PrintingModes,
    ::testing::Combine(::testing::Values(PrintingMode{"DomainsTable", {"--list-domains"}},
                                         PrintingMode{"DomainsPlain", {"--list-domains", "--format=plain"}},
                                         PrintingMode{"DomainsJson", {"--list-domains", "--format=json"}},
                                         PrintingMode{"CategoriesTable", {"--list-categories"}},
                                         PrintingMode{"CategoriesPlain", {"--list-categories", "--format=plain"}},
                                         PrintingMode{"CategoriesJson", {"--list-categories", "--format=json"}},
                                         PrintingMode{"SectionsTable", {"--list-sections"}},
                                         PrintingMode{"SectionsPlain", {"--list-sections", "--format=plain"}},
                                         PrintingMode{"SectionsJson", {"--list-sections", "--format=json"}},
                                         PrintingMode{"StatsTable", {"--stats"}},
                                         PrintingMode{"StatsJson", {"--stats", "--format=json"}},
                                         PrintingMode{"ListingTable", {}},
                                         PrintingMode{"ListingPlain", {"--format=plain"}},
                                         PrintingMode{"ListingJson", {"--format=json"}},
                                         PrintingMode{"ListingWithoutMatch", {"--table=no_such_*"}},
                                         PrintingMode{"ShowKelvo", {"--table=quotation", "--show"}},
                                         PrintingMode{"ShowSql", {"--table=quotation", "--show", "--lang=sql"}},
                                         PrintingMode{"ShowExample", {"--table=quotation", "--show", "--example"}}),
                       ::testing::ValuesIn(kSinks)),
    [](const auto& info) { return std::get<0>(info.param).name + sink_name(std::get<1>(info.param)); });

class OutputFaults : public ::testing::TestWithParam<Sink> {};

// Help and version end with 0 and leave standard error empty even when their text cannot be
// written.
TEST_P(OutputFaults, HelpAndVersionStillEndWithZero) {
  for (const char* word : {"--help", "-h", "--version", "-V"}) {
    Outcome outcome = kelvo({word}, GetParam());
    EXPECT_EQ(outcome.signal, 0) << word;
    EXPECT_EQ(outcome.status, 0) << word;
    EXPECT_EQ(outcome.err, "") << word;
  }
}

// A usage error keeps its status 2 and its message on standard error, whichever sink takes
// standard output.
TEST_P(OutputFaults, UsageErrorIsStillReported) {
  Outcome outcome = kelvo({"--tabel=x"}, GetParam());
  EXPECT_EQ(outcome.status, 2);
  EXPECT_NE(outcome.err.find("unexpected argument '--tabel'"), std::string::npos) << outcome.err;
}

// Here nothing has been written to standard output when the lookup fails. The error is therefore
// reported with status 1 and its own message, not with the fault line.
TEST_P(OutputFaults, ErrorBeforeAnyOutputIsReportedAsItself) {
  Outcome outcome = kelvo({"--table=no_such_template", "--show"}, GetParam());
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "Error: Template 'no_such_template' tidak ditemukan\n");
}

// By contrast with the test above, the failed write comes first here. The fault status and fault
// line take the place of the later lookup error.
TEST_P(OutputFaults, ErrorAfterSomeOutputEndsWithTheFault) {
  // The description block is printed before the missing section is noticed.
  Outcome outcome = kelvo({"--table=simple", "--show", "--example"}, GetParam());
  EXPECT_EQ(outcome.status, 101);
  EXPECT_EQ(outcome.err, faults_test::stdout_fault_line(GetParam()));
}

// The files are written under the temporary directory before the report is printed. Each of the
// template's two files must equal its embedded text even though the report fails. A target keeps
// only the last part of its source path, so a source "a/b/x.js" lands at "out/x.js".
TEST_P(OutputFaults, GenerateWritesEveryFileBeforeItsReportFails) {
  faults_test::TempTree dir;
  Outcome outcome = kelvo({"--generate", "--table=quotation", "--path=out"}, GetParam(), dir.path());
  EXPECT_EQ(outcome.status, 101);
  EXPECT_EQ(outcome.err, faults_test::stdout_fault_line(GetParam()));
  const catalog::Template& quotation = shipped("quotation");
  ASSERT_EQ(quotation.kelvo_files.size(), 2u);
  for (const std::string& source : quotation.kelvo_files) {
    std::string target = dir.path("out/" + std::filesystem::path(source).filename().string());
    EXPECT_EQ(faults_test::read_file(target), std::string(catalog::find_embedded_kelvo(source).value())) << target;
  }
}

TEST_P(OutputFaults, OutputLargerThanTheBufferFailsOnce) {
  // An override text well past the output buffer, so the fault comes in the
  // middle of the output, not at its end.
  faults_test::TempTree dir;
  std::string big;
  while (big.size() < 300000) big += "module.exports = 'a line of a large override text';\n";
  // The override goes to the first file's own relative path inside dir. KELVO_TEMPLATE_ROOT then
  // points the program at dir.
  dir.write(shipped("country").kelvo_files.at(0), big);
  Request request;
  request.args = {KELVO_TOOLS_BIN, "--table=country", "--show"};
  request.env["KELVO_TEMPLATE_ROOT"] = dir.path();
  Outcome shown = faults_test::run(request);
  // This run uses the request's default standard output. It proves the override is shown whole,
  // followed by one newline, before the failing run.
  ASSERT_EQ(shown.out, big + "\n");

  request.out = GetParam();
  Outcome outcome = faults_test::run(request);
  EXPECT_EQ(outcome.signal, 0);
  EXPECT_EQ(outcome.status, 101);
  // The comparison is exact, so the many writes past the failure must still produce only one fault
  // line.
  EXPECT_EQ(outcome.err, faults_test::stdout_fault_line(GetParam()));
}

// Names the instances "ClosedPipe" and "FullDevice".
INSTANTIATE_TEST_SUITE_P(BothSinks, OutputFaults, ::testing::ValuesIn(kSinks),
                         [](const auto& info) { return sink_name(info.param); });

}  // namespace
