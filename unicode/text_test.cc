#include "unicode/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/case_names.h"

namespace {

// Narrow literals below are UTF-8; "\u...." keeps the test source readable in any editor.

std::string encode(char32_t cp) {
  std::string out;
  unicode::append_utf8(out, cp);
  return out;
}

std::vector<std::size_t> cluster_ends(std::string_view text) {
  std::vector<std::size_t> ends;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = unicode::next_grapheme_end(text, pos);
    if (end <= pos) {
      ADD_FAILURE() << "no progress at offset " << pos;
      break;
    }
    ends.push_back(end);
    pos = end;
  }
  return ends;
}

std::string data_file(const char* relative) { return std::string(KELVO_UNICODE_DATA_DIR) + "/" + relative; }

// Shows test texts with every byte outside printable ASCII as \xNN.
std::string escaped(std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 0xF];
    }
  }
  return out + "\"";
}

struct TextCase {
  std::string input;
  std::string expected;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << escaped(c.input) << " -> " << escaped(c.expected); }

// ---- trim ----

class TrimTest : public testing::TestWithParam<TextCase> {};

TEST_P(TrimTest, RemovesWhiteSpaceAtBothEndsOnly) { EXPECT_EQ(unicode::trim(GetParam().input), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, TrimTest,
    testing::Values(TextCase{"", ""}, TextCase{"   ", ""}, TextCase{"  a b  ", "a b"},
                    TextCase{"\t\n\v\f\r x \r\n", "x"}, TextCase{"a\n\nb", "a\n\nb"},  // inside stays
                    TextCase{"\u00a0\u0085x\u3000\u2028\u2029", "x"},  // no-break, next line, ideographic
                    TextCase{"\u1680\u2000\u200a\u202f\u205fx", "x"},  // other Unicode spaces
                    TextCase{"\u200bx\u200b", "\u200bx\u200b"},        // zero width space is not white
                    TextCase{"\u180ex\ufeff", "\u180ex\ufeff"},        // nor these
                    TextCase{" \xC2 x \xE2\x80 ", "\xC2 x \xE2\x80"},  // invalid bytes are kept
                    TextCase{"\xA0x\xA0", "\xA0x\xA0"},                // a lone byte A0 is not U+00A0
                    TextCase{"x\xE2\x80\xA8\xE2\x80\xA8", "x"}),
    kelvo::test::by_text([](const TextCase& c) { return c.input; }));

TEST(IsWhiteSpace, FollowsTheProperty) {
  for (char32_t cp :
       {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0x85, 0xA0, 0x1680, 0x2000, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000})
    EXPECT_TRUE(unicode::is_white_space(cp)) << std::hex << static_cast<std::uint32_t>(cp);
  for (char32_t cp : {0x00, 0x08, 0x0E, 0x1C, 0x41, 0x180E, 0x200B, 0x2060, 0xFEFF, 0x10FFFF, 0x110000})
    EXPECT_FALSE(unicode::is_white_space(cp)) << std::hex << static_cast<std::uint32_t>(cp);
}

// ---- to_lower ----

class ToLowerTest : public testing::TestWithParam<TextCase> {};

TEST_P(ToLowerTest, MapsLikeTheFullLowerCaseMapping) {
  EXPECT_EQ(unicode::to_lower(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToLowerTest,
    testing::Values(TextCase{"", ""}, TextCase{"Sales_Order 42", "sales_order 42"}, TextCase{"@[`{", "@[`{"},
                    TextCase{"\u0130", "i\u0307"},                // capital I with dot above: two characters
                    TextCase{"\u0130STANBUL", "i\u0307stanbul"},  // no language rule applies
                    TextCase{"I", "i"},                           // nor the dotless-i rule
                    TextCase{"\u212A", "k"},                      // Kelvin sign
                    TextCase{"\u212B\u2126", "\u00e5\u03c9"},     // Angstrom and ohm signs
                    TextCase{"\u00c0\u00c9\u00d8", "\u00e0\u00e9\u00f8"},
                    TextCase{"\u00df\u1e9e", "\u00df\u00df"},              // sharp s stays, capital sharp s maps to it
                    TextCase{"\u01c4\u01c5", "\u01c6\u01c6"},              // upper and title case digraphs
                    TextCase{"\u0100\u0101\u0102", "\u0101\u0101\u0103"},  // alternating pairs
                    TextCase{"\u216b", "\u217b"},                          // roman numeral
                    TextCase{"\U00010400", "\U00010428"},                  // outside the basic plane
                    TextCase{"\u0410\u0411\u0412", "\u0430\u0431\u0432"},
                    TextCase{"\u65e5\u672c", "\u65e5\u672c"},  // uncased text unchanged
                    TextCase{"A\xFF"
                             "B\xE2\x82",
                             "a\xFF"
                             "b\xE2\x82"}),  // invalid bytes pass through
    kelvo::test::by_text([](const TextCase& c) { return c.input; }));

// Greek capital sigma lower-cases to the final form at the end of a word.
INSTANTIATE_TEST_SUITE_P(
    FinalSigma, ToLowerTest,
    testing::Values(TextCase{"\u03a3", "\u03c3"},                                      // no cased letter before
                    TextCase{"\u039f\u0394\u039f\u03a3", "\u03bf\u03b4\u03bf\u03c2"},  // word end
                    TextCase{"\u03a3\u0391", "\u03c3\u03b1"},                          // word start
                    TextCase{"\u0391\u03a3\u0391", "\u03b1\u03c3\u03b1"},              // inside a word
                    TextCase{"\u0391\u03a3 \u0392", "\u03b1\u03c2 \u03b2"},            // before a blank
                    TextCase{"\u0391\u03a3.", "\u03b1\u03c2."},                        // before punctuation
                    TextCase{"\u0391\u03a3'\u0391", "\u03b1\u03c3'\u03b1"},            // apostrophe is skipped after
                    TextCase{"\u0391'\u03a3", "\u03b1'\u03c2"},                        // ... and before
                    TextCase{"\u0391\u03a3\u0301", "\u03b1\u03c2\u0301"},              // a trailing mark is skipped
                    TextCase{"1\u03a3", "1\u03c3"},                                    // a digit is not cased
                    TextCase{"a\u03a3", "a\u03c2"},                                    // any cased letter counts
                    TextCase{"\u03a3\u03a3", "\u03c3\u03c2"},                          // second follows a cased one
                    TextCase{"\xFF\u03a3", "\xFF\u03c3"},                              // an invalid byte is not cased
                    TextCase{"\u0391\u03a3\xFF", "\u03b1\u03c2\xFF"}),
    kelvo::test::by_text([](const TextCase& c) { return c.input; }));

// ---- to_lower_simple ----

class ToLowerSimpleTest : public testing::TestWithParam<TextCase> {};

TEST_P(ToLowerSimpleTest, MapsEachCharacterToOne) {
  EXPECT_EQ(unicode::to_lower_simple(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToLowerSimpleTest,
    testing::Values(TextCase{"", ""}, TextCase{"Sales_Order 42", "sales_order 42"}, TextCase{"@[`{", "@[`{"},
                    TextCase{"\u0130", "i"},                    // capital I with dot above: plain i
                    TextCase{"V\u0130RTUALBOX", "virtualbox"},  // ... so a word can match
                    TextCase{"\u212A", "k"},                    // Kelvin sign
                    TextCase{"\u00df\u1e9e", "\u00df\u00df"},   // sharp s stays, capital sharp s maps to it
                    TextCase{"\u01c4\u01c5", "\u01c6\u01c6"},   // upper and title case digraphs
                    TextCase{"\U00010400", "\U00010428"},       // outside the basic plane
                    TextCase{"\u039f\u0394\u039f\u03a3", "\u03bf\u03b4\u03bf\u03c3"},  // no final-sigma rule
                    TextCase{"A\xFF"
                             "B\xE2\x82",
                             "a\xFF"
                             "b\xE2\x82"}),  // invalid bytes pass through
    kelvo::test::by_text([](const TextCase& c) { return c.input; }));

// Every character of the database lower-cases to its own simple mapping, or stays.
TEST(UnicodeDataFile, SimpleLowerCaseOfEveryCharacter) {
  const std::string path = data_file("UnicodeData.txt");
  if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " not installed";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  std::size_t checked = 0;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, ';');) fields.push_back(field);
    if (fields.size() < 14) continue;
    const auto cp = static_cast<char32_t>(std::stoul(fields[0], nullptr, 16));
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;  // no UTF-8 form
    const char32_t lower = fields[13].empty() ? cp : static_cast<char32_t>(std::stoul(fields[13], nullptr, 16));
    EXPECT_EQ(unicode::to_lower_simple(encode(cp)), encode(lower)) << path << ":" << number;
    ++checked;
  }
  EXPECT_GT(checked, 0u) << "no characters read from " << path;
}

TEST(AsciiIequal, IgnoresOnlyAsciiCase) {
  EXPECT_TRUE(unicode::ascii_iequal("Sales_ORDER", "sales_order"));
  EXPECT_TRUE(unicode::ascii_iequal("", ""));
  EXPECT_FALSE(unicode::ascii_iequal("sales", "sales "));
  EXPECT_FALSE(unicode::ascii_iequal("\u00c9", "\u00e9"));
  EXPECT_FALSE(unicode::ascii_iequal("k", "\u212A"));
  EXPECT_FALSE(unicode::ascii_iequal("[", "{"));  // 0x5B and 0x7B differ by 0x20 but are not letters
}

// ---- UTF-8 validity and replacement ----

struct Utf8Case {
  std::string input;
  std::string replaced;
};
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << escaped(c.input); }

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, ReplacesEachMaximalInvalidSubpart) {
  const Utf8Case& c = GetParam();
  EXPECT_EQ(unicode::replace_invalid_utf8(c.input), c.replaced);
  EXPECT_EQ(unicode::is_valid_utf8(c.input), c.input == c.replaced);
  EXPECT_TRUE(unicode::is_valid_utf8(c.replaced));
  // One code point per character and one U+FFFD per maximal invalid subpart.
  std::string encoded;
  for (char32_t cp : unicode::code_points(c.input)) unicode::append_utf8(encoded, cp);
  EXPECT_EQ(encoded, c.replaced);
}

