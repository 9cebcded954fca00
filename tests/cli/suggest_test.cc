// Similarity and "did you mean" for option names and values.
#include "src/suggest.h"

#include <gtest/gtest.h>

#include "src/options.h"

namespace {

using kelvo::jaro_similarity;
using kelvo::suggest;

TEST(JaroSimilarity, KnownValues) {
  EXPECT_DOUBLE_EQ(jaro_similarity("", ""), 1.0);
  EXPECT_DOUBLE_EQ(jaro_similarity("", "a"), 0.0);
  EXPECT_DOUBLE_EQ(jaro_similarity("a", ""), 0.0);
  EXPECT_DOUBLE_EQ(jaro_similarity("abc", "xyz"), 0.0);
  EXPECT_DOUBLE_EQ(jaro_similarity("same", "same"), 1.0);
  // One transposition: m = 6, t = 1.
  EXPECT_NEAR(jaro_similarity("MARTHA", "MARHTA"), 0.944444, 1e-6);
  // Lengths 5 and 8 give a window of 8 / 2 - 1 = 3. D, I, O and N match in the same order and X
  // finds no X within three places, so the score is (4/5 + 4/8 + 1) / 3 = 2.3 / 3 ≈ 0.766667.
  EXPECT_NEAR(jaro_similarity("DIXON", "DICKSONX"), 0.766667, 1e-6);
  // Case counts.
  EXPECT_DOUBLE_EQ(jaro_similarity("SQL", "sql"), 0.0);
}

// The two-byte "é" must count as one character, so the score equals that of "cafx" against "cafe":
// three matches in four places, no transpositions, (3/4 + 3/4 + 3/3) / 3.
TEST(JaroSimilarity, CountsCharactersNotBytes) {
  // "é" is two bytes; over characters the texts differ in one of four places.
  EXPECT_DOUBLE_EQ(jaro_similarity("caf\xC3\xA9", "cafe"), jaro_similarity("cafx", "cafe"));
}

// The other letters a, c and d each fall inside the window and keep their order in both texts, so
// m = 3 and t = 0.
TEST(JaroSimilarity, MatchWindowIsHalfTheLongerLengthLessOne) {
  // Lengths 4 and 4: window 1. "b" at 1 and 3 are two apart: no match.
  EXPECT_NEAR(jaro_similarity("abcd", "acdb"), (3.0 / 4 + 3.0 / 4 + 1.0) / 3, 1e-12);
}

// The program's real option list is built once, on the first call, and kept in the static vector,
// so the cases below suggest from the option names users can actually type.
std::vector<std::string_view> long_names() {
  std::vector<std::string_view> names;
  static const std::vector<kelvo::OptionDef> options =
      kelvo::parser_options(kelvo::build_command(kelvo::new_command("kelvo-tools")));
  for (const auto& option : options) names.push_back(option.long_name);
  return names;
}

// candidates is a function that the test calls when a case runs, so the word lists are built then,
// not when the cases are listed.
struct SuggestCase {
  std::string given;
  std::vector<std::string_view> (*candidates)();
  std::optional<std::string> expected;
};

// Lets gtest name a failing case by its given text in its messages.
void PrintTo(const SuggestCase& c, std::ostream* os) { *os << "'" << c.given << "'"; }

class Suggestions : public ::testing::TestWithParam<SuggestCase> {};

// An empty optional means no candidate was similar enough: "csv", "", "xyz" and "SQL" against
// lower-case "sql" all expect one.
TEST_P(Suggestions, PickTheMostSimilar) {
  const SuggestCase& c = GetParam();
  EXPECT_EQ(suggest(c.given, c.candidates()), c.expected);
}

// Wraps each value list in a plain function so it fits the candidates pointer of SuggestCase.
std::vector<std::string_view> lang_words() { return kelvo::lang_values(); }
std::vector<std::string_view> format_words() { return kelvo::format_values(); }

INSTANTIATE_TEST_SUITE_P(
    Words, Suggestions,
    ::testing::Values(SuggestCase{"jsn", format_words, "json"}, SuggestCase{"tabel", format_words, "table"},
                      SuggestCase{"csv", format_words, std::nullopt}, SuggestCase{"sq", lang_words, "sql"},
                      SuggestCase{"SQL", lang_words, std::nullopt}, SuggestCase{"", lang_words, std::nullopt},
                      SuggestCase{"tabel", long_names, "table"}, SuggestCase{"formt", long_names, "format"},
                      SuggestCase{"verbose", long_names, "version"},
                      // list-domains beats list-sections and list-categories.
                      SuggestCase{"list", long_names, "list-domains"}, SuggestCase{"hepl", long_names, "help"},
                      SuggestCase{"xyz", long_names, std::nullopt}));

// On equal scores the candidate that comes later wins, so swapping the two candidates swaps the
// answer.
TEST(Suggest, EquallySimilarCandidatesGoToTheLaterOne) {
  // Both score (2/3 + 2/3 + 1) / 3.
  EXPECT_EQ(suggest("abc", {"abx", "aby"}), "aby");
  EXPECT_EQ(suggest("abc", {"aby", "abx"}), "abx");
}

}  // namespace
