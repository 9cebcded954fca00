// What only the Windows build meets: command lines handed over exactly as
// written (through launch_raw.exe, since Wine would quote every argument),
// variables holding unpaired surrogates, the pipes of msys and cygwin
// terminals, and a real console. Everything runs under Wine.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/temp_tree.h"
#include "unicode/text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramResult;
using testing_support::ProgramRun;

// These are Unix paths without a suffix. ".exe" is added wherever a Windows path is handed to the
// launcher.
const std::string kProgramDir = KELVO_WINDOWS_PROGRAM_DIR;
const std::string kKelvoTools = kProgramDir + "/kelvo-tools";
const std::string kLauncher = kProgramDir + "/launch_raw";

// Every run removes these from the environment, so colour and the template root come only from
// what a test sets itself.
const char* const kQuietVariables[] = {"NO_COLOR", "CLICOLOR_FORCE", "CLICOLOR", "TERM",
                                       "COLORTERM", "CI", "KELVO_TEMPLATE_ROOT"};

// Wine shows the root of the Unix file system as drive Z:.
std::string windows_path(const std::string& unix_path) {
  // For example, /tmp/a/b becomes Z:\tmp\a\b.
  std::string path = "Z:" + unix_path;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

// Each UTF-16 unit becomes four lowercase hex digits, high nibble first, which is the form
// launch_raw decodes. For example, u"k\xD800" gives "006bd800", so an unpaired surrogate crosses
// over unchanged. Empty text gives an empty string.
std::string hex_units(std::u16string_view text) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (char16_t unit : text)
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(digits[(unit >> shift) & 0xF]);
  return out;
}

// Each byte becomes one unit, so only ASCII text keeps its meaning.
std::u16string ascii16(std::string_view text) { return std::u16string(text.begin(), text.end()); }

// variables are set by the launcher inside Windows and may hold any UTF-16 units. env is the Unix
// environment Wine starts with, where nullopt removes a variable.
struct Launch {
  std::u16string command_line;
  std::vector<std::pair<std::string, std::u16string>> variables;  // set inside Windows
  std::map<std::string, std::optional<std::string>> env;         // set before Wine starts
  bool pty_pipe = false;
  std::string cwd;
};

// Starts kelvo-tools.exe with exactly `launch.command_line`.
ProgramResult launch(const Launch& launch) {
  ProgramRun run;
  run.args = {kLauncher};
  // The options come first, because the launcher takes its last two arguments as the program and
  // the command line.
  if (launch.pty_pipe) run.args.push_back("--pty-pipe");
  for (const auto& [name, value] : launch.variables) {
    run.args.insert(run.args.end(), {"--set", name, hex_units(value)});
  }
  run.args.push_back(windows_path(kKelvoTools + ".exe"));
  run.args.push_back(hex_units(launch.command_line));
  // The quiet variables are cleared before launch.env is applied, so a test can still set one of
  // them again.
  for (const char* name : kQuietVariables) run.env[name] = std::nullopt;
  for (const auto& [name, value] : launch.env) run.env[name] = value;
  run.cwd = launch.cwd;
  return testing_support::run_program(run);
}

ProgramResult launch(std::u16string command_line) {
  Launch request;
  request.command_line = std::move(command_line);
  return launch(request);
}

const std::string kClosing = "\nFor more information, try '--help'.\n";

// These expected texts follow the usage-error layout; the cases pair them with status 2.
std::string unexpected(const std::string& word, const std::string& program) {
  return "error: unexpected argument '" + word + "' found\n\nUsage: " + program + " [OPTIONS]\n" + kClosing;
}

std::string not_utf8(const std::string& program) {
  return "error: invalid UTF-8 was detected in one or more arguments\n\nUsage: " + program + " [OPTIONS]\n" + kClosing;
}

std::string not_found(const std::string& request) { return "Error: Template '" + request + "' tidak ditemukan\n"; }

// An unpaired surrogate shows up in messages as this replacement character.
const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// ---- The command line as Windows holds it ----

