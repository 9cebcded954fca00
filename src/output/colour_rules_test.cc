#include <gtest/gtest.h>

#include "src/output/colour_rules.h"
#include "tests/support/case_names.h"

namespace {

using Var = std::optional<std::string>;

struct StylingCase {
  Var clicolor_force, no_color, clicolor;
  bool terminal;
  bool styled;
};

class Styling : public ::testing::TestWithParam<StylingCase> {};

TEST_P(Styling, FollowsForceThenNoColorThenClicolorAndTerminal) {
  const StylingCase& c = GetParam();
  EXPECT_EQ(kelvo::output::styling_rule(c.clicolor_force, c.no_color, c.clicolor, c.terminal), c.styled);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, Styling,
    ::testing::Values(
        // Nothing set: only a terminal gets bold.
        StylingCase{{}, {}, {}, false, false}, StylingCase{{}, {}, {}, true, true},
        // CLICOLOR_FORCE other than "0" wins, even into a file and over NO_COLOR.
        StylingCase{"1", {}, {}, false, true}, StylingCase{"", "1", "0", false, true},
        StylingCase{"yes", "", {}, false, true},
        // CLICOLOR_FORCE "0" counts for nothing; NO_COLOR of any value, the empty one included, turns it off.
        StylingCase{"0", "", {}, true, false}, StylingCase{{}, "", {}, true, false},
        StylingCase{{}, "0", {}, true, false},
        // CLICOLOR "0" turns it off; any other value leaves it to the terminal test.
        StylingCase{{}, {}, "0", true, false}, StylingCase{{}, {}, "1", true, true},
        StylingCase{{}, {}, "", true, true}, StylingCase{{}, {}, "1", false, false}),
    // Named by the variables set, then where the output goes.
    kelvo::test::by_text([](const StylingCase& c) {
      std::string text;
      auto add = [&text](const char* name, const Var& v) {
        if (v) text += std::string(name) + " " + (v->empty() ? "empty" : *v) + " ";
      };
      add("force", c.clicolor_force);
      add("no_color", c.no_color);
      add("clicolor", c.clicolor);
      return text + (c.terminal ? "terminal" : "file");
    }));

}  // namespace
