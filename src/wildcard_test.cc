/*
 * Checks the table wildcard against its rules in two steps: first wildcards that must not compile,
 * then pairs of wildcard and text with the expected whole-text result. Each match case asserts
 * that its wildcard compiles before matching, so a mistyped wildcard fails loudly instead of
 * passing as a non-match. The match cases are grouped by feature: literals, single stars, question
 * marks, double stars as whole components, separators and sets.
 */
#include "src/wildcard.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace {

using kelvo::Wildcard;

class InvalidWildcard : public ::testing::TestWithParam<std::string> {};

// The wildcard is streamed into the failure message so that the report names the failing case.
TEST_P(InvalidWildcard, DoesNotCompile) { EXPECT_FALSE(Wildcard::compile(GetParam()).has_value()) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(Rules, InvalidWildcard,
                         ::testing::Values(
                             // Three or more stars.
                             "***", "****", "a***", "**/***",
                             // Two stars that are not a whole component.
                             "sales**", "**sales", "a**b", "a/**b", "x**/y", "a\\**b", "**.sql",
                             // A bracket that opens no complete set.
                             "[", "[]", "[!", "[!]", "[abc", "abc[", "a[]b", "[!abc", "[a-z"),
                         kelvo::test::by_text([](const std::string& wildcard) { return wildcard; }));

struct MatchCase {
  std::string wildcard;
  std::string text;
  bool matches;
};

// Lets gtest show a failing case as its wildcard, text and expected result, where it would
// otherwise print raw bytes.
void PrintTo(const MatchCase& c, std::ostream* os) {
  *os << "'" << c.wildcard << "' on '" << c.text << "' -> " << c.matches;
}

class WildcardMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(WildcardMatch, WholeTextCaseSensitive) {
  const MatchCase& c = GetParam();
  std::optional<Wildcard> wildcard = Wildcard::compile(c.wildcard);
  ASSERT_TRUE(wildcard.has_value());
  EXPECT_EQ(wildcard->matches(c.text), c.matches);
}

// Some traced cases follow. "[a-c-e]" reads as the range a to c, then a lone hyphen, then e, so d
// fails. "[z-a]" is an empty range and matches nothing. "[+-/]" is one range from plus to slash,
// so it admits the comma but not a backslash, because only a lone separator in a set is paired
// with the other separator. "\\*" is a literal separator followed by a star, not an escaped star.
// The long star wildcard fails on sixty letters a for want of a final b, and must do so quickly.
INSTANTIATE_TEST_SUITE_P(
    Rules, WildcardMatch,
    ::testing::Values(
        // Literals: whole text, exact case, no other normalisation.
        MatchCase{"sales_order", "sales_order", true}, MatchCase{"sales_order", "sales_order_item", false},
        MatchCase{"SALES*", "sales_order", false}, MatchCase{"", "", true}, MatchCase{"", "a", false},
        MatchCase{"]", "]", true}, MatchCase{"a!b", "a!b", true}, MatchCase{"é", "é", true},
        MatchCase{"é", "e\u0301", false},
        // One star: any run, the empty one and separators included.
        MatchCase{"sales*", "sales_order", true}, MatchCase{"sales*", "sales", true},
        MatchCase{"sales*", "xsales", false}, MatchCase{"*_item", "sales_order_item", true}, MatchCase{"*", "", true},
        MatchCase{"*", "a/b\\c", true}, MatchCase{"*", ".hidden", true}, MatchCase{"*sales*", "pos_sales_x", true},
        MatchCase{"a*a*a*a*a*a*a*a*a*a*a*a*a*b", std::string(60, 'a'), false},
        // Question mark: exactly one character, a multi-byte one or a separator too.
        MatchCase{"?", "a", true}, MatchCase{"?", "", false}, MatchCase{"?", "ab", false}, MatchCase{"?", "/", true},
        MatchCase{"?", "→", true}, MatchCase{"?", "表", true},
        // Two stars as a whole component.
        MatchCase{"**", "", true}, MatchCase{"**", "a/b", true}, MatchCase{"**/*", "sales_order", true},
        MatchCase{"**/*", "", true}, MatchCase{"**/sales*", "sales_order", true},
        MatchCase{"**/sales*", "x/sales_order", true}, MatchCase{"**\\sales*", "x/y\\sales_order", true},
        MatchCase{"**/sales*", "xsales_order", false}, MatchCase{"**/**/x", "x", true},
        MatchCase{"**/**/x", "a/b/x", true}, MatchCase{"a/**", "a/", true}, MatchCase{"a/**", "a\\b/c", true},
        MatchCase{"a/**", "a", false}, MatchCase{"a/**/b", "a/b", true}, MatchCase{"a/**/b", "a/x/y/b", true},
        MatchCase{"a\\**\\b", "a/x\\b", true}, MatchCase{"a/**/b", "a/xb", false},
        // Two stars that took the separator after them still match only a run
        // ending in one when nothing follows.
        MatchCase{"**/", "anything", false}, MatchCase{"**/", "", true}, MatchCase{"**/", "a/b\\", true},
        MatchCase{"**\\", "a/", true}, MatchCase{"**/**/", "sales_order", false}, MatchCase{"**/**/", "a/b/", true},
        MatchCase{"**/**/", "", true}, MatchCase{"a/**/", "a/", true}, MatchCase{"a/**/", "a/x", false},
        MatchCase{"a/**/", "a/x/", true}, MatchCase{"/**/", "/", true}, MatchCase{"/**/", "/x", false},
        MatchCase{"**/**", "sales_order", true}, MatchCase{"a/**/**", "a/x", true},
        // Separators: a literal / or \ matches either; no escape character.
        MatchCase{"a/b", "a\\b", true}, MatchCase{"a\\b", "a/b", true}, MatchCase{"\\*", "/x", true},
        MatchCase{"\\*", "*", false},
        // Sets.
        MatchCase{"*[_]log", "audit_log", true}, MatchCase{"*[_]log", "login_log", true},
        MatchCase{"*[_]log", "catalog", false}, MatchCase{"[*]", "*", true}, MatchCase{"[*]", "a", false},
        MatchCase{"[?]", "?", true}, MatchCase{"[?]", "a", false}, MatchCase{"[[]", "[", true},
        MatchCase{"[]a]", "]", true}, MatchCase{"[]a]", "a", true}, MatchCase{"[]a]", "b", false},
        MatchCase{"[]]", "]", true}, MatchCase{"[!]]", "]", false}, MatchCase{"[!]]", "a", true},
        MatchCase{"[!]]", "", false}, MatchCase{"[!!]", "!", false}, MatchCase{"[!!]", "x", true},
        MatchCase{"[!]a]", "a", false}, MatchCase{"[a-z]", "m", true}, MatchCase{"[a-z]", "M", false},
        MatchCase{"[a-z]", "-", false}, MatchCase{"[z-a]", "a", false}, MatchCase{"[z-a]", "m", false},
        MatchCase{"[-a]", "-", true}, MatchCase{"[-a]", "a", true}, MatchCase{"[a-]", "-", true},
        MatchCase{"[a-c-e]", "-", true}, MatchCase{"[a-c-e]", "d", false}, MatchCase{"[a-c-e]", "e", true},
        MatchCase{"[!a-c]", "d", true}, MatchCase{"[!a-c]", "b", false}, MatchCase{"[/]", "\\", true},
        MatchCase{"[\\]", "/", true}, MatchCase{"[!/]", "\\", false}, MatchCase{"[+-/]", "/", true},
        MatchCase{"[+-/]", ",", true}, MatchCase{"[+-/]", "\\", false}, MatchCase{"[à-ä]", "ã", true},
        MatchCase{"[à-ä]", "a", false}, MatchCase{"[表]?", "表格", true}, MatchCase{"[ab]", "ab", false}),
    kelvo::test::by_text([](const MatchCase& c) { return c.wildcard + " " + c.text; }));

}  // namespace
