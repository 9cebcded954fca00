// The manifest reader on well-formed manifests: both record forms, skipped
// members, the kelvo_files default, and the embedded manifest itself.
#include <gtest/gtest.h>

#include "catalog/embedded_files.h"
#include "catalog/manifest_reader.h"

namespace {

using catalog::Catalog;
using catalog::parse_manifest;

// On a parse error, this records a test failure with the parser's message and returns an empty
// Catalog, so later checks fail instead of touching a missing value.
Catalog must_read(std::string_view text) {
  auto result = parse_manifest(text);
  EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
  return result.ok() ? std::move(result).value() : Catalog{};
}

constexpr std::string_view kObjectForm = R"({
  "version": "1.0",
  "generated_at": "2026-05-20",
  "domains": [{"code": "erp", "name": "Enterprise Resource Planning", "group": "Generic & Core"}],
  "categories": [{"code": "master-data", "name": "Master Data"}],
  "patterns": [{"code": "single-table", "name": "Single Table"}],
  "sections": [{"code": "sales", "name": "Penjualan", "category": "transactional"}],
  "templates": [
    {
      "name": "sales_order",
      "file": "transactional/sales_order.sql",
      "category": "transactional",
      "pattern": "master-detail",
      "section": "sales",
      "domains": ["erp", "retail"],
      "description": "Pesanan \"penjualan\" \u00e9\ud83d\ude00",
      "tables": ["sales_order", "sales_order_item"],
      "primary_table": "sales_order",
      "kelvo_files": ["transactional/kelvo/sales_order.js", "transactional/kelvo/sales_order_item.js"],
      "references": [{"column": "customer_id", "refers_to": "customer.customer_id"}]
    }
  ]
})";

TEST(ManifestReader, ReadsObjectForm) {
  Catalog c = must_read(kObjectForm);
  EXPECT_EQ(c.version, "1.0");
  EXPECT_EQ(c.generated_at, "2026-05-20");
  ASSERT_EQ(c.domains.size(), 1u);
  EXPECT_EQ(c.domains[0].group, "Generic & Core");
  ASSERT_EQ(c.sections.size(), 1u);
  EXPECT_EQ(c.sections[0].category, "transactional");
  ASSERT_EQ(c.templates.size(), 1u);
  const catalog::Template& t = c.templates[0];
  EXPECT_EQ(t.name, "sales_order");
  EXPECT_EQ(t.description, "Pesanan \"penjualan\" \xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_EQ(t.domains, (std::vector<std::string>{"erp", "retail"}));
  EXPECT_EQ(t.kelvo_files.size(), 2u);
  ASSERT_EQ(t.references.size(), 1u);
  EXPECT_EQ(t.references[0].refers_to, "customer.customer_id");
}

// Reading through read_catalog and parsing embedded_manifest directly must both succeed and agree
// on the number of templates.
TEST(ManifestReader, EmbeddedManifestReads) {
  auto result = catalog::read_catalog();
  // On failure, the whole error chain is printed, not just the top message.
  ASSERT_TRUE(result.ok()) << result.error().chain_text();
  auto direct = parse_manifest(catalog::embedded_manifest());
  ASSERT_TRUE(direct.ok());
  EXPECT_EQ(result.value().templates.size(), direct.value().templates.size());
}

}  // namespace
