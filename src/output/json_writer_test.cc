/*
 * Tests json_quote against a table of texts and checks the writer's exact output for a nested
 * document, for empty top-level containers and for an escaped key.
 */
#include "src/output/json_writer.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace {

using kelvo::output::json_quote;
using kelvo::output::JsonWriter;

// One input text and the exact quoted text expected for it, quotes included.
struct QuoteCase {
  std::string text;
  std::string quoted;
};

class JsonQuote : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(JsonQuote, EscapesOnlyQuoteBackslashAndControls) { EXPECT_EQ(json_quote(GetParam().text), GetParam().quoted); }

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonQuote,
    ::testing::Values(QuoteCase{"", "\"\""}, QuoteCase{"plain", "\"plain\""},
                      QuoteCase{"say \"hi\"", "\"say \\\"hi\\\"\""}, QuoteCase{"a\\b", "\"a\\\\b\""},
                      QuoteCase{"\b\t\n\f\r", "\"\\b\\t\\n\\f\\r\""},
                      QuoteCase{std::string("\0\x01\x1f\x0b", 4), "\"\\u0000\\u0001\\u001f\\u000b\""},
                      QuoteCase{"\x7f", "\"\x7f\""},
                      // Slashes, angle brackets, ampersands and non-ASCII stay as they are.
                      QuoteCase{"a/b <x> & y", "\"a/b <x> & y\""}, QuoteCase{"→ 表 \u2028", "\"→ 表 \u2028\""}),
    kelvo::test::by_text([](const QuoteCase& c) { return c.text; }));

// Covers the largest uint64 printed in full, zeta kept before alpha, an empty list and an empty
// object each written on one line, and containers nested three deep indented two blanks per level.
TEST(JsonWriter, NestsWithTwoBlanksAndKeepsMemberOrder) {
  JsonWriter json;
  json.begin_array();
  json.begin_object();
  json.member("zeta", "z");
  json.member("alpha", std::uint64_t{18446744073709551615u});
  json.member("list", std::vector<std::string>{"a", "b"});
  json.member("none", std::vector<std::string>{});
  json.key("object");
  json.begin_object();
  json.end_object();
  json.key("deep");
  json.begin_array();
  json.begin_object();
  json.member("k", "v");
  json.end_object();
  json.end_array();
  json.end_object();
  json.end_array();
  EXPECT_EQ(json.take(),
            "[\n"
            "  {\n"
            "    \"zeta\": \"z\",\n"
            "    \"alpha\": 18446744073709551615,\n"
            "    \"list\": [\n"
            "      \"a\",\n"
            "      \"b\"\n"
            "    ],\n"
            "    \"none\": [],\n"
            "    \"object\": {},\n"
            "    \"deep\": [\n"
            "      {\n"
            "        \"k\": \"v\"\n"
            "      }\n"
            "    ]\n"
            "  }\n"
            "]");
}

// Reusing the writer after take shows its reset: the second document starts at the top level with
// no leading comma or line break.
TEST(JsonWriter, EmptyTopLevelContainers) {
  JsonWriter json;
  json.begin_array();
  json.end_array();
  EXPECT_EQ(json.take(), "[]");
  json.begin_object();
  json.end_object();
  EXPECT_EQ(json.take(), "{}");
}

// Keys go through the same quoting as string values.
TEST(JsonWriter, KeysAreEscapedLikeTexts) {
  JsonWriter json;
  json.begin_object();
  json.member("a\"b", std::uint64_t{0});
  json.end_object();
  EXPECT_EQ(json.take(), "{\n  \"a\\\"b\": 0\n}");
}

}  // namespace
