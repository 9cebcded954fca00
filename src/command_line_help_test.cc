// Help layout rules beyond the shipped options, colour decisions, the program
// name and styled rendering.
#include "src/command_line_help.h"

#include <gtest/gtest.h>

#include "src/command_line_style.h"
#include "src/command_line_words.h"
#include "src/output/colour_rules.h"
#include "tests/support/case_names.h"

namespace {

using kelvo::StyledText;
using kelvo::TextStyle;
using kelvo::output::ColourEnvironment;

// Builds a long-only flag whose id is its long name, with every other field left at its default;
// the expected help shows such an option with six spaces before "--", where "-h, " would stand for
// an option with a short form.
kelvo::OptionDef flag(std::string long_name, std::string help) {
  kelvo::OptionDef option;
  option.id = long_name;
  option.long_name = std::move(long_name);
  option.kind = kelvo::OptionKind::flag;
  option.help = std::move(help);
  return option;
}

// Once one option has to put its help below, every option in the list does, each help text on its
// own line indented by ten spaces, as the expected text shows.
TEST(ShortHelp, VeryWideOptionsPutEveryHelpTextBelowItsOption) {
  kelvo::Command command = kelvo::new_command("demo");
  command.about = "Demo";
  command.version = "1.0";
  // 2 + 4 + 40 + 2 = 48 columns before the help: more than 40 percent of 100,
  // and this help text does not fit into the 52 columns left.
  command.options.push_back(flag(std::string(38, 'w'), std::string(60, 'x')));
  // "Fits" would fit beside "--short", yet the expected text puts it below as well, so the layout
  // is chosen for the whole option list and not option by option.
  command.options.push_back(flag("short", "Fits"));
  // add_parser_options appends -h and -V after the options already defined, which is why they are
  // listed last in the expected help.
  kelvo::add_parser_options(command);
  EXPECT_EQ(kelvo::short_help(command, "demo").render(false),
            "Demo\n"
            "\n"
            "Usage: demo [OPTIONS]\n"
            "\n"
            "Options:\n"
            "      --" +
                std::string(38, 'w') +
                "\n"
                "          " +
                std::string(60, 'x') +
                "\n"
                "      --short\n"
                "          Fits\n"
                "  -h, --help\n"
                "          Print help\n"
                "  -V, --version\n"
                "          Print version\n");
}

// The option column is again 48 columns wide, and 52 characters of help fill exactly the 52
// columns left (48 + 52 = 100), so the help stays on the option's line, two spaces after the name.
TEST(ShortHelp, WideOptionsWhoseHelpFitsStayOnOneLine) {
  kelvo::Command command = kelvo::new_command("demo");
  command.version = "1.0";
  command.options.push_back(flag(std::string(38, 'w'), std::string(52, 'x')));
  kelvo::add_parser_options(command);
  // Only a substring is checked, so the missing about text and the header lines do not matter
  // here.
  std::string help = kelvo::short_help(command, "demo").render(false);
  EXPECT_NE(help.find("      --" + std::string(38, 'w') + "  " + std::string(52, 'x') + "\n"), std::string::npos)
      << help;
}

// render(true) puts each styled piece between its own sequence and the reset "\x1b[0m"; the error
// style gives two sequences, bold then red, while the unstyled spaces and the placeholder piece
// get none; render(false) drops every sequence and keeps only the text.
TEST(StyledText, EachStyledPieceIsClosedByAReset) {
  StyledText text;
  text.add("error:", TextStyle::error)
      .add(" ")
      .add("x", TextStyle::invalid)
      .add(" ")
      .add("<V>", TextStyle::placeholder);
  EXPECT_EQ(text.render(true), "\x1b[1m\x1b[31merror:\x1b[0m \x1b[33mx\x1b[0m <V>");
  EXPECT_EQ(text.render(false), "error: x <V>");
}

// A console without escape sequences shows the colour of each style through
// its text attributes, taken from the style's ANSI sequence.
struct ConsoleColourCase {
  std::string name;
  TextStyle style;
  std::optional<unsigned> colour;  // red, green and blue in bits 0, 1 and 2
};

// The parameter is the style itself, so a change to any style's sequence shows up here as a
// changed console colour.
class ConsoleColour : public ::testing::TestWithParam<ConsoleColourCase> {};

// error yields 1 (the red bit), invalid yields 3 (red and green) and valid yields 2 (green);
// styles whose sequence sets no foreground colour yield nullopt.
TEST_P(ConsoleColour, ComesFromTheStylesSequence) {
  EXPECT_EQ(platform::ansi_foreground_colour(kelvo::ansi_sequence(GetParam().style)), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Styles, ConsoleColour,
                         ::testing::Values(ConsoleColourCase{"error_red", TextStyle::error, 1u},
                                           ConsoleColourCase{"invalid_yellow", TextStyle::invalid, 3u},
                                           ConsoleColourCase{"valid_green", TextStyle::valid, 2u},
                                           ConsoleColourCase{"heading_bold_only", TextStyle::heading, std::nullopt},
                                           ConsoleColourCase{"literal_bold_only", TextStyle::literal, std::nullopt},
                                           ConsoleColourCase{"placeholder_plain", TextStyle::placeholder,
                                                             std::nullopt}),
                         kelvo::test::by_name);

struct SequenceCase {
  std::string sequences;
  std::optional<unsigned> colour;
};

class ForegroundColour : public ::testing::TestWithParam<SequenceCase> {};

// The last foreground number from 30 to 37 decides: "\x1b[31m\x1b[37m" gives 7 and not 1, a bold
// "1" before or after "34" or "36" leaves the colour alone, and a sequence without its closing
// 'm', an empty string or numbers outside 30 to 37 give nullopt.
TEST_P(ForegroundColour, IsTheLastOneSelected) {
  EXPECT_EQ(platform::ansi_foreground_colour(GetParam().sequences), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Sequences, ForegroundColour,
                         ::testing::Values(SequenceCase{"\x1b[1;36m", 6u}, SequenceCase{"\x1b[31m\x1b[37m", 7u},
                                           SequenceCase{"\x1b[30m", 0u}, SequenceCase{"\x1b[34;1m", 4u},
                                           // Background, bright and 256-colour numbers are no foreground 30-37.
                                           SequenceCase{"\x1b[41m", std::nullopt},
                                           SequenceCase{"\x1b[91m", std::nullopt},
                                           SequenceCase{"\x1b[38;5;1m", std::nullopt},
                                           SequenceCase{"\x1b[310m", std::nullopt}, SequenceCase{"", std::nullopt},
                                           SequenceCase{"\x1b[32", std::nullopt}),
                         kelvo::test::by_text([](const SequenceCase& c) { return c.sequences; }));

struct ColourCase {
  std::string name;
  ColourEnvironment environment;
  bool expected;
};

// Lets gtest print the case's name instead of the bytes of its fields when a case fails.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class ColourDecision : public ::testing::TestWithParam<ColourCase> {};

// The cases fix the order: a non-empty no_color turns colour off even against force; otherwise a
// non-empty force turns it on even into a pipe; otherwise clicolor "0" turns it off; otherwise
// only a terminal gets colour, and a term of "dumb" turns it off unless clicolor is set or ci is
// set, even to an empty value.
TEST_P(ColourDecision, FollowsTheVariablesInOrder) {
  EXPECT_EQ(kelvo::output::colour_enabled(GetParam().environment), GetParam().expected);
}

// Arguments are passed in the order of ColourEnvironment's fields, so the cases below read as
// columns in that same order.
ColourEnvironment env(std::optional<std::string> no_color, std::optional<std::string> force,
                      std::optional<std::string> clicolor, std::optional<std::string> term,
                      std::optional<std::string> ci, bool terminal) {
  return ColourEnvironment{no_color, force, clicolor, term, ci, terminal};
}

// A named nullopt keeps the unset columns of the case table short.
const std::nullopt_t unset = std::nullopt;

// The lambda uses each case's name as the test name, so names must stay unique and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourDecision,
    ::testing::Values(ColourCase{"pipe", env(unset, unset, unset, unset, unset, false), false},
                      ColourCase{"terminal", env(unset, unset, unset, unset, unset, true), true},
                      ColourCase{"terminal_xterm", env(unset, unset, unset, "xterm", unset, true), true},
                      ColourCase{"force_into_pipe", env(unset, "1", unset, unset, unset, false), true},
                      ColourCase{"empty_force_does_nothing", env(unset, "", unset, unset, unset, false), false},
                      ColourCase{"no_color_wins_over_force", env("1", "1", unset, unset, unset, false), false},
                      ColourCase{"no_color_on_terminal", env("1", unset, unset, unset, unset, true), false},
                      ColourCase{"empty_no_color_does_nothing", env("", "1", unset, unset, unset, false), true},
                      ColourCase{"clicolor_zero", env(unset, unset, "0", unset, unset, true), false},
                      ColourCase{"clicolor_zero_loses_to_force", env(unset, "1", "0", unset, unset, false), true},
                      ColourCase{"clicolor_one_into_pipe", env(unset, unset, "1", unset, unset, false), false},
                      ColourCase{"dumb_terminal", env(unset, unset, unset, "dumb", unset, true), false},
                      ColourCase{"dumb_terminal_with_clicolor", env(unset, unset, "1", "dumb", unset, true), true},
                      ColourCase{"dumb_terminal_with_empty_ci", env(unset, unset, unset, "dumb", "", true), true},
                      ColourCase{"dumb_terminal_with_clicolor_zero", env(unset, unset, "0", "dumb", "1", true), false}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return info.param.name; });

struct NameCase {
  std::optional<std::string> program;
  platform::PathStyle style;
  std::string expected;
};

// An unset program word is printed as "(none)", so it cannot be confused with an empty word.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.program.value_or("(none)"); }

class ProgramName : public ::testing::TestWithParam<NameCase> {};

// program_name keeps the last path component of the program word and falls back to the command
// name when there is no word, the word is empty, no usable component is left (as for "C:", "C:\\",
// "." or "a\\..") or the component is not valid text (the two cases with raw bytes).
TEST_P(ProgramName, IsTheLastComponentOrTheCommandName) {
  kelvo::CommandLineWords words;
  words.program = GetParam().program;
  words.path_style = GetParam().style;
  EXPECT_EQ(kelvo::program_name(words, "kelvo-tools"), GetParam().expected);
}

using platform::PathStyle;

// Windows style splits at both '\\' and '/' and after a drive's colon and skips a trailing
// separator ("C:\\tools\\" gives "tools"); POSIX style splits only at '/', so "dir\\kt" stays
// whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramName,
    ::testing::Values(
        NameCase{"kelvo-tools", PathStyle::windows, "kelvo-tools"},
        NameCase{"C:\\tools\\kelvo-tools.exe", PathStyle::windows, "kelvo-tools.exe"},
        NameCase{"C:/tools/kt.exe", PathStyle::windows, "kt.exe"}, NameCase{"C:kt.exe", PathStyle::windows, "kt.exe"},
        NameCase{"C:\\tools\\", PathStyle::windows, "tools"}, NameCase{"C:", PathStyle::windows, "kelvo-tools"},
        NameCase{"C:\\", PathStyle::windows, "kelvo-tools"}, NameCase{"", PathStyle::windows, "kelvo-tools"},
        NameCase{".", PathStyle::windows, "kelvo-tools"}, NameCase{"a\\..", PathStyle::windows, "kelvo-tools"},
        NameCase{"C:\\x\\k\xED\xA0\x80.exe", PathStyle::windows, "kelvo-tools"},
        NameCase{"./build/kelvo-tools", PathStyle::posix, "kelvo-tools"},
        NameCase{"/usr/bin/kt", PathStyle::posix, "kt"}, NameCase{"dir\\kt", PathStyle::posix, "dir\\kt"},
        NameCase{"/", PathStyle::posix, "kelvo-tools"}, NameCase{"/bin/k\xFF", PathStyle::posix, "kelvo-tools"},
        NameCase{std::nullopt, PathStyle::posix, "kelvo-tools"}),
    kelvo::test::by_text([](const NameCase& c) { return c.program.value_or("unset"); }));

}  // namespace
