// Matching argument words against the option definitions and filling Cli.
#include "src/command_line_match.h"

#include <gtest/gtest.h>

#include "src/command_line_help.h"
#include "tests/support/case_names.h"

namespace {

using kelvo::Cli;
using kelvo::Format;
using kelvo::Lang;
using kelvo::MatchOutcome;
using kelvo::UsageError;
using Kind = kelvo::UsageError::Kind;
using Result = kelvo::MatchOutcome::Result;

// Built once and shared by every test. The option indices used below (5, 14, 16) follow the order
// in which this command's options are defined.
const kelvo::Command& command() {
  static const kelvo::Command built = kelvo::build_command(kelvo::new_command("kelvo-tools"));
  return built;
}

// Uses the default bytes encoding, so invalid bytes are shown as kFffd.
MatchOutcome match(const std::vector<std::string>& args) { return kelvo::match_arguments(command(), args); }

// Any failure is recorded through EXPECT, and a default Cli is returned so the calling test still
// runs to its end.
Cli parse(const std::vector<std::string>& args) {
  MatchOutcome outcome = match(args);
  EXPECT_EQ(outcome.result, Result::matched) << "first word: " << (args.empty() ? "" : args[0]);
  auto filled = kelvo::fill_cli(command(), std::move(outcome.matches));
  EXPECT_TRUE(std::holds_alternative<Cli>(filled));
  return std::holds_alternative<Cli>(filled) ? std::get<Cli>(filled) : Cli{};
}

// The long forms of the options a usage line names.
std::vector<std::string> usage_names(const UsageError& error) {
  const std::vector<kelvo::OptionDef>& options = command().options;
  std::vector<std::string> names;
  // at() throws on an index outside the command's options, so a bad usage index fails the test
  // loudly instead of reading past the vector.
  for (std::size_t index : error.usage.options) names.push_back("--" + options.at(index).long_name);
  return names;
}

// With no words, apply_defaults alone gives every flag false and parses the default words of the
// value sets into Format::table and Lang::kelvo.
TEST(Matching, NoArgumentsGiveTheDefaults) {
  Cli cli = parse({});
  EXPECT_TRUE(cli.domain.empty());
  EXPECT_FALSE(cli.table || cli.category || cli.pattern || cli.section || cli.path);
  EXPECT_FALSE(cli.example || cli.show || cli.generate || cli.force || cli.list_domains || cli.list_categories ||
               cli.list_sections || cli.stats || cli.has_kelvo || cli.no_kelvo);
  EXPECT_EQ(cli.format, Format::table);
  EXPECT_EQ(cli.lang, Lang::kelvo);
}

// Each option appears once, with attached ("--x=v") and following ("--x v") values mixed, so every
// field of the Cli is checked in one pass.
TEST(Matching, EveryOptionReachesItsField) {
  Cli cli = parse({"--domain=erp",
                   "--table",
                   "sales*",
                   "--category=master-data",
                   "--pattern",
                   "single-table",
                   "--section=s",
                   "--example",
                   "--show",
                   "--generate",
                   "--path",
                   "out",
                   "--force",
                   "--list-domains",
                   "--list-categories",
                   "--list-sections",
                   "--stats",
                   "--format",
                   "json",
                   "--lang=sql",
                   "--has-kelvo",
                   "--no-kelvo"});
  EXPECT_EQ(cli.domain, std::vector<std::string>{"erp"});
  EXPECT_EQ(cli.table, "sales*");
  EXPECT_EQ(cli.category, "master-data");
  EXPECT_EQ(cli.pattern, "single-table");
  EXPECT_EQ(cli.section, "s");
  EXPECT_EQ(cli.path, "out");
  EXPECT_TRUE(cli.example && cli.show && cli.generate && cli.force && cli.list_domains && cli.list_categories &&
              cli.list_sections && cli.stats && cli.has_kelvo && cli.no_kelvo);
  EXPECT_EQ(cli.format, Format::json);
  EXPECT_EQ(cli.lang, Lang::sql);
}

// Values from repeated --domain options add up in command-line order, and the comma split keeps
// spaces, letter case and empty pieces as they are.
TEST(Matching, DomainValuesSplitAtCommasAndAddUp) {
  EXPECT_EQ(parse({"--domain=erp,inventory", "--domain", "hr"}).domain,
            (std::vector<std::string>{"erp", "inventory", "hr"}));
  // Nothing is trimmed or lowered here.
  EXPECT_EQ(parse({"--domain=erp, HR"}).domain, (std::vector<std::string>{"erp", " HR"}));
  EXPECT_EQ(parse({"--domain", "a,,b"}).domain, (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(parse({"--domain="}).domain, (std::vector<std::string>{""}));
  EXPECT_EQ(parse({"--domain=a,"}).domain, (std::vector<std::string>{"a", ""}));
}

// An attached value may start with '-', and a following "-" is taken as a value because a lone
// dash does not look like an option.
TEST(Matching, ValuesAttachedOrFollowing) {
  EXPECT_EQ(parse({"--table=sales*"}).table, "sales*");
  EXPECT_EQ(parse({"--table", "sales*"}).table, "sales*");
  EXPECT_EQ(parse({"--table="}).table, "");
  EXPECT_EQ(parse({"--table", ""}).table, "");
  EXPECT_EQ(parse({"--table=-x"}).table, "-x");
  EXPECT_EQ(parse({"--table", "-"}).table, "-");
  EXPECT_EQ(parse({"--table=a=b"}).table, "a=b");
  EXPECT_EQ(parse({"--table", "sales order"}).table, "sales order");
}

// The "--" only sets trailing_; with no word after it, nothing is reported.
TEST(Matching, LoneDoubleDashAtTheEndChangesNothing) {
  Cli cli = parse({"--show", "--"});
  EXPECT_TRUE(cli.show);
}

// The matcher puts no rule between options, so all four of these reach their fields together.
TEST(Matching, OptionsTheRunRejectsPassTheParser) {
  Cli cli = parse({"--has-kelvo", "--no-kelvo", "--show", "--generate"});
  EXPECT_TRUE(cli.has_kelvo && cli.no_kelvo && cli.show && cli.generate);
}

struct EndCase {
  std::vector<std::string> args;
  Result result;
};

void PrintTo(const EndCase& c, std::ostream* os) {
  for (const auto& a : c.args) *os << a << ' ';
}

class HelpAndVersion : public ::testing::TestWithParam<EndCase> {};

// The first of help or version ends the matching, so later words go unread: "-h --bogus" shows
// help, "-hx" stops at h before x, and in "--table x -h" the x is taken as the table value before
// -h ends the matching.
TEST_P(HelpAndVersion, EndTheMatchingAtOnce) { EXPECT_EQ(match(GetParam().args).result, GetParam().result); }

INSTANTIATE_TEST_SUITE_P(Words, HelpAndVersion,
                         ::testing::Values(EndCase{{"-h"}, Result::short_help}, EndCase{{"--help"}, Result::long_help},
                                           EndCase{{"-V"}, Result::version}, EndCase{{"--version"}, Result::version},
                                           EndCase{{"-h", "--bogus"}, Result::short_help},
                                           EndCase{{"-hx"}, Result::short_help}, EndCase{{"-Vh"}, Result::version},
                                           EndCase{{"--version", "--help"}, Result::version},
                                           EndCase{{"--show", "--help", "--show"}, Result::long_help},
                                           EndCase{{"--table", "x", "-h"}, Result::short_help}),
                         kelvo::test::by_text([](const EndCase& c) { return kelvo::test::command_text(c.args); }));

struct ErrorCase {
  std::vector<std::string> args;
  Kind kind;
  std::string subject;
  std::string option;
  std::optional<std::string> suggestion;
  bool usage_shown;
  // Each expected usage name is a long form with "--", compared through usage_names.
  std::vector<std::string> usage;  // named options; empty: full form
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
  for (const auto& a : c.args) *os << a << ' ';
}

class UsageErrors : public ::testing::TestWithParam<ErrorCase> {};

// Every field of the error is compared, so a change in subject, suggestion or usage line shows up
// as a failure.
TEST_P(UsageErrors, AreFoundWithTheirDetails) {
  const ErrorCase& c = GetParam();
  MatchOutcome outcome = match(c.args);
  ASSERT_EQ(outcome.result, Result::usage_error);
  const UsageError& error = outcome.error;
  EXPECT_EQ(error.kind, c.kind);
  EXPECT_EQ(error.subject, c.subject);
  EXPECT_EQ(error.option, c.option);
  EXPECT_EQ(error.suggestion, c.suggestion);
  EXPECT_EQ(error.usage.shown, c.usage_shown);
  EXPECT_EQ(usage_names(error), c.usage);
}

// The tests expect the display text to show this sequence in place of bytes that are not valid
// UTF-8.
const std::string kFffd = "\xEF\xBF\xBD";

// The suggestion for an unknown long option disregards letter case ("--Show" gives "--show") and
// may differ by more than one letter ("--verbose" gives "--version"). For value sets, "Kelvo" gets
// a suggestion but "KELVO" and "JSON" do not. A value-set word with an invalid byte is reported as
// an invalid value, while a text or list word with one is reported as invalid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Words, UsageErrors,
    ::testing::Values(
        // Unknown long options: a suggestion over the long forms, the usage line names what came before.
        ErrorCase{{"--tabel"}, Kind::unknown_argument, "--tabel", "", "--table", true, {"--table"}},
        ErrorCase{{"--tab"}, Kind::unknown_argument, "--tab", "", "--table", true, {"--table"}},
        ErrorCase{{"--tabel=x"}, Kind::unknown_argument, "--tabel", "", "--table", true, {"--table"}},
        ErrorCase{
            {"--stats", "--formt"}, Kind::unknown_argument, "--formt", "", "--format", true, {"--stats", "--format"}},
        ErrorCase{{"--table=x", "--tabel"}, Kind::unknown_argument, "--tabel", "", "--table", true, {"--table"}},
        ErrorCase{{"--verbose"}, Kind::unknown_argument, "--verbose", "", "--version", true, {"--version"}},
        ErrorCase{{"--show", "--xyz"}, Kind::unknown_argument, "--xyz", "", std::nullopt, true, {"--show"}},
        ErrorCase{{"--xyz"}, Kind::unknown_argument, "--xyz", "", std::nullopt, true, {}},
        ErrorCase{{"--Show"}, Kind::unknown_argument, "--Show", "", "--show", true, {"--show"}},
        ErrorCase{{"--=x"}, Kind::unknown_argument, "--", "", std::nullopt, true, {}},
        // Short options other than -h and -V, bare words, words after "--": no suggestion, full usage.
        ErrorCase{{"-x"}, Kind::unknown_argument, "-x", "", std::nullopt, true, {}},
        ErrorCase{{"-erp"}, Kind::unknown_argument, "-e", "", std::nullopt, true, {}},
        ErrorCase{{"-xh"}, Kind::unknown_argument, "-x", "", std::nullopt, true, {}},
        ErrorCase{{"--bogus", "-h"}, Kind::unknown_argument, "--bogus", "", std::nullopt, true, {}},
        ErrorCase{{"help"}, Kind::unknown_argument, "help", "", std::nullopt, true, {}},
        ErrorCase{{"-"}, Kind::unknown_argument, "-", "", std::nullopt, true, {}},
        ErrorCase{{"sales order"}, Kind::unknown_argument, "sales order", "", std::nullopt, true, {}},
        ErrorCase{{"--", "--show"}, Kind::unknown_argument, "--show", "", std::nullopt, true, {}},
        ErrorCase{{"--show", "--", "-h"}, Kind::unknown_argument, "-h", "", std::nullopt, true, {}},
        ErrorCase{{"--", "--"}, Kind::unknown_argument, "--", "", std::nullopt, true, {}},
        ErrorCase{{"-\xFF"}, Kind::unknown_argument, "-" + kFffd, "", std::nullopt, true, {}},
        ErrorCase{{"--t\xFF"}, Kind::unknown_argument, "--t" + kFffd, "", std::nullopt, true, {}},
        // An option waiting for its value.
        ErrorCase{{"--table"}, Kind::value_required, "", "--table <TABLE>", std::nullopt, false, {}},
        ErrorCase{{"--table", "--show"}, Kind::value_required, "", "--table <TABLE>", std::nullopt, false, {}},
        ErrorCase{{"--table", "--help"}, Kind::value_required, "", "--table <TABLE>", std::nullopt, false, {}},
        ErrorCase{{"--table", "-h"}, Kind::value_required, "", "--table <TABLE>", std::nullopt, false, {}},
        ErrorCase{{"--table", "--show=yes"}, Kind::value_required, "", "--table <TABLE>", std::nullopt, false, {}},
        ErrorCase{{"--table", "--"}, Kind::value_required, "", "--table <TABLE>", std::nullopt, false, {}},
        ErrorCase{{"--table", "--tabel"}, Kind::unknown_argument, "--tabel", "", "--table", true, {"--table"}},
        ErrorCase{{"--path", "--formt"}, Kind::unknown_argument, "--formt", "", "--format", true, {"--format"}},
        ErrorCase{{"--table", "-x"}, Kind::unknown_argument, "-x", "", std::nullopt, true, {}},
        ErrorCase{{"--table", "--", "x"}, Kind::unknown_argument, "x", "", std::nullopt, true, {}},
        ErrorCase{{"--format="}, Kind::value_required, "", "--format <FORMAT>", std::nullopt, false, {}},
        ErrorCase{{"--format"}, Kind::value_required, "", "--format <FORMAT>", std::nullopt, false, {}},
        // Words outside a value set.
        ErrorCase{{"--format", "jsn"}, Kind::invalid_value, "jsn", "--format <FORMAT>", "json", false, {}},
        ErrorCase{{"--format=tabel"}, Kind::invalid_value, "tabel", "--format <FORMAT>", "table", false, {}},
        ErrorCase{{"--format=JSON"}, Kind::invalid_value, "JSON", "--format <FORMAT>", std::nullopt, false, {}},
        ErrorCase{{"--format=csv"}, Kind::invalid_value, "csv", "--format <FORMAT>", std::nullopt, false, {}},
        ErrorCase{{"--lang", "sq"}, Kind::invalid_value, "sq", "--lang <LANG>", "sql", false, {}},
        ErrorCase{{"--lang", "SQL"}, Kind::invalid_value, "SQL", "--lang <LANG>", std::nullopt, false, {}},
        ErrorCase{{"--lang=Kelvo"}, Kind::invalid_value, "Kelvo", "--lang <LANG>", "kelvo", false, {}},
        ErrorCase{{"--lang=KELVO"}, Kind::invalid_value, "KELVO", "--lang <LANG>", std::nullopt, false, {}},
        ErrorCase{{"--lang=sq\xFF"}, Kind::invalid_value, "sq" + kFffd, "--lang <LANG>", "sql", false, {}},
        // Flags with a value.
        ErrorCase{{"--show=yes"}, Kind::unexpected_value, "yes", "--show", std::nullopt, true, {"--show"}},
        ErrorCase{{"--stats", "--show=yes"},
                  Kind::unexpected_value,
                  "yes",
                  "--show",
                  std::nullopt,
                  true,
                  {"--stats", "--show"}},
        ErrorCase{{"--show", "--show="}, Kind::unexpected_value, "", "--show", std::nullopt, true, {"--show"}},
        // Repeated options.
        ErrorCase{{"--show", "--show"}, Kind::repeated_option, "", "--show", std::nullopt, true, {}},
        ErrorCase{{"--table", "a", "--table=b"}, Kind::repeated_option, "", "--table <TABLE>", std::nullopt, true, {}},
        ErrorCase{
            {"--lang", "sql", "--lang", "sql"}, Kind::repeated_option, "", "--lang <LANG>", std::nullopt, true, {}},
        ErrorCase{
            {"--lang", "sql", "--lang", "bogus"}, Kind::repeated_option, "", "--lang <LANG>", std::nullopt, true, {}},
        // Invalid text.
        ErrorCase{{"--table", "a\xFF"}, Kind::invalid_utf8, "", "", std::nullopt, true, {}},
        ErrorCase{{"--path=\xC3"}, Kind::invalid_utf8, "", "", std::nullopt, true, {}},
        ErrorCase{{"--domain=a,\xFF"}, Kind::invalid_utf8, "", "", std::nullopt, true, {}}),
    kelvo::test::by_text([](const ErrorCase& c) { return kelvo::test::command_text(c.args); }));

TEST(Matching, WordsAfterTheFirstFaultAreNotExamined) {
  // The repeated --show comes first; the invalid value after it is never read.
  MatchOutcome outcome = match({"--show", "--show", "--lang=bogus"});
  // Matching stopped at the first fault, so only the repeat is reported.
  EXPECT_EQ(outcome.error.kind, Kind::repeated_option);
}

// Under wtf8, the three bytes show as one kFffd in the subject of an invalid value, while the same
// bytes in a text option are reported as invalid UTF-8.
TEST(Matching, UnpairedSurrogateInAWindowsWordIsShownOnce) {
  // "--lang=s" followed by the three bytes of U+D800.
  MatchOutcome outcome = kelvo::match_arguments(command(), {"--lang=s\xED\xA0\x80"}, kelvo::WordEncoding::wtf8);
  ASSERT_EQ(outcome.result, Result::usage_error);
  EXPECT_EQ(outcome.error.subject, "s" + kFffd);
  outcome = kelvo::match_arguments(command(), {"--table=\xED\xA0\x80"}, kelvo::WordEncoding::wtf8);
  EXPECT_EQ(outcome.error.kind, Kind::invalid_utf8);
}

TEST(FillCli, AFlagWithoutValueIsReportedByItsId) {
  MatchOutcome outcome = match({});
  ASSERT_EQ(outcome.result, Result::matched);
  kelvo::Matches matches = outcome.matches;
  // Resetting a flag after the defaults were applied leaves it with no value. fill_cli stops at
  // the lowest failing index, so index 5 is reported and index 16 is not.
  matches.options[5].flag.reset();   // example
  matches.options[16].flag.reset();  // has_kelvo: only the first is reported
  auto filled = kelvo::fill_cli(command(), matches);
  ASSERT_TRUE(std::holds_alternative<std::string>(filled));
  EXPECT_EQ(std::get<std::string>(filled), "the following required argument was not provided: example");
}

TEST(FillCli, AValueOfTheWrongTypeCountsAsMissing) {
  kelvo::Matches matches = match({}).matches;
  // The format option now holds a Lang, which is the wrong type for its Format field.
  matches.options[14].parsed = Lang::sql;  // format
  auto filled = kelvo::fill_cli(command(), matches);
  ASSERT_TRUE(std::holds_alternative<std::string>(filled));
  EXPECT_EQ(std::get<std::string>(filled), "the following required argument was not provided: format");
}

TEST(FillCli, ErrorReportUsesTheCommandNameAndTheFullUsage) {
  // The report names the command, not a program path, and always carries the full usage line.
  EXPECT_EQ(kelvo::command_for_error("the following required argument was not provided: lang").render(false),
            "error: the following required argument was not provided: lang\n"
            "\n"
            "Usage: kelvo-tools [OPTIONS]\n"
            "\n"
            "For more information, try '--help'.\n");
}

}  // namespace
