// A template text that is slow to come (a file on a slow disk, a pipe): what
// was printed before it is loaded must already have reached the reader. The
// slow text is a FIFO below KELVO_TEMPLATE_ROOT, which the test feeds only
// after the output before it has arrived on the program's standard output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "catalog/manifest_reader.h"
#include "tests/faults/faults_support.h"

namespace {

using faults_test::Outcome;
using faults_test::Request;
using faults_test::TempTree;
using namespace std::chrono_literals;

// Long enough for a sanitizer build on a busy machine to start and print.
constexpr auto kPatience = 10s;

const catalog::Template& shipped(const std::string& name) {
  static const catalog::Catalog catalog = catalog::read_catalog().value();
  for (const catalog::Template& t : catalog.templates)
    if (t.name == name) return t;
  throw std::runtime_error("no template " + name);
}

// Opens the FIFO for writing once the program has opened it for reading (a
// writer that comes first is refused), writes the text and closes it.
bool feed_fifo(const std::string& path, const std::string& text) {
  auto deadline = std::chrono::steady_clock::now() + kPatience;
  int fd;
  while ((fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0) {
    if (errno != ENXIO || std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  bool whole = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return whole;
}

struct SlowTextCase {
  std::string name;
  std::vector<std::string> args;
  std::vector<std::pair<std::string, std::string>> texts;  // template paths below the root, with their texts
  std::string slow_path;                                   // the one that is a FIFO
  std::string slow_text;
  std::string first_after;  // where the output that needs the slow text begins
};

void PrintTo(const SlowTextCase& c, std::ostream* out) { *out << c.name; }

std::vector<SlowTextCase> cases() {
  const catalog::Template& quotation = shipped("quotation");
  const std::string& header = quotation.kelvo_files.at(0);
  const std::string& item = quotation.kelvo_files.at(1);
  const std::string header_text = "module.exports = 'header';\n";
  const std::string item_text = "module.exports = 'item';\n";
  return {
      // Banner and text of the first file, and the second file's banner.
      {"ShowSecondKelvoFile", {"--table=quotation", "--show"}, {{header, header_text}}, item, item_text, item_text},
      // The first file's banner.
      {"ShowFirstKelvoFile", {"--table=quotation", "--show"}, {{item, item_text}}, header, header_text, header_text},
      // The description block.
      {"ExampleSection",
       {"--table=quotation", "--show", "--example"},
       {},
       quotation.file,
       "CREATE TABLE q ();\n-- CONTOH DATA\n-- one row\n-- END OF EXAMPLE DATA\n",
       "CONTOH DATA:\n"},
  };
}

class SlowText : public ::testing::TestWithParam<SlowTextCase> {
 protected:
  Request request() const {
    Request r;
    r.args = {KELVO_TOOLS_BIN};
    r.args.insert(r.args.end(), GetParam().args.begin(), GetParam().args.end());
    r.env["KELVO_TEMPLATE_ROOT"] = dir_.path();
    r.cwd = dir_.path();
    return r;
  }

  TempTree dir_;
};

TEST_P(SlowText, EarlierPiecesArriveBeforeItIsRead) {
  const SlowTextCase& c = GetParam();
  for (const auto& [path, text] : c.texts) dir_.write(path, text);

  // The whole output, with the slow text as an ordinary file.
  std::string slow = dir_.write(c.slow_path, c.slow_text);
  Outcome reference = faults_test::run(request());
  ASSERT_EQ(reference.status, 0) << reference.err;
  std::size_t after = reference.out.find(c.first_after);
  ASSERT_NE(after, std::string::npos) << reference.out;
  const std::string before = reference.out.substr(0, after);
  ASSERT_FALSE(before.empty());

  std::filesystem::remove(slow);
  ASSERT_EQ(::mkfifo(slow.c_str(), 0600), 0);
  faults_test::Started program(request());
  EXPECT_EQ(program.read_out(before.size(), kPatience), before) << "output held back while a text was loading";
  EXPECT_TRUE(feed_fifo(slow, c.slow_text));
  Outcome outcome = program.finish();
  EXPECT_EQ(outcome.out, reference.out);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlowText, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
