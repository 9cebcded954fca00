// The domain list written to a real pseudo-terminal 60 columns wide: the table
// shrinks to fit, wrapping its widest columns, and loses no content.
#include <gtest/gtest.h>

#include <sstream>

#include "shipped_catalog_data.h"
#include "tests/support/child_process.h"
#include "tests/support/program_under_test.h"
#include "unicode/text.h"

namespace {

using Texts = std::vector<std::string>;

// Runs the program with all three standard streams on a new pseudo-terminal
// of the given width.
testing_support::ProgramResult run_in_terminal(const Texts& args, unsigned short columns) {
  testing_support::ProgramRun request;
  request.args = {testing_support::kelvo_tools_program()};
  request.args.insert(request.args.end(), args.begin(), args.end());
  for (const char* name : {"CLICOLOR_FORCE", "NO_COLOR", "CLICOLOR", "KELVO_TEMPLATE_ROOT"})
    request.env[name] = std::nullopt;
  request.in = testing_support::Source::terminal;
  request.out = request.err = testing_support::Sink::terminal;
  request.terminal_columns = columns;
  return testing_support::run_program(request);
}

// Under Wine a pseudo-terminal is not handed to the program as it is: Wine's
// console sits in between and adds its own escape sequences and CR LF.
constexpr char kWineConsole[] =
    "under Wine the terminal is Wine's console, which rewrites the bytes; tests/windows covers the console";

Texts lines_of(const std::string& text) {
  Texts lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string without_blanks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out.push_back(c);
  return out;
}

// Each row of a table as its cells, each cell as its lines without padding.
std::vector<std::vector<Texts>> table_cells(const Texts& lines) {
  const std::string border = "│", separator = "┆";
  std::vector<std::vector<Texts>> rows;
  bool in_row = false;
  for (const std::string& line : lines) {
    if (line.rfind(border, 0) != 0) {
      in_row = false;
      continue;
    }
    std::string inner = line.substr(border.size(), line.size() - 2 * border.size());
    Texts cells;
    for (std::size_t start = 0;;) {
      std::size_t sep = inner.find(separator, start);
      std::string cell = inner.substr(start, sep == std::string::npos ? inner.npos : sep - start);
      cells.push_back(cell.substr(1, cell.find_last_not_of(' ')));
      if (sep == std::string::npos) break;
      start = sep + separator.size();
    }
    if (!in_row) rows.emplace_back(cells.size());
    in_row = true;
    EXPECT_EQ(cells.size(), rows.back().size()) << line;
    for (std::size_t c = 0; c < cells.size() && c < rows.back().size(); ++c) rows.back()[c].push_back(cells[c]);
  }
  return rows;
}

// A cell's lines joined, blanks dropped: its content whatever the wrapping.
std::string whole_cell(const Texts& cell_lines) {
  std::string text;
  for (const std::string& line : cell_lines) text += without_blanks(line);
  return text;
}

// Rows of the table as whole cells.
std::vector<Texts> table_rows(const Texts& lines) {
  std::vector<Texts> rows;
  for (const std::vector<Texts>& row : table_cells(lines)) {
    Texts cells;
    for (const Texts& cell : row) cells.push_back(whole_cell(cell));
    rows.push_back(std::move(cells));
  }
  return rows;
}

TEST(Terminal, DomainTableFitsSixtyColumnsAndKeepsEveryWord) {
  if (testing_support::windows_under_test()) GTEST_SKIP() << kWineConsole;
  testing_support::ProgramResult run = run_in_terminal({"--list-domains"}, 60);
  ASSERT_EQ(run.status, 0) << run.out;
  Texts lines = lines_of(run.out);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_EQ(lines.back(), "Total: 30 domain");
  for (const std::string& line : lines) EXPECT_LE(unicode::display_width(line), 60u) << line;

  std::vector<Texts> rows = table_rows(Texts(lines.begin(), lines.end() - 2));
  ASSERT_EQ(rows.size(), 31u);
  EXPECT_EQ(rows[0], (Texts{"Code", "Name", "Group"}));
  const auto& domains = output_test::shipped_domains();
  for (std::size_t i = 0; i < domains.size(); ++i) {
    EXPECT_EQ(rows[i + 1], (Texts{without_blanks(domains[i].code), without_blanks(domains[i].name),
                                  without_blanks(domains[i].group)}));
  }
  // It did have to wrap: more lines than one per row.
  EXPECT_GT(lines.size(), 3u + 30 + 29 + 1 + 2);
}

Texts words_of(const Texts& cell_lines) {
  Texts words;
  for (const std::string& line : cell_lines) {
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
  }
  return words;
}

struct TerminalCase {
  std::string label;
  Texts args;
  unsigned short columns;
  std::vector<std::size_t> whole;  // columns whose words the console leaves room for
};

void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.label; }