TEST(FirstInvalidUtf8, PointsAtTheFirstIllFormedSequence) {
  EXPECT_EQ(unicode::first_invalid_utf8("caf\u00e9 \U0001F600"), std::string_view::npos);
  EXPECT_EQ(unicode::first_invalid_utf8("ab\xC3"), 2u);                   // cut short by the end
  EXPECT_EQ(unicode::first_invalid_utf8("\u00e9\xED\xA0\x80x\x80"), 2u);  // a surrogate before a stray byte
}

// ---- lines ----

TEST(SplitLines, SplitsAtEachLineFeedOnly) {
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(unicode::split_lines(""), Lines{""});
  EXPECT_EQ(unicode::split_lines("a\nb"), (Lines{"a", "b"}));
  EXPECT_EQ(unicode::split_lines("a\r\n\nb\n"), (Lines{"a\r", "", "b", ""}));
}

TEST(Join, PutsTheSeparatorBetweenPiecesOnly) {
  EXPECT_EQ(unicode::join(std::vector<std::string>{}, ", "), "");
  EXPECT_EQ(unicode::join(std::vector<std::string>{"a"}, ", "), "a");
  EXPECT_EQ(unicode::join(std::vector<std::string_view>{"a", "", "b"}, "\n"), "a\n\nb");
}