struct RawCase {
  std::string name;
  std::u16string command_line;
  std::string out;
  std::string err;
  int status;
};

// Failure messages print only the case name instead of the whole struct.
void PrintTo(const RawCase& c, std::ostream* os) { *os << c.name; }

class RawCommandLine : public ::testing::TestWithParam<RawCase> {};

TEST_P(RawCommandLine, IsSplitAndNamedTheWindowsWay) {
  ProgramResult result = launch(GetParam().command_line);
  EXPECT_EQ(result.out, GetParam().out);
  EXPECT_EQ(result.err, GetParam().err);
  EXPECT_EQ(result.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, RawCommandLine,
    ::testing::Values(
        // Quotes group blanks into one word.
        RawCase{"quoted_words_are_one_bare_word", u"kelvo-tools \"sales order\"", "",
                unexpected("sales order", "kelvo-tools"), 2},
        RawCase{"quoted_value_after_equals", u"kelvo-tools --show --table=\"sales order\"", "",
                not_found("sales order"), 1},
        RawCase{"whole_option_in_quotes", u"kelvo-tools --show \"--table=sales order\"", "", not_found("sales order"),
                1},
        RawCase{"tabs_separate_words", u"kelvo-tools\t--xyz\t", "", unexpected("--xyz", "kelvo-tools"), 2},
        // Quotes and backslashes.
        RawCase{"doubled_quote_inside_quotes", u"kelvo-tools --show --table \"a\"\"b\"", "", not_found("a\"b"), 1},
        RawCase{"odd_backslashes_escape_the_quote", u"kelvo-tools --show --table=a\\\\\\\"b", "",
                not_found("a\\\"b"), 1},
        RawCase{"backslashes_before_no_quote_stay", u"kelvo-tools --show --table=C:\\out\\\\x", "",
                not_found("C:\\out\\\\x"), 1},
        RawCase{"backslash_before_closing_quote_escapes_it", u"kelvo-tools --show --table \"C:\\out\\\"", "",
                not_found("C:\\out\""), 1},
        RawCase{"two_backslashes_before_closing_quote", u"kelvo-tools --show --table \"C:\\out\\\\\" --format=json", "",
                not_found("C:\\out\\"), 1},
        RawCase{"pair_of_quotes_is_an_empty_word", u"kelvo-tools \"\"", "", unexpected("", "kelvo-tools"), 2},
        RawCase{"quote_that_ends_the_line_makes_a_word", u"kelvo-tools \"", "", unexpected("", "kelvo-tools"), 2},
        // The program word and the name in usage lines.
        RawCase{"program_path_gives_the_exe_name", u"C:\\tools\\kelvo-tools.exe --xyz", "",
                unexpected("--xyz", "kelvo-tools.exe"), 2},
        RawCase{"version_line_keeps_the_command_name", u"C:\\tools\\kelvo-tools.exe --version",
                "kelvo-tools 1.1.6\n", "", 0},
        RawCase{"program_word_knows_no_escapes", u"\"C:\\Program Files\\kt\\\"x.exe --xyz", "",
                unexpected("--xyz", "x.exe"), 2},
        RawCase{"forward_slashes_separate_too", u"C:/tools/kt --xyz", "", unexpected("--xyz", "kt"), 2},
        RawCase{"trailing_separator_is_ignored", u"C:\\tools\\ --xyz", "", unexpected("--xyz", "tools"), 2},
        RawCase{"bare_drive_gives_the_command_name", u"C: --xyz", "", unexpected("--xyz", "kelvo-tools"), 2},
        RawCase{"parent_component_gives_the_command_name", u"C:\\tools\\.. --xyz", "",
                unexpected("--xyz", "kelvo-tools"), 2},
        RawCase{"lone_dot_gives_the_command_name", u". --xyz", "", unexpected("--xyz", "kelvo-tools"), 2},
        // Unpaired surrogates: invalid text that only UTF-16 can carry.
        RawCase{"unpaired_surrogate_in_the_program_word", u"k" u"\xD800" u".exe --xyz", "",
                unexpected("--xyz", "kelvo-tools"), 2},
        RawCase{"unpaired_surrogate_in_a_text_value", u"kt --table=" u"\xD800", "", not_utf8("kt"), 2},
        RawCase{"unpaired_surrogate_in_a_domain_piece", u"kt --domain=erp," u"\xDC00", "", not_utf8("kt"), 2},
        RawCase{"unpaired_surrogate_in_a_lang_value", u"kt --lang=s" u"\xD800", "",
                "error: invalid value 's" + kReplacement + "' for '--lang <LANG>'\n  [possible values: sql, kelvo]\n" +
                    kClosing,
                2},
        RawCase{"unpaired_surrogate_as_a_bare_word", u"kt " u"\xDC00", "", unexpected(kReplacement, "kt"), 2},
        RawCase{"surrogate_pair_is_text", u"kt --show --table=" u"\xD83D\xDE00", "", not_found("\xF0\x9F\x98\x80"),
                1}),
    [](const ::testing::TestParamInfo<RawCase>& info) { return info.param.name; });

// An empty command line has no program word at all, yet the output matches the bare program's.
TEST(EmptyCommandLine, RunsLikeTheBareProgram) {
  ProgramResult empty = launch(u"");
  ProgramResult bare = launch(u"kelvo-tools");
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.err, "");
  EXPECT_EQ(empty.out, bare.out);
  // rfind with position 0 is a starts-with test. The output begins with a table's top-left corner.
  EXPECT_EQ(empty.out.rfind("┌", 0), 0u) << empty.out.substr(0, 200);
}

