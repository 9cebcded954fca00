// The built program's help, version and usage errors: exact bytes, stream and
// exit status. Every run sets or clears the colour variables itself.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/child_process.h"
#include "tests/support/program_under_test.h"
#include "tests/support/temp_tree.h"

namespace {

using testing_support::ProgramResult;
using testing_support::ProgramRun;

// Every run clears these, so the host's terminal and CI settings cannot change the output. A test
// turns colour on or off only through the values it passes. OnATerminal and the closed-output test
// clear the same list by hand.
const char* const kColourVariables[] = {"NO_COLOR", "CLICOLOR_FORCE", "CLICOLOR", "TERM", "COLORTERM", "CI"};

// Runs kelvo-tools with `args`; the colour variables are unset unless given in `env`.
ProgramResult run(const std::vector<std::string>& args,
                  const std::map<std::string, std::optional<std::string>>& env = {},
                  const std::string& program = testing_support::kelvo_tools_program()) {
  ProgramRun request;
  // The program path comes first, as a process sees its own arguments, and the test's words follow
  // unchanged.
  request.args = {program};
  request.args.insert(request.args.end(), args.begin(), args.end());
  // Clearing comes first, so a colour variable given in env replaces its cleared entry; other
  // variables in env are added as given.
  for (const char* name : kColourVariables) request.env[name] = std::nullopt;
  for (const auto& [name, value] : env) request.env[name] = value;
  return testing_support::run_program(request);
}

// The expected text with the name that the usage lines show for the program
// under test: the Windows build is started as kelvo-tools.exe.
std::string named(std::string text) {
  // On other builds the expected text already names kelvo-tools and is returned unchanged.
  if (!testing_support::windows_under_test()) return text;
  // Both the plain usage prefix and the bolded name of coloured output get .exe inserted after the
  // 11 characters of kelvo-tools. For example, "Usage: kelvo-tools [OPTIONS]" becomes "Usage:
  // kelvo-tools.exe [OPTIONS]". The version line has neither form and keeps the bare command name.
  for (std::string from : {"Usage: kelvo-tools ", "\x1b[1mkelvo-tools\x1b[0m"}) {
    std::string to = from;
    to.insert(from.find("kelvo-tools") + 11, ".exe");
    // Searching resumes after the replaced text, so each occurrence is changed exactly once.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  }
  return text;
}

// The exact bytes of -h: each option sits on one line with its description in a column, and notes
// such as defaults and possible values are appended to the description.
const std::string kShortHelp =
    "Kelvo tools - CLI untuk filter dan inspect SQL template\n"
    "\n"
    "Usage: kelvo-tools [OPTIONS]\n"
    "\n"
    "Options:\n"
    "      --domain <DOMAIN>      Filter berdasarkan domain (csv). Contoh: --domain=erp,inventory\n"
    "      --table <TABLE>        Filter berdasarkan nama tabel (wildcard). Contoh: --table=sales*\n"
    "      --category <CATEGORY>  Filter berdasarkan category (master-data | transactional)\n"
    "      --pattern <PATTERN>    Filter berdasarkan pattern (single-table | master-detail)\n"
    "      --section <SECTION>    Filter berdasarkan section (lihat --list-sections)\n"
    "      --example              Khusus dengan --show: cetak hanya section CONTOH DATA (narasi + sample data, "
    "tanpa struktur DDL)\n"
    "      --show                 Cetak schema template. Wajib bersama --table=<nama-tabel-spesifik>\n"
    "      --generate             Generate file template ke filesystem. Wajib bersama --table dan --path\n"
    "      --path <PATH>          Path destination untuk --generate (directory atau file path)\n"
    "      --force                Force overwrite file destination jika sudah ada\n"
    "      --list-domains         List semua domain aplikasi yang tersedia\n"
    "      --list-categories      List semua category yang tersedia\n"
    "      --list-sections        List semua section yang tersedia\n"
    "      --stats                Tampilkan statistik koleksi template\n"
    "      --format <FORMAT>      Format output: table (default) | plain | json [default: table] "
    "[possible values: table, plain, json]\n"
    "      --lang <LANG>          Bahasa schema: kelvo (default) | sql. Berpengaruh ke --show dan --generate "
    "[default: kelvo] [possible values: sql, kelvo]\n"
    "      --has-kelvo            Filter hanya template yang sudah memiliki versi KELVO\n"
    "      --no-kelvo             Filter hanya template yang belum memiliki versi KELVO (gap analysis)\n"
    "  -h, --help                 Print help (see more with '--help')\n"
    "  -V, --version              Print version\n";

// The exact bytes of --help: an opening description, each option's description on its own indented
// line, and notes below a line of ten spaces alone. Those spaces must stay, because output is
// compared byte for byte.
const std::string kLongHelp =
    "kelvo-tools adalah CLI untuk mengelola koleksi template SQL Korvenzo.\n"
    "Mendukung filter berdasarkan domain, kategori, pattern, section,\n"
    "dan menampilkan contoh data atau full SQL dari template tertentu.\n"
    "\n"
    "Usage: kelvo-tools [OPTIONS]\n"
    "\n"
    "Options:\n"
    "      --domain <DOMAIN>\n"
    "          Filter berdasarkan domain (csv). Contoh: --domain=erp,inventory\n"
    "\n"
    "      --table <TABLE>\n"
    "          Filter berdasarkan nama tabel (wildcard). Contoh: --table=sales*\n"
    "\n"
    "      --category <CATEGORY>\n"
    "          Filter berdasarkan category (master-data | transactional)\n"
    "\n"
    "      --pattern <PATTERN>\n"
    "          Filter berdasarkan pattern (single-table | master-detail)\n"
    "\n"
    "      --section <SECTION>\n"
    "          Filter berdasarkan section (lihat --list-sections)\n"
    "\n"
    "      --example\n"
    "          Khusus dengan --show: cetak hanya section CONTOH DATA (narasi + sample data, tanpa struktur DDL)\n"
    "\n"
    "      --show\n"
    "          Cetak schema template. Wajib bersama --table=<nama-tabel-spesifik>\n"
    "\n"
    "      --generate\n"
    "          Generate file template ke filesystem. Wajib bersama --table dan --path\n"
    "\n"
    "      --path <PATH>\n"
    "          Path destination untuk --generate (directory atau file path)\n"
    "\n"
    "      --force\n"
    "          Force overwrite file destination jika sudah ada\n"
    "\n"
    "      --list-domains\n"
    "          List semua domain aplikasi yang tersedia\n"
    "\n"
    "      --list-categories\n"
    "          List semua category yang tersedia\n"
    "\n"
    "      --list-sections\n"
    "          List semua section yang tersedia\n"
    "\n"
    "      --stats\n"
    "          Tampilkan statistik koleksi template\n"
    "\n"
    "      --format <FORMAT>\n"
    "          Format output: table (default) | plain | json\n"
    "          \n"
    "          [default: table]\n"
    "          [possible values: table, plain, json]\n"
    "\n"
    "      --lang <LANG>\n"
    "          Bahasa schema: kelvo (default) | sql. Berpengaruh ke --show dan --generate\n"
    "          \n"
    "          [default: kelvo]\n"
    "          [possible values: sql, kelvo]\n"
    "\n"
    "      --has-kelvo\n"
    "          Filter hanya template yang sudah memiliki versi KELVO\n"
    "\n"
    "      --no-kelvo\n"
    "          Filter hanya template yang belum memiliki versi KELVO (gap analysis)\n"
    "\n"
    "  -h, --help\n"
    "          Print help (see a summary with '-h')\n"
    "\n"
    "  -V, --version\n"
    "          Print version\n";

// Expected for both -V and --version, and never styled or renamed, whatever the name or colour
// settings.
const std::string kVersion = "kelvo-tools 1.1.6\n";
// Ends every usage error. Its leading line feed makes the blank line before the hint.
const std::string kClosing = "\nFor more information, try '--help'.\n";
// The usage line shown when a report names no particular options, with the blank line that
// precedes it.
const std::string kFullUsage = "\nUsage: kelvo-tools [OPTIONS]\n";

// A named case of arguments and the exact text expected. For help and version that text is
// standard output; for usage errors it is standard error.
struct OutputCase {
  std::string name;
  std::vector<std::string> args;
  std::string out;
};

// Prints only the name, since the arguments may hold bytes that are not text and the outputs are
// long.
void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }

class HelpAndVersion : public ::testing::TestWithParam<OutputCase> {};

TEST_P(HelpAndVersion, GoToStandardOutputWithStatusZero) {
  // The expected text passes through named, so the same cases hold for the Windows build.
  ProgramResult result = run(GetParam().args);
  EXPECT_EQ(result.out, named(GetParam().out));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

// help_in_a_cluster shows -hx giving help because h is read before x, while e1_cluster_before_help
// shows -xh failing on x. Help after valid options still prints, and --help there gives the long
// form.
INSTANTIATE_TEST_SUITE_P(
    Words, HelpAndVersion,
    ::testing::Values(OutputCase{"short_help", {"-h"}, kShortHelp}, OutputCase{"long_help", {"--help"}, kLongHelp},
                      OutputCase{"short_version", {"-V"}, kVersion},
                      OutputCase{"long_version", {"--version"}, kVersion},
                      // Help and version act when met; later words are never read.
                      OutputCase{"help_before_bad_option", {"-h", "--bogus"}, kShortHelp},
                      OutputCase{"help_in_a_cluster", {"-hx"}, kShortHelp},
                      OutputCase{"version_before_help", {"--version", "--help"}, kVersion},
                      OutputCase{"help_after_valid_options", {"--show", "--table=x", "--help"}, kLongHelp}),
    [](const ::testing::TestParamInfo<OutputCase>& info) { return info.param.name; });

class UsageErrors : public ::testing::TestWithParam<OutputCase> {};

// Every report goes to standard error alone, with status 2. Case-name prefixes group the reports:
// e1 is an unknown word, e2 a missing value, e3 a value outside the allowed set, e4 a value given
// to a flag, e5 a repeated option, and e6 bytes that are not UTF-8. rfind from position 0 tests
// only the prefix, so only the e6_ cases are skipped.
TEST_P(UsageErrors, GoToStandardErrorWithStatusTwo) {
  // A Windows command line is UTF-16: bytes that are not UTF-8 never reach the
  // program there (Wine turns them into U+FFFD first).
  if (testing_support::windows_under_test() && GetParam().name.rfind("e6_", 0) == 0)
    GTEST_SKIP() << "no invalid UTF-8 on a Windows command line; tests/windows gives it unpaired surrogates";
  ProgramResult result = run(GetParam().args);
  EXPECT_EQ(result.out, "");
  // named changes only usage lines, so reports without one, such as the e2 and e3 cases, are
  // compared unchanged.
  EXPECT_EQ(result.err, named(GetParam().out));
  EXPECT_EQ(result.status, 2);
}

// When a tip is offered, the usage line lists the options given before the bad word and then the
// suggested one. Without a tip, it lists only the earlier options, or falls back to the full usage
// when there are none. A word that looks like an option is not taken as a missing value, so -h
// after --table reports the value and prints no help. After --, --show is a bare word, and bare
// words are rejected. A bad byte in an unknown word is reported as unknown, not echoed raw; the
// same byte inside a known option's value gives the e6 report.
INSTANTIATE_TEST_SUITE_P(
    Words, UsageErrors,
    ::testing::Values(
        OutputCase{"e1_with_tip",
                   {"--tabel"},
                   "error: unexpected argument '--tabel' found\n"
                   "\n"
                   "  tip: a similar argument exists: '--table'\n"
                   "\n"
                   "Usage: kelvo-tools --table <TABLE>\n" +
                       kClosing},
        OutputCase{"e1_tip_after_given_options",
                   {"--stats", "--domain=a", "--formt=json"},
                   "error: unexpected argument '--formt' found\n"
                   "\n"
                   "  tip: a similar argument exists: '--format'\n"
                   "\n"
                   "Usage: kelvo-tools --stats --domain <DOMAIN> --format <FORMAT>\n" +
                       kClosing},
        OutputCase{"e1_tip_version",
                   {"--verbose"},
                   "error: unexpected argument '--verbose' found\n"
                   "\n"
                   "  tip: a similar argument exists: '--version'\n"
                   "\n"
                   "Usage: kelvo-tools --version\n" +
                       kClosing},
        OutputCase{"e1_tip_list_domains",
                   {"--list"},
                   "error: unexpected argument '--list' found\n"
                   "\n"
                   "  tip: a similar argument exists: '--list-domains'\n"
                   "\n"
                   "Usage: kelvo-tools --list-domains\n" +
                       kClosing},
        // domain and list-domains are equally similar: the later one.
        OutputCase{"e1_tip_tie_goes_to_later",
                   {"--ms-domainvnd"},
                   "error: unexpected argument '--ms-domainvnd' found\n"
                   "\n"
                   "  tip: a similar argument exists: '--list-domains'\n"
                   "\n"
                   "Usage: kelvo-tools --list-domains\n" +
                       kClosing},
        // Exactly 0.7 similar to domain: not above it.
        OutputCase{"e1_no_tip_at_threshold",
                   {"--domxx"},
                   "error: unexpected argument '--domxx' found\n" + kFullUsage + kClosing},
        OutputCase{"e1_no_tip_named_usage",
                   {"--show", "--xyz"},
                   "error: unexpected argument '--xyz' found\n"
                   "\n"
                   "Usage: kelvo-tools --show\n" +
                       kClosing},
        OutputCase{
            "e1_no_tip_full_usage", {"--xyz"}, "error: unexpected argument '--xyz' found\n" + kFullUsage + kClosing},
        OutputCase{"e1_short", {"-x"}, "error: unexpected argument '-x' found\n" + kFullUsage + kClosing},
        OutputCase{"e1_short_cluster_first_character",
                   {"-erp"},
                   "error: unexpected argument '-e' found\n" + kFullUsage + kClosing},
        OutputCase{
            "e1_cluster_before_help", {"-xh"}, "error: unexpected argument '-x' found\n" + kFullUsage + kClosing},
        OutputCase{
            "e1_before_help", {"--xyz", "-h"}, "error: unexpected argument '--xyz' found\n" + kFullUsage + kClosing},
        OutputCase{"e1_bare_word",
                   {"sales order"},
                   "error: unexpected argument 'sales order' found\n" + kFullUsage + kClosing},
        OutputCase{"e1_bare_help", {"help"}, "error: unexpected argument 'help' found\n" + kFullUsage + kClosing},
        OutputCase{"e1_after_double_dash",
                   {"--", "--show"},
                   "error: unexpected argument '--show' found\n" + kFullUsage + kClosing},
        OutputCase{
            "e1_invalid_text", {"\xFF"}, "error: unexpected argument '\xEF\xBF\xBD' found\n" + kFullUsage + kClosing},
        OutputCase{"e2_last_word",
                   {"--table"},
                   "error: a value is required for '--table <TABLE>' but none was supplied\n" + kClosing},
        OutputCase{"e2_before_option",
                   {"--table", "--show"},
                   "error: a value is required for '--table <TABLE>' but none was supplied\n" + kClosing},
        OutputCase{"e2_before_help",
                   {"--table", "-h"},
                   "error: a value is required for '--table <TABLE>' but none was supplied\n" + kClosing},
        OutputCase{"e2_value_set_empty",
                   {"--format="},
                   "error: a value is required for '--format <FORMAT>' but none was supplied\n"
                   "  [possible values: table, plain, json]\n" +
                       kClosing},
        OutputCase{"e2_value_set_last",
                   {"--lang"},
                   "error: a value is required for '--lang <LANG>' but none was supplied\n"
                   "  [possible values: sql, kelvo]\n" +
                       kClosing},
        OutputCase{"e3_with_tip",
                   {"--format", "jsn"},
                   "error: invalid value 'jsn' for '--format <FORMAT>'\n"
                   "  [possible values: table, plain, json]\n"
                   "\n"
                   "  tip: a similar value exists: 'json'\n" +
                       kClosing},
        OutputCase{"e3_tabel",
                   {"--format=tabel"},
                   "error: invalid value 'tabel' for '--format <FORMAT>'\n"
                   "  [possible values: table, plain, json]\n"
                   "\n"
                   "  tip: a similar value exists: 'table'\n" +
                       kClosing},
        OutputCase{"e3_sq",
                   {"--lang=sq"},
                   "error: invalid value 'sq' for '--lang <LANG>'\n"
                   "  [possible values: sql, kelvo]\n"
                   "\n"
                   "  tip: a similar value exists: 'sql'\n" +
                       kClosing},
        OutputCase{"e3_no_tip_case",
                   {"--lang", "SQL"},
                   "error: invalid value 'SQL' for '--lang <LANG>'\n"
                   "  [possible values: sql, kelvo]\n" +
                       kClosing},
        OutputCase{"e3_no_tip_csv",
                   {"--format=csv"},
                   "error: invalid value 'csv' for '--format <FORMAT>'\n"
                   "  [possible values: table, plain, json]\n" +
                       kClosing},
        OutputCase{"e3_no_tip_at_threshold_format",
                   {"--format=tabxxx"},
                   "error: invalid value 'tabxxx' for '--format <FORMAT>'\n"
                   "  [possible values: table, plain, json]\n" +
                       kClosing},
        OutputCase{"e3_no_tip_at_threshold_lang",
                   {"--lang=kelxxx"},
                   "error: invalid value 'kelxxx' for '--lang <LANG>'\n"
                   "  [possible values: sql, kelvo]\n" +
                       kClosing},
        OutputCase{"e3_invalid_text",
                   {"--lang=\xFF"},
                   "error: invalid value '\xEF\xBF\xBD' for '--lang <LANG>'\n"
                   "  [possible values: sql, kelvo]\n" +
                       kClosing},
        OutputCase{"e4_flag_value",
                   {"--show=yes"},
                   "error: unexpected value 'yes' for '--show' found; no more were expected\n"
                   "\n"
                   "Usage: kelvo-tools --show\n" +
                       kClosing},
        OutputCase{"e4_after_other_flag",
                   {"--stats", "--show=yes"},
                   "error: unexpected value 'yes' for '--show' found; no more were expected\n"
                   "\n"
                   "Usage: kelvo-tools --stats --show\n" +
                       kClosing},
        OutputCase{"e5_flag",
                   {"--show", "--show"},
                   "error: the argument '--show' cannot be used multiple times\n" + kFullUsage + kClosing},
        OutputCase{"e5_value_set",
                   {"--lang", "sql", "--lang", "sql"},
                   "error: the argument '--lang <LANG>' cannot be used multiple times\n" + kFullUsage + kClosing},
        OutputCase{"e6_text_value",
                   {"--table", "sales\xFF"},
                   "error: invalid UTF-8 was detected in one or more arguments\n" + kFullUsage + kClosing},
        OutputCase{"e6_domain_piece",
                   {"--domain=erp,\xC3"},
                   "error: invalid UTF-8 was detected in one or more arguments\n" + kFullUsage + kClosing}),
    [](const ::testing::TestParamInfo<OutputCase>& info) { return info.param.name; });

TEST(Colour, ForcedIntoAPipeStylesTheReport) {
  // CLICOLOR_FORCE colours output even though it is captured, not shown on a terminal.
  ProgramResult result = run({"--tabel"}, {{"CLICOLOR_FORCE", "1"}});
  // Styled parts: the error label in bold red, the offending word in yellow, the tip label and
  // suggestion in green, the usage heading bold and underlined, and option names in bold. The
  // words between the codes are those of the plain report.
  EXPECT_EQ(result.err, named("\x1b[1m\x1b[31merror:\x1b[0m unexpected argument '\x1b[33m--tabel\x1b[0m' found\n"
                              "\n"
                              "  \x1b[32mtip:\x1b[0m a similar argument exists: '\x1b[32m--table\x1b[0m'\n"
                              "\n"
                              "\x1b[1m\x1b[4mUsage:\x1b[0m \x1b[1mkelvo-tools\x1b[0m \x1b[1m--table\x1b[0m <TABLE>\n"
                              "\n"
                              "For more information, try '\x1b[1m--help\x1b[0m'.\n"));
  EXPECT_EQ(result.status, 2);
}

TEST(Colour, ForcedValueErrorStylesWordsAndOption) {
  ProgramResult result = run({"--format", "jsn"}, {{"CLICOLOR_FORCE", "1"}});
  // No named call is needed, because a value error has no usage line, so the program name never
  // appears. Each possible value is green on its own.
  EXPECT_EQ(result.err,
            "\x1b[1m\x1b[31merror:\x1b[0m invalid value '\x1b[33mjsn\x1b[0m' for '\x1b[1m--format <FORMAT>\x1b[0m'\n"
            "  [possible values: \x1b[32mtable\x1b[0m, \x1b[32mplain\x1b[0m, \x1b[32mjson\x1b[0m]\n"
            "\n"
            "  \x1b[32mtip:\x1b[0m a similar value exists: '\x1b[32mjson\x1b[0m'\n"
            "\n"
            "For more information, try '\x1b[1m--help\x1b[0m'.\n");
}

TEST(Colour, ForcedHelpStylesHeadingsAndNames) {
  ProgramResult result = run({"-h"}, {{"CLICOLOR_FORCE", "1"}});
  const std::string& out = result.out;
  EXPECT_EQ(result.status, 0);
  // Only pieces of the help are matched. The headings are bold and underlined, each option name is
  // bold, and its value name stays plain.
  EXPECT_NE(out.find(named("\n\x1b[1m\x1b[4mUsage:\x1b[0m \x1b[1mkelvo-tools\x1b[0m [OPTIONS]\n\n"
                           "\x1b[1m\x1b[4mOptions:\x1b[0m\n"
                           "      \x1b[1m--domain\x1b[0m <DOMAIN>      Filter")),
            std::string::npos)
      << out;
  // A short and a long name on one line are each made bold separately, with the comma between them
  // left plain.
  EXPECT_NE(out.find("\n  \x1b[1m-h\x1b[0m, \x1b[1m--help\x1b[0m                 Print help"), std::string::npos);
  // The notes of the help are not styled.
  EXPECT_NE(out.find(" [default: table] [possible values: table, plain, json]\n"), std::string::npos);
}

// Version output is compared without named, since it never shows the .exe name either.
TEST(Colour, VersionIsNeverStyled) { EXPECT_EQ(run({"-V"}, {{"CLICOLOR_FORCE", "1"}}).out, kVersion); }

TEST(Colour, NoColorWinsOverForce) {
  // NO_COLOR wins for help on standard output and for reports on standard error alike.
  EXPECT_EQ(run({"-h"}, {{"CLICOLOR_FORCE", "1"}, {"NO_COLOR", "1"}}).out, named(kShortHelp));
  ProgramResult result = run({"--tabel"}, {{"CLICOLOR_FORCE", "1"}, {"NO_COLOR", "1"}});
  EXPECT_EQ(result.err.find('\x1b'), std::string::npos) << result.err;
}

TEST(Colour, EmptyNoColorDoesNotSwitchColourOff) {
  // An empty NO_COLOR is treated as not set, so the forced colour stays. The check looks only for
  // the styled offending word.
  ProgramResult result = run({"-x"}, {{"CLICOLOR_FORCE", "1"}, {"NO_COLOR", ""}});
  EXPECT_NE(result.err.find("\x1b[33m-x\x1b[0m"), std::string::npos) << result.err;
}

// The parser reads its variables as set: a NO_COLOR that is not valid text still asks for no colour.
TEST(Colour, NoColorThatIsNotTextStillWinsOverForce) {
  ProgramResult result = run({"--tabel"}, {{"CLICOLOR_FORCE", "1"}, {"NO_COLOR", "\xFF"}});
  EXPECT_EQ(result.err.find('\x1b'), std::string::npos) << result.err;
  EXPECT_EQ(result.status, 2);
}

TEST(Colour, PipeWithoutForceIsPlainWhateverElseIsSet) {
  // Into a pipe, neither CLICOLOR, a colour-capable TERM nor CI turns colour on; only forcing
  // does. On a terminal, by contrast, CI and CLICOLOR do bring colour back, as
  // DumbTerminalIsPlainUnlessCiOrClicolorIsSet shows.
  ProgramResult result = run({"--tabel"}, {{"CLICOLOR", "1"}, {"TERM", "xterm-256color"}, {"CI", "true"}});
  EXPECT_EQ(result.err.find('\x1b'), std::string::npos) << result.err;
}

// A private folder holding links to the program under other names.
class ProgramName : public ::testing::Test {
 protected:
  // Links each file that program_files lists for the real program to the entry at the same index
  // for the new path, so the program can be started under the new name.
  std::string link_as(const std::string& name) {
    std::string path = tree_.path(name);
    std::vector<std::string> from = testing_support::program_files(testing_support::kelvo_tools_program());
    std::vector<std::string> to = testing_support::program_files(path);
    for (std::size_t i = 0; i < from.size(); ++i) EXPECT_EQ(symlink(from[i].c_str(), to[i].c_str()), 0);
    return path;
  }
  // Holds the links. Each test gets its own fixture and so its own tree.
  testing_support::TempTree tree_;
};

TEST_F(ProgramName, UsageLinesShowTheNameTheProgramWasStartedBy) {
  std::string program = link_as("kt");
  // The expected name comes from started_name for the link rather than being written out as kt, so
  // the same check fits each platform.
  const std::string usage = "\nUsage: " + testing_support::started_name(program) + " [OPTIONS]\n";
  ProgramResult result = run({"--bogus"}, {}, program);
  EXPECT_NE(result.err.find(usage), std::string::npos) << result.err;
  // The same started name appears in the usage line of the help on standard output.
  result = run({"-h"}, {}, program);
  EXPECT_NE(result.out.find(usage), std::string::npos);
  // The version line always names the command.
  EXPECT_EQ(run({"--version"}, {}, program).out, kVersion);
}

TEST_F(ProgramName, ANameThatIsNotValidTextGivesTheCommandName) {
  if (testing_support::windows_under_test())
    GTEST_SKIP() << "Windows file names are UTF-16; tests/windows starts the program with an unpaired surrogate";
  // The link's name ends in a byte that is not UTF-8, so the usage line falls back to kelvo-tools.
  std::string program = link_as("k\xFF");
  ProgramResult result = run({"--bogus"}, {}, program);
  EXPECT_NE(result.err.find("\nUsage: kelvo-tools [OPTIONS]\n"), std::string::npos) << result.err;
}

TEST(HelpOutput, AClosedStandardOutputDoesNotChangeTheStatus) {
  ProgramRun request;
  // sh gets the program path as $0 and execs it with standard output closed by >&-, so the program
  // itself exits and its own status is read. Writing the help then fails, yet the status stays 0
  // and nothing goes to standard error.
  request.args = {"/bin/sh", "-c", "exec \"$0\" --help >&-", testing_support::kelvo_tools_program()};
  // The same clearing as in run, since this request is built by hand.
  for (const char* name : kColourVariables) request.env[name] = std::nullopt;
  ProgramResult result = testing_support::run_program(request);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
}

// A terminal of its own for the program, through util-linux's script.
class OnATerminal : public ::testing::Test {
 protected:
  // The terminal tests need script at this path, and are skipped, not failed, without it.
  void SetUp() override {
    if (access("/usr/bin/script", X_OK) != 0) GTEST_SKIP() << "script is not installed";
  }
  static ProgramResult run_on_terminal(const std::map<std::string, std::optional<std::string>>& env) {
    ProgramRun request;
    // script runs the command on a new pseudo-terminal: -q drops its own messages, -e passes on
    // the program's exit status, -c gives the command, and /dev/null discards the typescript. The
    // path is single-quoted for the shell that runs the command. The terminal's output arrives on
    // script's standard output, so result.out holds the error report.
    request.args = {"/usr/bin/script", "-qec", "'" + testing_support::kelvo_tools_program() + "' --bogus", "/dev/null"};
    for (const char* name : kColourVariables) request.env[name] = std::nullopt;
    for (const auto& [name, value] : env) request.env[name] = value;
    return testing_support::run_program(request);
  }
};

TEST_F(OnATerminal, ReportsAreColoured) {
  // On a terminal with an ordinary TERM, colour comes without any forcing variable.
  ProgramResult result = run_on_terminal({{"TERM", "xterm"}});
  EXPECT_NE(result.out.find("\x1b[1m\x1b[31merror:\x1b[0m unexpected argument '\x1b[33m--bogus\x1b[0m' found"),
            std::string::npos)
      << result.out;
  // The status 2 comes through because script was given -e.
  EXPECT_EQ(result.status, 2);
}

// Wine's console writes escape sequences of its own onto the terminal, so
// "no escape sequence at all" cannot be seen through it.
constexpr char kWineConsole[] = "Wine's console adds escape sequences of its own to the terminal";

TEST_F(OnATerminal, DumbTerminalIsPlainUnlessCiOrClicolorIsSet) {
  if (testing_support::windows_under_test()) GTEST_SKIP() << kWineConsole;
  // A dumb terminal alone gives plain text, but CI, even when empty, or CLICOLOR=1 brings colour
  // back.
  ProgramResult result = run_on_terminal({{"TERM", "dumb"}});
  EXPECT_NE(result.out.find("error: unexpected argument '--bogus' found"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
  result = run_on_terminal({{"TERM", "dumb"}, {"CI", ""}});
  EXPECT_NE(result.out.find("\x1b[1m\x1b[31merror:"), std::string::npos) << result.out;
  result = run_on_terminal({{"TERM", "dumb"}, {"CLICOLOR", "1"}});
  EXPECT_NE(result.out.find("\x1b[1m\x1b[31merror:"), std::string::npos) << result.out;
}

TEST_F(OnATerminal, ClicolorZeroSwitchesColourOff) {
  if (testing_support::windows_under_test()) GTEST_SKIP() << kWineConsole;
  // CLICOLOR=0 turns colour off even on a terminal whose TERM supports colour.
  ProgramResult result = run_on_terminal({{"TERM", "xterm"}, {"CLICOLOR", "0"}});
  EXPECT_NE(result.out.find("error: unexpected argument"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
}

}  // namespace