#define R "\xEF\xBF\xBD"
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Test,
    testing::Values(Utf8Case{"", ""}, Utf8Case{"plain", "plain"},
                    Utf8Case{"h\u00e9 \u2603 \U0001F600 \U0010FFFF \uFFFF",
                             "h\u00e9 \u2603 \U0001F600 \U0010FFFF \uFFFF"},
                    Utf8Case{std::string("a\0b", 3), std::string("a\0b", 3)},
                    Utf8Case{"a\x80"
                             "b",
                             "a" R "b"},                                           // lone continuation byte
                    Utf8Case{"\xC0\x80", R R},                                     // overlong NUL
                    Utf8Case{"\xC1\xBF", R R}, Utf8Case{"\xE0\x9F\x80", R R R},    // overlong three-byte form
                    Utf8Case{"\xF0\x8F\xBF\xBF", R R R R},                         // overlong four-byte form
                    Utf8Case{"\xED\xA0\x80", R R R},                               // surrogate
                    Utf8Case{"\xF4\x90\x80\x80", R R R R},                         // above U+10FFFF
                    Utf8Case{"\xF5\xFE\xFF", R R R}, Utf8Case{"\xF0\x9F\x98", R},  // truncated at the end: one
                    Utf8Case{"\xE2\x82x", R "x"},                                  // truncated before ASCII
                    Utf8Case{"\xE2\x82\xE2\x82\xAC", R "\u20ac"},                  // truncated before a valid one
                    // The worked example of the Unicode Standard's "maximal subpart" practice.
                    Utf8Case{"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64", "a" R R R "b" R "c" R R "d"}),
    kelvo::test::by_text([](const Utf8Case& c) { return c.input; }));