// ---- Paths given on a Windows command line ----

const std::string kCountryPath = "kelvo/master-data/country.js";
// The generate report below prints this byte count.
const std::string kCountryText = "module.exports = 'country';\n";  // 28 bytes

class GeneratePath : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tree_.path().empty());
    tree_.write("root/" + kCountryPath, kCountryText);
    fs::create_directory(tree_.path("cwd"));
  }
  // The template root crosses over as a Z: path set inside Windows. The run starts in a separate,
  // initially empty directory, so cwd_is_empty proves that nothing was created.
  ProgramResult generate(std::u16string path_part) {
    Launch request;
    request.command_line = u"kelvo-tools --generate --table=country --path " + path_part;
    request.variables = {{"KELVO_TEMPLATE_ROOT", ascii16(windows_path(tree_.path("root")))}};
    request.cwd = tree_.path("cwd");
    return launch(request);
  }
  bool cwd_is_empty() const { return fs::is_empty(tree_.path("cwd")); }

  testing_support::TempTree tree_;
};

TEST_F(GeneratePath, BackslashBeforeTheClosingQuoteRunsOnToTheEnd) {
  // The value is out" --force: the flag never reaches the parser, and the quote
  // makes a name that Windows refuses.
  ProgramResult result = generate(u"\"out\\\" --force");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Error: Gagal membuat direktori out\" --force: Invalid name. (os error 123)\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(cwd_is_empty());

  // A drive path ending in a backslash before the closing quote meets the same fate.
  result = generate(u"\"C:\\out\\\"");
  EXPECT_EQ(result.err, "Error: Gagal membuat direktori C:\\out\": Invalid name. (os error 123)\n");
  EXPECT_EQ(result.status, 1);
}

TEST_F(GeneratePath, TwoBackslashesBeforeTheClosingQuoteLeaveOne) {
  // Here the two backslashes before the closing quote become one and the quote closes the word.
  // The destination is out\, and the report shows a single separator before the file name.
  ProgramResult result = generate(u"\"out\\\\\"");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, "\nGenerated 1 file dari template 'country':\n  [OK] out\\country.js (28 bytes)\n\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(testing_support::read_file(tree_.path("cwd/out/country.js")), kCountryText);
}

