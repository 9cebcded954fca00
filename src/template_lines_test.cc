// The line rules of show in SQL form and of the sample-data extract.
#include "src/template_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "src/extract/example_section.h"
#include "tests/support/case_names.h"

namespace {

struct SplitCase {
  std::string text;
  std::vector<std::string> lines;
};

class SplitLines : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, AtLineFeeds) {
  std::vector<std::string> got;
  // The lines come back as string views, and each is copied into a string so that the whole result
  // can be checked against the expected vector in one comparison.
  for (std::string_view line : kelvo::split_template_lines(GetParam().text)) got.emplace_back(line);
  EXPECT_EQ(got, GetParam().lines);
}

// Traced: "a\n" gives the single line "a", because a final line feed ends the last line and opens
// no empty one. A lone "\n" gives one empty line, and "" gives no lines at all. A carriage return
// is dropped only from a line that a line feed ends, so "a\r\r\n" keeps one.
INSTANTIATE_TEST_SUITE_P(Rules, SplitLines,
                         ::testing::Values(SplitCase{"", {}}, SplitCase{"\n", {""}}, SplitCase{"a", {"a"}},
                                           SplitCase{"a\n", {"a"}}, SplitCase{"a\n\nb", {"a", "", "b"}},
                                           SplitCase{"a\r\nb\r\n", {"a", "b"}},
                                           // Only a carriage return right before a line feed goes.
                                           SplitCase{"a\rb\r", {"a\rb\r"}}, SplitCase{"a\r\r\n", {"a\r"}}),
                         kelvo::test::by_text([](const SplitCase& c) { return c.text; }));

// Each case carries a separate name for its test name, because the texts hold hyphens, spaces and
// line feeds, and gtest accepts only letters, digits and underscores in parameter names.
struct StripCase {
  std::string name;
  std::string text;
  std::string stripped;
};

class StripComments : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripComments, KeepsStatementsOnly) {
  EXPECT_EQ(kelvo::strip_sql_comments(GetParam().text), GetParam().stripped);
}

// Traced for blank_comment_blank_is_one_line: "A;\n\n-- c\n\nB;\n" splits into A;, empty, -- c,
// empty, B;. The comment line goes, the two blanks now in a row merge into one, and the lines are
// joined by line feeds with no final one, giving "A;\n\nB;". A line counts as a comment only when
// its text after leading white space starts with two hyphens. Code with a trailing comment stays
// whole, trailing white space included.
INSTANTIATE_TEST_SUITE_P(
    Rules, StripComments,
    ::testing::Values(StripCase{"empty", "", ""}, StripCase{"only_comments_and_blanks", "-- a\n\n--\n   \n-- b\n", ""},
                      StripCase{"comment_lines_go", "-- head\nA;\n-- note\nB;\n", "A;\nB;"},
                      StripCase{"indented_comment_goes", "A;\n  \t-- note\nB;\n", "A;\nB;"},
                      StripCase{"single_hyphen_stays", "A;\n-\nB;\n", "A;\n-\nB;"},
                      StripCase{"closing_parenthesis_stays", "CREATE TABLE t (\n    x INT\n);\n",
                                "CREATE TABLE t (\n    x INT\n);"},
                      StripCase{"code_with_trailing_comment_stays_whole", "  x INT, -- note  \n", "  x INT, -- note  "},
                      StripCase{"blank_run_becomes_one_line", "A;\n\n\n\nB;\n", "A;\n\nB;"},
                      StripCase{"white_blank_line_becomes_empty", "A;\n \t \nB;\n", "A;\n\nB;"},
                      StripCase{"blank_comment_blank_is_one_line", "A;\n\n-- c\n\nB;\n", "A;\n\nB;"},
                      StripCase{"comment_between_blanks_and_code", "A;\n-- c\n\nB;\n", "A;\n\nB;"},
                      StripCase{"no_blank_at_the_ends", "\n\n-- c\n\nA;\n\n-- d\n\n", "A;"},
                      StripCase{"crlf_becomes_lf", "-- c\r\nA;\r\n\r\nB;\r\n", "A;\n\nB;"},
                      StripCase{"no_final_line_feed", "A;\nB;", "A;\nB;"},
                      StripCase{"two_hyphens_alone_go", "A;\n--\nB;\n", "A;\nB;"},
                      StripCase{"code_keeps_its_white_space", "\tA;  \n", "\tA;  "},
                      // Unicode white space counts as blank around a line's text.
                      StripCase{"unicode_blank_line", "A;\n\xE3\x80\x80\nB;\n", "A;\n\nB;"},
                      StripCase{"unicode_indented_comment", "A;\n\xC2\xA0-- c\nB;\n", "A;\nB;"}),
    [](const auto& info) { return info.param.name; });