#undef R

// ---- grapheme clusters and display width ----

struct BreakCase {
  std::string text;
  std::vector<std::size_t> ends;
};
void PrintTo(const BreakCase& c, std::ostream* os) { *os << escaped(c.text); }

class GraphemeBreakCase : public testing::TestWithParam<BreakCase> {};

TEST_P(GraphemeBreakCase, EndsClustersAtTheExpectedOffsets) {
  EXPECT_EQ(cluster_ends(GetParam().text), GetParam().ends);
}

INSTANTIATE_TEST_SUITE_P(Cases, GraphemeBreakCase,
                         testing::Values(BreakCase{"", {}}, BreakCase{"ab", {1, 2}}, BreakCase{"\r\n\n", {2, 3}},
                                         BreakCase{"e\u0301x", {3, 4}},                         // combining mark joins
                                         BreakCase{"\U0001F1E9\U0001F1EA\U0001F1EB", {8, 12}},  // flags pair up
                                         BreakCase{"\U0001F468\u200D\U0001F469\u200D\U0001F467",
                                                   {18}},                                 // family sequence
                                         BreakCase{"a\u200D\U0001F469", {4, 8}},          // joiner after a letter
                                         BreakCase{"\u1100\u1161\u11A8\u1100", {9, 12}},  // conjoining jamo
                                         BreakCase{"\xFF\u0301\xE2\x82", {3, 5}}),
                         kelvo::test::by_text([](const BreakCase& c) { return c.text; }));  // invalid bytes as U+FFFD

TEST(NextGraphemeEnd, AtOrPastTheEndReturnsTheSize) {
  EXPECT_EQ(unicode::next_grapheme_end("abc", 3), 3u);
  EXPECT_EQ(unicode::next_grapheme_end("abc", 7), 3u);
  EXPECT_EQ(unicode::next_grapheme_end("", 0), 0u);
}

struct WidthCase {
  std::string text;
  std::size_t width;
};
void PrintTo(const WidthCase& c, std::ostream* os) { *os << escaped(c.text) << " -> " << c.width; }

class DisplayWidthTest : public testing::TestWithParam<WidthCase> {};

