// Similarity and "did you mean" for option names and values.
#include "src/suggest.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "src/options.h"
#include "tests/support/case_names.h"

namespace kelvo {
void PrintTo(Similarity s, std::ostream* os) { *os << s.numerator << "/" << s.denominator; }
}  // namespace kelvo

namespace {

using kelvo::jaro_similarity;
using kelvo::Similarity;
using kelvo::suggest;

TEST(JaroSimilarity, KnownValues) {
  EXPECT_EQ(jaro_similarity("", ""), (Similarity{1, 1}));
  EXPECT_EQ(jaro_similarity("", "a"), (Similarity{0, 1}));
  EXPECT_EQ(jaro_similarity("a", ""), (Similarity{0, 1}));
  EXPECT_EQ(jaro_similarity("abc", "xyz"), (Similarity{0, 1}));
  EXPECT_EQ(jaro_similarity("same", "same"), (Similarity{1, 1}));
  // One transposition: m = 6, t = 1.
  EXPECT_EQ(jaro_similarity("MARTHA", "MARHTA"), (Similarity{17, 18}));
  EXPECT_EQ(jaro_similarity("DIXON", "DICKSONX"), (Similarity{23, 30}));
  // Case counts.
  EXPECT_EQ(jaro_similarity("SQL", "sql"), (Similarity{0, 1}));
}

TEST(JaroSimilarity, CountsCharactersNotBytes) {
  // "é" is two bytes; over characters the texts differ in one of four places.
  EXPECT_EQ(jaro_similarity("caf\xC3\xA9", "cafe"), jaro_similarity("cafx", "cafe"));
}

TEST(JaroSimilarity, MatchWindowIsHalfTheLongerLengthLessOne) {
  // Lengths 4 and 4: window 1. "b" at 1 and 3 are two apart: no match.
  EXPECT_EQ(jaro_similarity("abcd", "acdb"), (Similarity{5, 6}));
}

TEST(JaroSimilarity, ValuesCompareExactly) {
  // (3/5 + 3/6 + 1) / 3 is 0.7 itself, not a rounding either side of it.
  EXPECT_EQ(jaro_similarity("domxx", "domain"), (Similarity{7, 10}));
  EXPECT_EQ(jaro_similarity("ms-domainvnd", "domain"), jaro_similarity("ms-domainvnd", "list-domains"));
  EXPECT_LT((Similarity{2, 3}), (Similarity{7, 10}));
  EXPECT_GT((Similarity{701, 1000}), (Similarity{7, 10}));
  EXPECT_EQ((Similarity{14, 20}), (Similarity{7, 10}));
  EXPECT_LT((Similarity{0, 1}), (Similarity{1, 1000000}));
  // Neighbouring Fibonacci ratios agree in every term but the last.
  EXPECT_LT((Similarity{8, 13}), (Similarity{13, 21}));
  EXPECT_LT((Similarity{21, 34}), (Similarity{13, 21}));
  EXPECT_LT((Similarity{8, 13}), (Similarity{21, 34}));
  // Cross products of these would not fit in 64 bits.
  constexpr std::uint64_t kMax = UINT64_MAX;
  EXPECT_GT((Similarity{kMax - 1, kMax}), (Similarity{kMax - 2, kMax - 1}));
}

std::vector<std::string_view> long_names() {
  std::vector<std::string_view> names;
  static const kelvo::Command command = kelvo::build_command(kelvo::new_command("kelvo-tools"));
  for (const auto& option : command.options) names.push_back(option.long_name);
  return names;
}

struct SuggestCase {
  std::string given;
  std::vector<std::string_view> (*candidates)();
  std::optional<std::string> expected;
};

void PrintTo(const SuggestCase& c, std::ostream* os) { *os << "'" << c.given << "'"; }

class Suggestions : public ::testing::TestWithParam<SuggestCase> {};

TEST_P(Suggestions, PickTheMostSimilar) {
  const SuggestCase& c = GetParam();
  EXPECT_EQ(suggest(c.given, c.candidates()), c.expected);
}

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
                      SuggestCase{"xyz", long_names, std::nullopt},
                      // Exactly 0.7 is not above it: (3/5 + 3/6 + 1) / 3 and (3/6 + 3/5 + 1) / 3.
                      SuggestCase{"domxx", long_names, std::nullopt}, SuggestCase{"tabxxx", format_words, std::nullopt},
                      SuggestCase{"kelxxx", lang_words, std::nullopt},
                      // domain and list-domains both score 7/9; the later one wins.
                      SuggestCase{"ms-domainvnd", long_names, "list-domains"}),
    kelvo::test::by_text([](const SuggestCase& c) { return c.given; }));

TEST(Suggest, EquallySimilarCandidatesGoToTheLaterOne) {
  // Both score (2/3 + 2/3 + 1) / 3.
  EXPECT_EQ(suggest("abc", {"abx", "aby"}), "aby");
  EXPECT_EQ(suggest("abc", {"aby", "abx"}), "abx");
}

}  // namespace