// Holds nullopt when the text has no start marker at all; otherwise it holds the lines from the
// marker onward.
struct SectionCase {
  std::string name;
  std::string text;
  std::optional<std::string> section;
};

class ExampleSection : public ::testing::TestWithParam<SectionCase> {};

TEST_P(ExampleSection, FromStartMarkerThroughEndMarker) {
  EXPECT_EQ(kelvo::extract::extract_example_section(GetParam().text), GetParam().section);
}

// A rule line is two hyphens, a space and 76 equals signs. It is itself a comment line, and
// rules_around_markers_left_out uses it to show that rules between the markers stay while rules
// just outside them are not taken.
const std::string kRule = "-- " + std::string(76, '=');

// A marker counts only in upper case and only at the start of its line after optional white space,
// but words may follow it. The end marker is looked for only on lines after the start line, so an
// earlier end marker, or one on the start line, closes nothing. Without an end marker the section
// runs to the last line and keeps inner blank and white-only lines as they are. Because the lines
// are joined by line feeds, a text ending in two line feeds leaves one line feed at the section's
// end.
INSTANTIATE_TEST_SUITE_P(
    Rules, ExampleSection,
    ::testing::Values(
        SectionCase{"empty_text", "", std::nullopt},
        SectionCase{"no_marker", "CREATE TABLE t ();\n-- END OF EXAMPLE DATA\n", std::nullopt},
        SectionCase{"lower_case_marker_is_no_marker", "-- contoh data\nx\n", std::nullopt},
        SectionCase{"marker_must_open_the_line", "x -- CONTOH DATA\n", std::nullopt},
        SectionCase{"rules_around_markers_left_out",
                    "A;\n" + kRule + "\n-- CONTOH DATA\n" + kRule + "\n-- row\n" + kRule +
                        "\n-- END OF EXAMPLE DATA\n" + kRule + "\n",
                    "-- CONTOH DATA\n" + kRule + "\n-- row\n" + kRule + "\n-- END OF EXAMPLE DATA"},
        SectionCase{"indented_markers", "\t  -- CONTOH DATA\n  -- x\n \t-- END OF EXAMPLE DATA\nafter\n",
                    "\t  -- CONTOH DATA\n  -- x\n \t-- END OF EXAMPLE DATA"},
        SectionCase{"words_after_the_marker", "-- CONTOH DATA (ringkas)\n-- x\n-- END OF EXAMPLE DATA here\n",
                    "-- CONTOH DATA (ringkas)\n-- x\n-- END OF EXAMPLE DATA here"},
        SectionCase{"end_marker_before_start_ignored",
                    "-- END OF EXAMPLE DATA\n-- CONTOH DATA\n-- x\n-- END OF EXAMPLE DATA\n",
                    "-- CONTOH DATA\n-- x\n-- END OF EXAMPLE DATA"},
        SectionCase{"second_start_marker_is_content", "-- CONTOH DATA\n-- CONTOH DATA again\n-- END OF EXAMPLE DATA\n",
                    "-- CONTOH DATA\n-- CONTOH DATA again\n-- END OF EXAMPLE DATA"},
        SectionCase{"start_on_the_last_line", "A;\n-- CONTOH DATA", "-- CONTOH DATA"},
        SectionCase{"start_on_the_last_line_with_line_feed", "A;\n-- CONTOH DATA\n", "-- CONTOH DATA"},
        SectionCase{"no_end_marker_runs_to_the_last_line", "-- CONTOH DATA\n-- x\n\n  \n-- y\n\n",
                    "-- CONTOH DATA\n-- x\n\n  \n-- y\n"},
        SectionCase{"end_marker_on_the_start_line_does_not_close", "-- CONTOH DATA -- END OF EXAMPLE DATA\n-- x\n",
                    "-- CONTOH DATA -- END OF EXAMPLE DATA\n-- x"},
        SectionCase{"crlf_becomes_lf", "-- CONTOH DATA\r\n-- x\r\n-- END OF EXAMPLE DATA\r\n",
                    "-- CONTOH DATA\n-- x\n-- END OF EXAMPLE DATA"},
        SectionCase{"unicode_white_space_before_marker", "\xE2\x80\x83-- CONTOH DATA\n", "\xE2\x80\x83-- CONTOH DATA"}),
    [](const auto& info) { return info.param.name; });

// The message is compared word for word, and the path comes out exactly as passed in.
TEST(ExampleSection, MissingErrorNamesTheFile) {
  EXPECT_EQ(kelvo::extract::section_missing_error("master-data/simple.sql").message,
            "Section CONTOH DATA tidak ditemukan di file: master-data/simple.sql");
}

}  // namespace