TEST_P(DisplayWidthTest, CountsColumns) { EXPECT_EQ(unicode::display_width(GetParam().text), GetParam().width); }

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayWidthTest,
    testing::Values(WidthCase{"", 0}, WidthCase{"sales_order", 11}, WidthCase{"\t\r\n\x1b", 0},
                    WidthCase{"\u65e5\u672c\u8a9e", 6},                     // CJK ideographs
                    WidthCase{"\ud55c\uad6d\uc5b4", 6},                     // Hangul syllables
                    WidthCase{"\u1100\u1161\u11A8", 2},                     // conjoining jamo form one syllable
                    WidthCase{"\uff21\uff71", 3},                           // fullwidth A, halfwidth katakana
                    WidthCase{"\u2502\u2500\u256a", 3},                     // box drawing
                    WidthCase{"e\u0301\u0323", 1}, WidthCase{"\u0301", 0},  // combining marks
                    WidthCase{"a\u200Bb\u00AD", 3},                         // zero width space; soft hyphen shows
                    WidthCase{"\U0001F44D", 2}, WidthCase{"\U0001F44D\U0001F3FD", 2},  // emoji, skin tone
                    WidthCase{"\U0001F468\u200D\U0001F469\u200D\U0001F467", 2},
                    WidthCase{"\U0001F3F3\uFE0F\u200D\U0001F308", 2},          // rainbow flag
                    WidthCase{"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7", 4},  // two flags
                    WidthCase{"\u2764", 1}, WidthCase{"\u2764\uFE0F", 2},      // heart: text, then emoji form
                    WidthCase{"#\uFE0F\u20E3", 2}, WidthCase{"a\uFE0F", 1},
                    WidthCase{"\u270C\U0001F3FD", 2},  // text-default emoji with skin tone
                    WidthCase{"x\xFFy", 3}),
    kelvo::test::by_text([](const WidthCase& c) { return c.text; }));  // U+FFFD for the invalid byte

TEST(GraphemeWidth, TakesTheFirstCharacter) {
  EXPECT_EQ(unicode::grapheme_width(""), 0u);
  EXPECT_EQ(unicode::grapheme_width("a\u0301"), 1u);
  EXPECT_EQ(unicode::grapheme_width("\u65e5"), 2u);
  EXPECT_EQ(unicode::grapheme_width("\u0301"), 0u);
}

// Every line of the database's break test: "÷ 0061 × 0308 ÷ # comment".
TEST(GraphemeBreakFile, MatchesEveryTestLine) {
  const std::string path = data_file("auxiliary/GraphemeBreakTest.txt");
  if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " not installed";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  std::size_t checked = 0;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream tokens(line);
    std::string token, text;
    std::vector<std::size_t> ends;
    bool encodable = true;
    while (tokens >> token) {
      if (token == "\xC3\xB7") {  // ÷
        if (!text.empty()) ends.push_back(text.size());
      } else if (token != "\xC3\x97") {  // ×
        const auto cp = static_cast<char32_t>(std::stoul(token, nullptr, 16));
        if (cp >= 0xD800 && cp <= 0xDFFF) encodable = false;  // no UTF-8 form
        text += encode(cp);
      }
    }
    if (text.empty() || !encodable) continue;
    EXPECT_EQ(cluster_ends(text), ends) << path << ":" << number;
    ++checked;
  }
  EXPECT_GT(checked, 0u) << "no test lines read from " << path;
}

// Every fully-qualified emoji sequence is one cluster two columns wide.
TEST(EmojiTestFile, FullyQualifiedEmojiAreOneWideCluster) {
  const std::string path = data_file("emoji/emoji-test.txt");
  if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " not installed";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  std::size_t checked = 0;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::size_t semicolon = line.find(';');
    if (line.empty() || line[0] == '#' || semicolon == std::string::npos) continue;
    if (line.find("fully-qualified", semicolon) == std::string::npos) continue;
    std::istringstream tokens(line.substr(0, semicolon));
    std::string token, text;
    while (tokens >> token) text += encode(static_cast<char32_t>(std::stoul(token, nullptr, 16)));
    EXPECT_EQ(unicode::next_grapheme_end(text, 0), text.size()) << path << ":" << number;
    EXPECT_EQ(unicode::display_width(text), 2u) << path << ":" << number;
    ++checked;
  }
  EXPECT_GT(checked, 0u) << "no emoji read from " << path;
}

}  // namespace