TEST_F(GeneratePath, DirectoryDestinationsAreJoinedWithABackslash) {
  // The given forward slash is kept, and only the join with the file name adds a backslash.
  ProgramResult result = generate(u"out/sub");
  EXPECT_EQ(result.out, "\nGenerated 1 file dari template 'country':\n  [OK] out/sub\\country.js (28 bytes)\n\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(testing_support::read_file(tree_.path("cwd/out/sub/country.js")), kCountryText);
}

// ---- Variables that no Unix environment can hand over ----

TEST(TemplateRoot, ValueWithAnUnpairedSurrogateCountsAsUnset) {
  // The same file is written under two roots: a directory whose name ends in U+FFFD, and the
  // working directory.
  testing_support::TempTree tree;
  ASSERT_FALSE(tree.path().empty());
  tree.write("env" + kReplacement + "/" + kCountryPath, "from the replaced name\n");
  tree.write("cwd/" + kCountryPath, "from cwd\n");
  Launch request;
  request.command_line = u"kelvo-tools --show --table=country";
  request.cwd = tree.path("cwd");
  const std::u16string base = ascii16(windows_path(tree.path("env")));

  // A value ending in a real U+FFFD names the first directory, and its text is shown.
  request.variables = {{"KELVO_TEMPLATE_ROOT", base + u"\xFFFD"}};
  EXPECT_EQ(launch(request).out, "from the replaced name\n\n");
  // A value ending in an unpaired surrogate is not turned into U+FFFD. The variable is treated as
  // unset and the working directory's text is found.
  request.variables = {{"KELVO_TEMPLATE_ROOT", base + u"\xD800"}};
  ProgramResult result = launch(request);
  EXPECT_EQ(result.out, "from cwd\n\n");
  EXPECT_EQ(result.status, 0);
}

// ---- The pipes of msys and cygwin terminals count as terminals ----

Launch through_pty_pipe(std::u16string command_line, std::map<std::string, std::optional<std::string>> env = {}) {
  // With pty_pipe set, the child writes into msys-style named pipes instead of the launcher's own
  // pipes.
  Launch request;
  request.command_line = std::move(command_line);
  request.pty_pipe = true;
  request.env = std::move(env);
  return request;
}

TEST(PtyPipe, UsageErrorsAreColoured) {
  ProgramResult result = launch(through_pty_pipe(u"kt --xyz"));
  // Through such a pipe stderr counts as a terminal, so the usage error carries bold, underline
  // and colour sequences.
  EXPECT_EQ(result.err,
            "\x1b[1m\x1b[31merror:\x1b[0m unexpected argument '\x1b[33m--xyz\x1b[0m' found\n"
            "\n"
            "\x1b[1m\x1b[4mUsage:\x1b[0m \x1b[1mkt\x1b[0m [OPTIONS]\n"
            "\n"
            "For more information, try '\x1b[1m--help\x1b[0m'.\n");
  EXPECT_EQ(result.status, 2);
}

TEST(PtyPipe, VariablesStillSwitchColourOff) {
  // Each of these variables on its own turns colour off, giving the plain text.
  EXPECT_EQ(launch(through_pty_pipe(u"kt --xyz", {{"NO_COLOR", "1"}})).err, unexpected("--xyz", "kt"));
  EXPECT_EQ(launch(through_pty_pipe(u"kt --xyz", {{"TERM", "dumb"}})).err, unexpected("--xyz", "kt"));
  EXPECT_EQ(launch(through_pty_pipe(u"kt --xyz", {{"CLICOLOR", "0"}})).err, unexpected("--xyz", "kt"));
}

TEST(PtyPipe, HeadingsAreBold) {
  ProgramResult result = launch(through_pty_pipe(u"kt --show --example --table=country"));
  // On stdout too, the first heading is bold, and so is the CONTOH DATA heading further on.
  EXPECT_EQ(result.out.rfind("\x1b[1mTemplate: country\x1b[0m\n", 0), 0u) << result.out.substr(0, 200);
  EXPECT_NE(result.out.find("\n\x1b[1mCONTOH DATA:\x1b[0m\n"), std::string::npos);
  EXPECT_EQ(result.status, 0);
}

// A pipe has no console size, so the table is not wrapped and matches the plain piped output byte
// for byte.
TEST(PtyPipe, TablesKeepTheirWidthWithoutAConsoleSize) {
  ProgramResult piped = launch(u"kt --list-domains");
  ProgramResult pty = launch(through_pty_pipe(u"kt --list-domains"));
  EXPECT_EQ(pty.status, 0);
  EXPECT_EQ(pty.out, piped.out);
}

// ---- A console: Wine's, on a pseudo-terminal of a known size ----

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops each line feed and still returns a last line that has none.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The characters of a table, whatever its layout: box characters and blanks
// dropped, the rest sorted, so a cell wrapped over several lines still counts.
std::string content_of(const std::string& text) {
  static const std::vector<std::string> boxes = {"│", "┆", "─", "═", "╌", "┌", "┐", "└", "┘",
                                                 "┬", "┴", "┼", "├", "┤", "╞", "╪", "╡"};
  std::string content;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t matched = 0;
    for (const std::string& box : boxes)
      if (text.compare(i, box.size(), box) == 0) matched = box.size();
    // Blanks and line feeds are dropped too, so padding and wrapping do not change the result.
    if (matched == 0 && text[i] != ' ' && text[i] != '\n') content.push_back(text[i]);
    i += matched > 0 ? matched : 1;
  }
  std::sort(content.begin(), content.end());
  return content;
}

