// The domain, category and section lists in each form, over a small catalog.
#include "src/lists.h"

#include <gtest/gtest.h>

#include "tests/support/capture.h"
#include "tests/support/fixture_catalog.h"

namespace {

using kelvo::Format;
using output_test::captured;
using output_test::fixture_catalog;

// Each column is as wide as its longest cell or title plus one space on each side. For example,
// Code is sized by "generic" (7 characters) to 9 box characters. Rows are split by dashed rules,
// and the total comes after the closing border and a blank line.
TEST(DomainList, TableThenTotal) {
  auto c = fixture_catalog();
  EXPECT_EQ(captured([&] { kelvo::print_domains(c.domains, Format::table); }),
            "┌─────────┬──────────────────────────────┬──────────────────┐\n"
            "│ Code    ┆ Name                         ┆ Group            │\n"
            "╞═════════╪══════════════════════════════╪══════════════════╡\n"
            "│ generic ┆ Generic                      ┆ Generic & Core   │\n"
            "├╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┤\n"
            "│ erp     ┆ Enterprise Resource Planning ┆ Generic & Core   │\n"
            "├╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┤\n"
            "│ pos     ┆ Point of Sale                ┆ Customer & Sales │\n"
            "└─────────┴──────────────────────────────┴──────────────────┘\n"
            "\n"
            "Total: 3 domain\n");
}

// The plain form joins fields with one tab and prints one line per record. It has no header and no
// total, and it quotes nothing, even values with spaces or "&".
TEST(DomainList, PlainLinesHaveNoHeaderNoTotalNoQuoting) {
  auto c = fixture_catalog();
  EXPECT_EQ(captured([&] { kelvo::print_domains(c.domains, Format::plain); }),
            "generic\tGeneric\tGeneric & Core\n"
            "erp\tEnterprise Resource Planning\tGeneric & Core\n"
            "pos\tPoint of Sale\tCustomer & Sales\n");
}

// The JSON is indented two spaces per level, with members in the declared key order and commas
// only between items.
TEST(DomainList, JsonArrayOfObjects) {
  auto c = fixture_catalog();
  // This keeps the expected text short by printing only the first two domains.
  c.domains.resize(2);
  EXPECT_EQ(captured([&] { kelvo::print_domains(c.domains, Format::json); }),
            "[\n"
            "  {\n"
            "    \"code\": \"generic\",\n"
            "    \"name\": \"Generic\",\n"
            "    \"group\": \"Generic & Core\"\n"
            "  },\n"
            "  {\n"
            "    \"code\": \"erp\",\n"
            "    \"name\": \"Enterprise Resource Planning\",\n"
            "    \"group\": \"Generic & Core\"\n"
            "  }\n"
            "]\n");
}

// An empty list still gives each form its fixed frame.
TEST(DomainList, EmptyInEachForm) {
  std::vector<catalog::Domain> none;
  EXPECT_EQ(captured([&] { kelvo::print_domains(none, Format::plain); }), "");
  // The json form prints an empty array on one line rather than nothing.
  EXPECT_EQ(captured([&] { kelvo::print_domains(none, Format::json); }), "[]\n");
  // The table keeps its borders and header, the columns are sized by the titles alone, and the
  // total reads 0.
  EXPECT_EQ(captured([&] { kelvo::print_domains(none, Format::table); }),
            "┌──────┬──────┬───────┐\n"
            "│ Code ┆ Name ┆ Group │\n"
            "╞══════╪══════╪═══════╡\n"
            "└──────┴──────┴───────┘\n"
            "\n"
            "Total: 0 domain\n");
}

// Categories have two columns and print no total line after any form.
TEST(CategoryList, EachFormWithoutTotal) {
  auto c = fixture_catalog();
  EXPECT_EQ(captured([&] { kelvo::print_categories(c.categories, Format::table); }),
            "┌───────────────┬───────────────┐\n"
            "│ Code          ┆ Name          │\n"
            "╞═══════════════╪═══════════════╡\n"
            "│ master-data   ┆ Master Data   │\n"
            "├╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┤\n"
            "│ transactional ┆ Transactional │\n"
            "└───────────────┴───────────────┘\n");
  EXPECT_EQ(captured([&] { kelvo::print_categories(c.categories, Format::plain); }),
            "master-data\tMaster Data\ntransactional\tTransactional\n");
  EXPECT_EQ(captured([&] { kelvo::print_categories(c.categories, Format::json); }),
            "[\n"
            "  {\n"
            "    \"code\": \"master-data\",\n"
            "    \"name\": \"Master Data\"\n"
            "  },\n"
            "  {\n"
            "    \"code\": \"transactional\",\n"
            "    \"name\": \"Transactional\"\n"
            "  }\n"
            "]\n");
  // An empty list passed as {} prints the header box and nothing after it.
  EXPECT_EQ(captured([&] { kelvo::print_categories({}, Format::table); }),
            "┌──────┬──────┐\n"
            "│ Code ┆ Name │\n"
            "╞══════╪══════╡\n"
            "└──────┴──────┘\n");
}

// Sections have three columns, and the category code is the third.
TEST(SectionList, EachFormWithoutTotal) {
  auto c = fixture_catalog();
  EXPECT_EQ(captured([&] { kelvo::print_sections(c.sections, Format::table); }),
            "┌─────────────┬──────────────────┬───────────────┐\n"
            "│ Code        ┆ Name             ┆ Category      │\n"
            "╞═════════════╪══════════════════╪═══════════════╡\n"
            "│ basic       ┆ Template Dasar   ┆ master-data   │\n"
            "├╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┤\n"
            "│ sales-cycle ┆ Siklus Penjualan ┆ transactional │\n"
            "└─────────────┴──────────────────┴───────────────┘\n");
  EXPECT_EQ(captured([&] { kelvo::print_sections(c.sections, Format::plain); }),
            "basic\tTemplate Dasar\tmaster-data\nsales-cycle\tSiklus Penjualan\ttransactional\n");
  EXPECT_EQ(captured([&] { kelvo::print_sections(c.sections, Format::json); }),
            "[\n"
            "  {\n"
            "    \"code\": \"basic\",\n"
            "    \"name\": \"Template Dasar\",\n"
            "    \"category\": \"master-data\"\n"
            "  },\n"
            "  {\n"
            "    \"code\": \"sales-cycle\",\n"
            "    \"name\": \"Siklus Penjualan\",\n"
            "    \"category\": \"transactional\"\n"
            "  }\n"
            "]\n");
}

// Records print in the order given, with duplicates kept. A tab inside a value is written raw in
// the plain form, so that line gains an extra tab-separated field, while the json form escapes it.
TEST(Lists, KeepManifestOrderAndDuplicatesAndWriteTabsAsTheyAre) {
  // Two identical "z" records placed around "a" show that the list is neither sorted nor merged.
  std::vector<catalog::Category> categories = {{"z", "Last\tfirst"}, {"a", "A"}, {"z", "Last\tfirst"}};
  EXPECT_EQ(captured([&] { kelvo::print_categories(categories, Format::plain); }),
            "z\tLast\tfirst\na\tA\nz\tLast\tfirst\n");
  // A one-element list built from the first record shows the tab escaped as \t inside the JSON
  // string.
  EXPECT_EQ(captured([&] { kelvo::print_categories({categories[0]}, Format::json); }),
            "[\n  {\n    \"code\": \"z\",\n    \"name\": \"Last\\tfirst\"\n  }\n]\n");
}

}  // namespace
