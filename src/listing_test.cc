// The filtered listing in its three forms, with and without matches.
#include "src/listing.h"

#include <gtest/gtest.h>

#include "tests/support/capture.h"
#include "tests/support/fixture_catalog.h"

namespace {

using kelvo::Format;
using kelvo::TemplateFilter;
using output_test::captured;
using output_test::filter_where;
using output_test::fixture_catalog;

// Runs the listing over a fresh copy of the fixture catalog and returns everything it printed, so
// each test compares the whole output.
std::string listing(const TemplateFilter& filter, Format format) {
  auto c = fixture_catalog();
  return captured([&] { kelvo::list_templates(c.templates, filter, format); });
}

// Each column is as wide as its widest cell, header included, plus one space on each side. For
// example, the Domains column fits "erp, e-commerce, pos" and the Tables column fits "sales_order,
// sales_order_item". Heavy rules frame the header, and dashed rules separate the data rows.
TEST(Listing, TableOfAllThenTotal) {
  EXPECT_EQ(listing({}, Format::table),
            "┌─────────────┬───────────────┬───────────────┬─────────────┬──────────────────────┬──────────────────────"
            "─────────┐\n"
            "│ Name        ┆ Category      ┆ Pattern       ┆ Section     ┆ Domains              ┆ Tables               "
            "         │\n"
            "╞═════════════╪═══════════════╪═══════════════╪═════════════╪══════════════════════╪══════════════════════"
            "═════════╡\n"
            "│ simple      ┆ master-data   ┆ single-table  ┆ basic       ┆ generic              ┆ simple               "
            "         │\n"
            "├╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌"
            "╌╌╌╌╌╌╌╌╌┤\n"
            "│ sales_order ┆ transactional ┆ master-detail ┆ sales-cycle ┆ erp, e-commerce, pos ┆ sales_order, "
            "sales_order_item │\n"
            "├╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌"
            "╌╌╌╌╌╌╌╌╌┤\n"
            "│ audit_log   ┆ transactional ┆ single-table  ┆ audit-log   ┆ erp, generic         ┆ audit_log            "
            "         │\n"
            "└─────────────┴───────────────┴───────────────┴─────────────┴──────────────────────┴──────────────────────"
            "─────────┘\n"
            "\n"
            "Total: 3 template\n");
}

// With one row there is no dashed separator, only the closing rule. The columns shrink to fit that
// row and the headers: Section is as wide as its header, because basic is shorter.
TEST(Listing, OneRowTableKeepsTheWordTemplate) {
  EXPECT_EQ(listing(filter_where([](TemplateFilter& f) { f.category = "master-data"; }), Format::table),
            "┌────────┬─────────────┬──────────────┬─────────┬─────────┬────────┐\n"
            "│ Name   ┆ Category    ┆ Pattern      ┆ Section ┆ Domains ┆ Tables │\n"
            "╞════════╪═════════════╪══════════════╪═════════╪═════════╪════════╡\n"
            "│ simple ┆ master-data ┆ single-table ┆ basic   ┆ generic ┆ simple │\n"
            "└────────┴─────────────┴──────────────┴─────────┴─────────┴────────┘\n"
            "\n"
            "Total: 1 template\n");
}

// Fields are separated by tabs and the tables column is absent. Domains are joined with a comma
// and no space, unlike the table form's comma and space.
TEST(Listing, PlainLinesJoinDomainsWithoutBlanks) {
  EXPECT_EQ(listing({}, Format::plain),
            "simple\tmaster-data\tsingle-table\tbasic\tgeneric\n"
            "sales_order\ttransactional\tmaster-detail\tsales-cycle\terp,e-commerce,pos\n"
            "audit_log\ttransactional\tsingle-table\taudit-log\terp,generic\n");
}

// The filter sets only the table, to a wildcard that matches no fixture template. Table and plain
// forms print the same fixed message, while JSON prints an empty array as a document.
TEST(Listing, NoMatchMessageInTableAndPlainEmptyArrayInJson) {
  TemplateFilter filter = filter_where([](TemplateFilter& f) { f.table = "nothing*"; });
  EXPECT_EQ(listing(filter, Format::table), "Tidak ada template yang cocok dengan filter.\n");
  EXPECT_EQ(listing(filter, Format::plain), "Tidak ada template yang cocok dengan filter.\n");
  EXPECT_EQ(listing(filter, Format::json), "[]\n");
  // An invalid wildcard is just an empty selection.
  EXPECT_EQ(listing(filter_where([](TemplateFilter& f) { f.table = "***"; }), Format::table),
            "Tidak ada template yang cocok dengan filter.\n");
}

// The erp domain picks sales_order and then audit_log, keeping manifest order. The description
// shows quotes and tabs escaped, while the arrow is left as it is. Empty kelvo_files and
// references print as [] on one line. Other arrays and objects put each item on its own line,
// indented two spaces per level.
TEST(Listing, JsonWritesWholeTemplatesWithEveryKey) {
  EXPECT_EQ(listing(filter_where([](TemplateFilter& f) { f.domains = {"erp"}; }), Format::json),
            "[\n"
            "  {\n"
            "    \"name\": \"sales_order\",\n"
            "    \"file\": \"transactional/sales_order.sql\",\n"
            "    \"category\": \"transactional\",\n"
            "    \"pattern\": \"master-detail\",\n"
            "    \"section\": \"sales-cycle\",\n"
            "    \"domains\": [\n"
            "      \"erp\",\n"
            "      \"e-commerce\",\n"
            "      \"pos\"\n"
            "    ],\n"
            "    \"description\": \"Order \\\"SO\\\"\\tdengan item → stok\",\n"
            "    \"tables\": [\n"
            "      \"sales_order\",\n"
            "      \"sales_order_item\"\n"
            "    ],\n"
            "    \"primary_table\": \"sales_order\",\n"
            "    \"kelvo_files\": [\n"
            "      \"kelvo/transactional/sales_order.js\",\n"
            "      \"kelvo/transactional/sales_order_item.js\"\n"
            "    ],\n"
            "    \"references\": [\n"
            "      {\n"
            "        \"column\": \"customer_id\",\n"
            "        \"refers_to\": \"customer.customer_id\"\n"
            "      },\n"
            "      {\n"
            "        \"column\": \"warehouse_id\",\n"
            "        \"refers_to\": \"warehouse.warehouse_id\"\n"
            "      }\n"
            "    ]\n"
            "  },\n"
            "  {\n"
            "    \"name\": \"audit_log\",\n"
            "    \"file\": \"transactional/audit_log.sql\",\n"
            "    \"category\": \"transactional\",\n"
            "    \"pattern\": \"single-table\",\n"
            "    \"section\": \"audit-log\",\n"
            "    \"domains\": [\n"
            "      \"erp\",\n"
            "      \"generic\"\n"
            "    ],\n"
            "    \"description\": \"Jejak audit\",\n"
            "    \"tables\": [\n"
            "      \"audit_log\"\n"
            "    ],\n"
            "    \"primary_table\": \"audit_log\",\n"
            "    \"kelvo_files\": [],\n"
            "    \"references\": []\n"
            "  }\n"
            "]\n");
}

}  // namespace