// What a terminal shows for `bytes`, line by line. Wine's console draws on the
// terminal with a few sequences of its own (cursor on and off, erase to the end
// of the line, cursor forward over blanks); any other sequence is reported.
std::vector<std::string> screen_lines(const std::string& bytes, std::string& unknown) {
  std::vector<std::string> lines;
  std::vector<std::string> cells;  // one UTF-8 character per cell
  std::size_t column = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    char c = bytes[i];
    // This is a CSI sequence: its parameters run up to the first byte in '@'..'~', which is the
    // final byte.
    if (c == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < bytes.size() && !(bytes[end] >= '@' && bytes[end] <= '~')) ++end;
      std::string parameters = bytes.substr(i + 2, end - i - 2);
      char final = end < bytes.size() ? bytes[end] : '\0';
      if (final == 'C') {
        // ESC[nC moves the cursor n columns on, or one column when n is missing, and leaves the
        // cells it passes untouched.
        column += parameters.empty() ? 1 : std::stoul(parameters);
      } else if (final == 'K' && parameters.empty()) {
        // ESC[K with no parameter erases from the cursor to the end of the line.
        if (cells.size() > column) cells.resize(column);
      } else if (!((final == 'l' || final == 'h') && parameters == "?25")) {
        unknown += "ESC[" + parameters + final + " ";
      }
      i = end + 1;
      continue;
    }
    // A carriage return only moves to column 0, so later characters overwrite the cells already
    // there.
    if (c == '\r') {
      column = 0;
      ++i;
      continue;
    }
    if (c == '\n') {
      std::string line;
      // A cell the cursor skipped over holds an empty string and shows as a blank.
      for (const std::string& cell : cells) line += cell.empty() ? " " : cell;
      lines.push_back(line);
      cells.clear();
      column = 0;
      ++i;
      continue;
    }
    std::size_t length = 1;
    unsigned char lead = static_cast<unsigned char>(c);
    // The lead byte gives the length of the UTF-8 character, so continuation bytes are consumed
    // with it.
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    // Writing past the current end grows the line and fills the gap with empty cells.
    if (cells.size() <= column) cells.resize(column + 1);
    cells[column++] = bytes.substr(i, length);
    i += length;
  }
  return lines;
}