class TerminalWidths : public ::testing::TestWithParam<TerminalCase> {};

// The table fits the console and keeps its content; in the columns named, no
// word is cut: the columns with more content gave up the width they needed.
TEST_P(TerminalWidths, FitAndCutOnlyWhereTheConsoleLeavesNoRoom) {
  if (testing_support::windows_under_test()) GTEST_SKIP() << kWineConsole;
  const TerminalCase& c = GetParam();
  testing_support::ProgramResult run = run_in_terminal(c.args, c.columns);
  ASSERT_EQ(run.status, 0) << run.out;
  Texts lines = lines_of(run.out);
  for (const std::string& line : lines) EXPECT_LE(unicode::display_width(line), c.columns) << line;

  testing_support::ProgramRun request;
  request.args = {testing_support::kelvo_tools_program()};
  request.args.insert(request.args.end(), c.args.begin(), c.args.end());
  std::vector<std::vector<Texts>> expected = table_cells(lines_of(testing_support::run_program(request).out));
  std::vector<std::vector<Texts>> got = table_cells(lines);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t r = 0; r < got.size(); ++r) {
    ASSERT_EQ(got[r].size(), expected[r].size());
    for (std::size_t col = 0; col < got[r].size(); ++col)
      EXPECT_EQ(whole_cell(got[r][col]), whole_cell(expected[r][col])) << "row " << r << ", column " << col;
    for (std::size_t col : c.whole)
      EXPECT_EQ(words_of(got[r][col]), words_of(expected[r][col])) << "row " << r << ", column " << col;
  }
}

INSTANTIATE_TEST_SUITE_P(Consoles, TerminalWidths,
                         ::testing::Values(
                             // Name, the widest, is the one cut.
                             TerminalCase{"domains_60", {"--list-domains"}, 60, {0, 2}},
                             TerminalCase{"domains_66", {"--list-domains"}, 66, {0, 1, 2}},
                             TerminalCase{"domains_80", {"--list-domains"}, 80, {0, 1, 2}},
                             TerminalCase{"domains_100", {"--list-domains"}, 100, {0, 1, 2}},
                             TerminalCase{"sections_60", {"--list-sections"}, 60, {0, 1, 2}},
                             TerminalCase{"sections_80", {"--list-sections"}, 80, {0, 1, 2}},
                             // Six columns: too narrow for the longest word of each, even at 120.
                             TerminalCase{"listing_60", {}, 60, {}}, TerminalCase{"listing_80", {}, 80, {}},
                             TerminalCase{"listing_100", {}, 100, {0, 1, 2}},
                             TerminalCase{"listing_120", {}, 120, {0, 1, 2, 3, 4}}),
                         [](const auto& info) { return info.param.label; });

TEST(Terminal, SameListRedirectedIsEightyEightColumns) {
  testing_support::ProgramRun request;
  request.args = {testing_support::kelvo_tools_program(), "--list-domains"};
  auto result = testing_support::run_program(request);
  ASSERT_EQ(result.status, 0);
  Texts lines = lines_of(result.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(unicode::display_width(lines[0]), 88u);
  EXPECT_EQ(lines.size(), 3u + 30 + 29 + 1 + 2);
}

TEST(Terminal, WideTerminalLeavesTheTableAsItIs) {
  if (testing_support::windows_under_test()) GTEST_SKIP() << kWineConsole;
  testing_support::ProgramResult run = run_in_terminal({"--list-categories"}, 200);
  ASSERT_EQ(run.status, 0);
  testing_support::ProgramRun request;
  request.args = {testing_support::kelvo_tools_program(), "--list-categories"};
  EXPECT_EQ(run.out, testing_support::run_program(request).out);
}

}  // namespace
