// Splitting a Windows command line into words, kept without loss.
#include "platform/windows_command_line.h"

#include <gtest/gtest.h>

#include "platform/utf16.h"

namespace {

using platform::split_windows_command_line;

// name becomes the GoogleTest case name, so it must stay letters, digits and underscores. line and
// words are UTF-16 so that unpaired surrogates can be written.
struct SplitCase {
  std::string name;
  std::u16string line;
  std::vector<std::u16string> words;
};

// GoogleTest finds this PrintTo by argument-dependent lookup, so a failing parameter is printed as
// its case name rather than as the raw bytes of the struct.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitWindowsCommandLine : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitWindowsCommandLine, GivesTheWords) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(split_windows_command_line(c.line), c.words);
}

// Traced: in the program word of C:\x\"y z" a the backslash stays and the quote only starts
// grouping, so the blank is kept and the word is C:\x\y z. In k --path "C:\out\" --show a single
// backslash makes the quote literal, grouping never closes, and the rest of the line joins the
// word. Four backslashes and a quote give two backslashes and open grouping.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitWindowsCommandLine,
    ::testing::Values(
        SplitCase{"empty_line_gives_no_words", u"", {}},
        SplitCase{"program_word_alone", u"kelvo-tools", {u"kelvo-tools"}},
        SplitCase{"blanks_after_program_word", u"kelvo-tools  \t ", {u"kelvo-tools"}},
        SplitCase{"quoted_program_path_keeps_blank_and_backslashes",
                  u"\"C:\\Program Files\\kelvo-tools.exe\" --help",
                  {u"C:\\Program Files\\kelvo-tools.exe", u"--help"}},
        // The program word knows no escapes: the backslash stays and the quote only groups.
        SplitCase{"program_word_backslash_before_quote", u"C:\\x\\\"y z\" a", {u"C:\\x\\y z", u"a"}},
        SplitCase{"leading_blank_gives_empty_program_word", u" a", {u"", u"a"}},
        SplitCase{"blanks_and_tabs_separate", u"k a \t b\tc", {u"k", u"a", u"b", u"c"}},
        SplitCase{"quoted_words_stay_one_word", u"k \"sales order\"", {u"k", u"sales order"}},
        SplitCase{"quotes_inside_a_word", u"k --table=\"sales order\"", {u"k", u"--table=sales order"}},
        SplitCase{
            "backslash_before_closing_quote_escapes_it", u"k --path \"C:\\out\\\"", {u"k", u"--path", u"C:\\out\""}},
        SplitCase{"escaped_quote_runs_on_to_the_end",
                  u"k --path \"C:\\out\\\" --show",
                  {u"k", u"--path", u"C:\\out\" --show"}},
        SplitCase{"two_backslashes_before_closing_quote", u"k --path \"C:\\out\\\\\"", {u"k", u"--path", u"C:\\out\\"}},
        SplitCase{"pair_of_quotes_is_an_empty_word", u"k \"\" x", {u"k", u"", u"x"}},
        SplitCase{"pair_of_quotes_at_the_end", u"k \"\"", {u"k", u""}},
        SplitCase{"doubled_quote_inside_quotes", u"k \"a\"\"b\"", {u"k", u"a\"b"}},
        SplitCase{"three_backslashes_and_quote", u"k a\\\\\\\"b", {u"k", u"a\\\"b"}},
        SplitCase{"four_backslashes_and_quote", u"k a\\\\\\\\\"b c\"", {u"k", u"a\\\\b c"}},
        SplitCase{"backslashes_without_quote_stay", u"k a\\\\b\\", {u"k", u"a\\\\b\\"}},
        SplitCase{"unclosed_quote_ends_with_the_line", u"k \"abc def", {u"k", u"abc def"}},
        SplitCase{"quote_closed_then_more_text", u"k \"ab\"cd", {u"k", u"abcd"}},
        SplitCase{"lone_quote_at_end_gives_empty_word", u"k \"", {u"k", u""}},
        SplitCase{"unpaired_surrogate_is_kept",
                  std::u16string(u"k a") + char16_t(0xD800) + u"b",
                  {u"k", std::u16string(u"a") + char16_t(0xD800) + u"b"}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

// Covers the whole chain: a program word without escapes, a quoted argument, and a last word
// ending in a lone high surrogate. That surrogate reaches the output as bytes instead of making
// the conversion fail.
TEST(WindowsCommandLineWords, AreTheSplitWordsWithoutLoss) {
  std::u16string line = u"\"C:\\Program Files\\kt.exe\" --table \"sales order\" x";
  line += char16_t(0xD800);
  const platform::ProcessWords words = platform::windows_command_line_words(line);
  EXPECT_EQ(words.program, "C:\\Program Files\\kt.exe");
  EXPECT_EQ(words.args, (std::vector<std::string>{"--table", "sales order", "x\xED\xA0\x80"}));
  EXPECT_TRUE(words.from_utf16);
}

// The program word has no value at all here, which differs from an empty string.
TEST(WindowsCommandLineWords, EmptyLineLeavesTheProgramWordToTheCaller) {
  const platform::ProcessWords words = platform::windows_command_line_words(u"");
  EXPECT_FALSE(words.program.has_value());
  EXPECT_TRUE(words.args.empty());
}

// 0xD83D and 0xDE00 join into one four-byte sequence. A lone 0xDC00 between x and y is kept in
// place, neither dropped nor replaced.
TEST(Utf16ToWtf8, PairsBecomeUtf8AndLoneSurrogatesStayAsBytes) {
  std::u16string text = u"a\u00e9";
  text += char16_t(0xD83D);
  text += char16_t(0xDE00);  // U+1F600 as a pair
  EXPECT_EQ(platform::utf16_to_wtf8(text), "a\xC3\xA9\xF0\x9F\x98\x80");

  std::u16string lone = u"x";
  lone += char16_t(0xDC00);
  lone += u"y";
  EXPECT_EQ(platform::utf16_to_wtf8(lone), "x\xED\xB0\x80y");
}

}  // namespace
