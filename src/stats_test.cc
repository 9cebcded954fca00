// Statistics over a small catalog: the text block with its four sorted count
// tables, and the JSON object.
#include "src/stats.h"

#include <gtest/gtest.h>

#include "tests/support/capture.h"
#include "tests/support/fixture_catalog.h"

namespace {

using kelvo::Format;
using output_test::captured;
using output_test::fixture_catalog;

// Expected text for the fixture catalog of 3 templates and 4 tables. In the domain table, erp and
// generic tie at 2 and sort by bytes, as do e-commerce and pos at 1. Every section counts 1, so
// the sections appear purely in byte order. Each table's key column is as wide as its longest key,
// which is why the borders differ.
const char kFixtureText[] =
    "Catalog Version : 1.0\n"
    "Generated At    : 2026-05-20\n"
    "Total Templates : 3\n"
    "Total Tables    : 4\n"
    "\n"
    "Per Category\n"
    "┌───────────────┬───────┐\n"
    "│ Key           ┆ Count │\n"
    "╞═══════════════╪═══════╡\n"
    "│ transactional ┆ 2     │\n"
    "├╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌┤\n"
    "│ master-data   ┆ 1     │\n"
    "└───────────────┴───────┘\n"
    "\n"
    "Per Pattern\n"
    "┌───────────────┬───────┐\n"
    "│ Key           ┆ Count │\n"
    "╞═══════════════╪═══════╡\n"
    "│ single-table  ┆ 2     │\n"
    "├╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌┤\n"
    "│ master-detail ┆ 1     │\n"
    "└───────────────┴───────┘\n"
    "\n"
    "Per Domain\n"
    "┌────────────┬───────┐\n"
    "│ Key        ┆ Count │\n"
    "╞════════════╪═══════╡\n"
    "│ erp        ┆ 2     │\n"
    "├╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌┤\n"
    "│ generic    ┆ 2     │\n"
    "├╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌┤\n"
    "│ e-commerce ┆ 1     │\n"
    "├╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌┤\n"
    "│ pos        ┆ 1     │\n"
    "└────────────┴───────┘\n"
    "\n"
    "Per Section\n"
    "┌─────────────┬───────┐\n"
    "│ Key         ┆ Count │\n"
    "╞═════════════╪═══════╡\n"
    "│ audit-log   ┆ 1     │\n"
    "├╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌┤\n"
    "│ basic       ┆ 1     │\n"
    "├╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌┤\n"
    "│ sales-cycle ┆ 1     │\n"
    "└─────────────┴───────┘\n"
    "\n";

TEST(Stats, TextFormCountsUsedValuesOnly) {
  auto c = fixture_catalog();
  // The section "audit-log" is used but not listed; "e-commerce" likewise for
  // domains; listed but unused values get no row.
  EXPECT_EQ(captured([&] { kelvo::print_stats(c, Format::table); }), kFixtureText);
}

// print_stats branches only on json, so plain must match the table text byte for byte.
TEST(Stats, PlainPrintsWhatTablePrints) {
  auto c = fixture_catalog();
  EXPECT_EQ(captured([&] { kelvo::print_stats(c, Format::plain); }), kFixtureText);
}

TEST(Stats, JsonObjectWithNestedCounts) {
  auto c = fixture_catalog();
  // The JSON nests each count map as an object whose keys come in the same order as the text
  // tables: higher count first, then byte order.
  EXPECT_EQ(captured([&] { kelvo::print_stats(c, Format::json); }),
            "{\n"
            "  \"version\": \"1.0\",\n"
            "  \"generated_at\": \"2026-05-20\",\n"
            "  \"total_templates\": 3,\n"
            "  \"total_tables\": 4,\n"
            "  \"by_category\": {\n"
            "    \"transactional\": 2,\n"
            "    \"master-data\": 1\n"
            "  },\n"
            "  \"by_pattern\": {\n"
            "    \"single-table\": 2,\n"
            "    \"master-detail\": 1\n"
            "  },\n"
            "  \"by_domain\": {\n"
            "    \"erp\": 2,\n"
            "    \"generic\": 2,\n"
            "    \"e-commerce\": 1,\n"
            "    \"pos\": 1\n"
            "  },\n"
            "  \"by_section\": {\n"
            "    \"audit-log\": 1,\n"
            "    \"basic\": 1,\n"
            "    \"sales-cycle\": 1\n"
            "  }\n"
            "}\n");
}

TEST(Stats, KeysAreExactTextsAndTiesGoByBytes) {
  catalog::Catalog c;
  catalog::Template t = fixture_catalog().templates[0];
  // Clearing the tables makes the total 0, which the check on the totals line below relies on.
  t.tables.clear();
  t.domains = {"erp", "ERP", "er", "pos", "pos"};  // a code listed twice counts twice
  c.templates = {t};
  std::string out = captured([&] { kelvo::print_stats(c, Format::table); });
  // pos leads with 2. ERP, er and erp tie at 1 and sort bytewise: uppercase 'E' comes first, and
  // "er" precedes "erp" as its prefix. The 5-column key width comes from "Key" itself, since no
  // key is longer.
  EXPECT_NE(out.find("Per Domain\n"
                     "┌─────┬───────┐\n"
                     "│ Key ┆ Count │\n"
                     "╞═════╪═══════╡\n"
                     "│ pos ┆ 2     │\n"
                     "├╌╌╌╌╌┼╌╌╌╌╌╌╌┤\n"
                     "│ ERP ┆ 1     │\n"
                     "├╌╌╌╌╌┼╌╌╌╌╌╌╌┤\n"
                     "│ er  ┆ 1     │\n"
                     "├╌╌╌╌╌┼╌╌╌╌╌╌╌┤\n"
                     "│ erp ┆ 1     │\n"
                     "└─────┴───────┘\n\n"),
            std::string::npos)
      << out;
  // A single template is counted, and its cleared tables list contributes nothing to the tables
  // total.
  EXPECT_NE(out.find("Total Templates : 1\nTotal Tables    : 0\n"), std::string::npos);
}

// With no templates, every count table is still printed, holding only its header row, and each
// JSON map is an empty object.
TEST(Stats, EmptyCatalog) {
  catalog::Catalog c;
  c.version = "1.0";
  c.generated_at = "2026-05-20";
  const std::string empty_table =
      "┌─────┬───────┐\n"
      "│ Key ┆ Count │\n"
      "╞═════╪═══════╡\n"
      "└─────┴───────┘\n"
      "\n";
  std::string expected =
      "Catalog Version : 1.0\n"
      "Generated At    : 2026-05-20\n"
      "Total Templates : 0\n"
      "Total Tables    : 0\n"
      "\n";
  // The headings are appended in the same order the text form prints them.
  for (const char* heading : {"Per Category\n", "Per Pattern\n", "Per Domain\n", "Per Section\n"}) {
    expected.append(heading);
    expected.append(empty_table);
  }
  EXPECT_EQ(captured([&] { kelvo::print_stats(c, Format::table); }), expected);
  EXPECT_EQ(captured([&] { kelvo::print_stats(c, Format::json); }),
            "{\n"
            "  \"version\": \"1.0\",\n"
            "  \"generated_at\": \"2026-05-20\",\n"
            "  \"total_templates\": 0,\n"
            "  \"total_tables\": 0,\n"
            "  \"by_category\": {},\n"
            "  \"by_pattern\": {},\n"
            "  \"by_domain\": {},\n"
            "  \"by_section\": {}\n"
            "}\n");
}

}  // namespace