// Runs the program on Wine's console, on a pseudo-terminal `columns` wide.
std::string on_console(const std::string& args, int columns) {
  ProgramRun run;
  // script -qec runs the shell command on a new pseudo-terminal, and stty first sets that terminal
  // to the given width and 500 rows. The typescript goes to /dev/null, so stdout carries the
  // terminal's bytes. args is pasted into the shell command unquoted.
  run.args = {"/usr/bin/script", "-qec",
              "stty cols " + std::to_string(columns) + " rows 500; '" + kKelvoTools + "' " + args, "/dev/null"};
  for (const char* name : kQuietVariables) run.env[name] = std::nullopt;
  return testing_support::run_program(run).out;
}

TEST(Console, TablesFitTheVisibleWindowAndShowAsUnicode) {
  if (access("/usr/bin/script", X_OK) != 0) GTEST_SKIP() << "script is not installed";
  // The piped output is the reference: the same table with no console width.
  std::string piped = launch(u"kt --list-domains").out;
  std::string unknown;
  std::vector<std::string> lines = screen_lines(on_console("--list-domains", 60), unknown);
  EXPECT_EQ(unknown, "");
  ASSERT_GE(lines.size(), 3u);
  std::string shown;
  for (const std::string& line : lines) {
    // Every line must fit the 60 visible columns.
    EXPECT_LE(unicode::display_width(line), 60u) << line;
    shown += line + "\n";
  }
  // The console output has more lines than the piped one, and content_of shows that the characters
  // are the same, so the table was wrapped rather than cut.
  EXPECT_GT(lines.size(), lines_of(piped).size()) << "the table did not wrap";
  EXPECT_EQ(content_of(shown), content_of(piped));
  // The first line starts with a Unicode box corner.
  EXPECT_EQ(lines.front().rfind("┌", 0), 0u) << lines.front();
}

TEST(Console, WideConsoleShowsTheTableUnchanged) {
  if (access("/usr/bin/script", X_OK) != 0) GTEST_SKIP() << "script is not installed";
  std::string piped = launch(u"kt").out;
  std::string unknown;
  // At 300 columns nothing needs wrapping, so the screen should match the piped output line for
  // line.
  std::vector<std::string> lines = screen_lines(on_console("", 300), unknown);
  EXPECT_EQ(unknown, "");
  std::string shown;
  for (std::string& line : lines) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    shown += line + "\n";
  }
  std::string expected;
  for (std::string line : lines_of(piped)) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    expected += line + "\n";
  }
  EXPECT_EQ(shown, expected);
}

TEST(Console, TablesThroughAPtyPipeFitTheConsoleOfTheProcess) {
  // A program under an msys terminal writes into a pipe but still has a
  // console; its size is the width the table gets.
  if (access("/usr/bin/script", X_OK) != 0) GTEST_SKIP() << "script is not installed";
  // The relayed output is written to a file in a temporary directory.
  testing_support::TempTree dir;
  ASSERT_FALSE(dir.path().empty());
  const std::string out_file = dir.path("out.txt");
  ProgramRun run;
  // The launcher runs inside script's terminal with --pty-pipe. Redirecting its stdout to the file
  // means only the relayed pipe contents land there, while the process still has a console 60
  // columns wide.
  run.args = {"/usr/bin/script", "-qec",
              "stty cols 60 rows 500; '" + kLauncher + "' --pty-pipe '" + windows_path(kKelvoTools + ".exe") + "' " +
                  hex_units(u"kt --list-domains") + " > '" + out_file + "'",
              "/dev/null"};
  for (const char* name : kQuietVariables) run.env[name] = std::nullopt;
  testing_support::run_program(run);
  std::string shown = testing_support::read_file(out_file);
  std::string piped = launch(u"kt --list-domains").out;
  std::vector<std::string> lines = lines_of(shown);
  ASSERT_GE(lines.size(), 3u) << shown;
  // Even though the output went through a pipe, every line fits the console's 60 columns.
  for (const std::string& line : lines) EXPECT_LE(unicode::display_width(line), 60u) << line;
  EXPECT_GT(lines.size(), lines_of(piped).size()) << "the table did not wrap";
  EXPECT_EQ(content_of(shown), content_of(piped));
}

}  // namespace
