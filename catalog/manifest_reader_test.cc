// The manifest reader on well-formed manifests: both record forms, skipped
// members, the kelvo_files default, and the embedded manifest itself.
#include "catalog/manifest_reader.h"

#include <gtest/gtest.h>

#include "catalog/embedded_files.h"

namespace {

using catalog::Catalog;
using catalog::parse_manifest;

// Records a non-fatal failure showing the reader's message, then returns an empty Catalog. The
// test keeps running, and its own size assertions then fail.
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
  // The expected bytes are the UTF-8 form of the decoded escapes. The surrogate pair is joined
  // into a single four-byte sequence rather than two separate encodings.
  EXPECT_EQ(t.description, "Pesanan \"penjualan\" \xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_EQ(t.domains, (std::vector<std::string>{"erp", "retail"}));
  EXPECT_EQ(t.kelvo_files.size(), 2u);
  ASSERT_EQ(t.references.size(), 1u);
  EXPECT_EQ(t.references[0].refers_to, "customer.customer_id");
}

// Builds a Catalog whose other lists are empty and whose templates value is `list` as written, so
// `list` must itself be JSON array text.
std::string with_templates(const std::string& list) {
  return R"j({"version":"1.0","generated_at":"2026-05-20","domains":[],"categories":[],"patterns":[],"sections":[],"templates":)j" +
         list + "}";
}

// Compares every Template member. The reference count is asserted first so the index loop below
// stays within both vectors.
void expect_same(const catalog::Template& a, const catalog::Template& b) {
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.file, b.file);
  EXPECT_EQ(a.category, b.category);
  EXPECT_EQ(a.pattern, b.pattern);
  EXPECT_EQ(a.section, b.section);
  EXPECT_EQ(a.domains, b.domains);
  EXPECT_EQ(a.description, b.description);
  EXPECT_EQ(a.tables, b.tables);
  EXPECT_EQ(a.primary_table, b.primary_table);
  EXPECT_EQ(a.kelvo_files, b.kelvo_files);
  ASSERT_EQ(a.references.size(), b.references.size());
  for (std::size_t i = 0; i < a.references.size(); ++i) {
    EXPECT_EQ(a.references[i].column, b.references[i].column);
    EXPECT_EQ(a.references[i].refers_to, b.references[i].refers_to);
  }
}

TEST(ManifestReader, ArrayFormReadsLikeObjectForm) {
  Catalog object_form = must_read(kObjectForm);
  // The same values as kObjectForm written positionally at every level, including each reference
  // as a two-element array.
  Catalog array_form = must_read(R"j({
  "version": "1.0", "generated_at": "2026-05-20",
  "domains": [["erp", "Enterprise Resource Planning", "Generic & Core"]],
  "categories": [["master-data", "Master Data"]],
  "patterns": [["single-table", "Single Table"]],
  "sections": [["sales", "Penjualan", "transactional"]],
  "templates": [["sales_order", "transactional/sales_order.sql", "transactional", "master-detail", "sales",
                 ["erp", "retail"], "Pesanan \"penjualan\" \u00e9\ud83d\ude00", ["sales_order", "sales_order_item"],
                 "sales_order",
                 ["transactional/kelvo/sales_order.js", "transactional/kelvo/sales_order_item.js"],
                 [["customer_id", "customer.customer_id"]]]]
})j");
  ASSERT_EQ(array_form.domains.size(), 1u);
  EXPECT_EQ(array_form.domains[0].code, "erp");
  EXPECT_EQ(array_form.domains[0].name, "Enterprise Resource Planning");
  EXPECT_EQ(array_form.domains[0].group, "Generic & Core");
  EXPECT_EQ(array_form.categories[0].name, "Master Data");
  EXPECT_EQ(array_form.patterns[0].code, "single-table");
  EXPECT_EQ(array_form.sections[0].category, "transactional");
  ASSERT_EQ(array_form.templates.size(), 1u);
  expect_same(array_form.templates[0], object_form.templates[0]);
}

// Every element picks its own form. The object element lists its keys out of declared order, which
// is still accepted.
TEST(ManifestReader, FormsMixElementByElementInManifestOrder) {
  Catalog c = must_read(
      R"j({"version":"1","generated_at":"d","categories":[],"patterns":[],"sections":[],"templates":[],
          "domains":[["a","A","g"],{"group":"h","name":"B","code":"b"},["c","C","g"]]})j");
  ASSERT_EQ(c.domains.size(), 3u);
  EXPECT_EQ(c.domains[0].code, "a");
  EXPECT_EQ(c.domains[1].code, "b");
  EXPECT_EQ(c.domains[1].group, "h");
  EXPECT_EQ(c.domains[2].name, "C");
}

TEST(ManifestReader, KelvoFilesDefaultsToEmpty) {
  // The section names no listed section and is kept as written, so the reader does not check codes
  // across lists.
  const std::string head =
      R"j({"name":"n","file":"f","category":"c","pattern":"p","section":"no-such-section","domains":[],"description":"d","tables":["t"],"primary_table":"t",)j";
  Catalog absent = must_read(with_templates("[" + head + R"j("references":[]}])j"));
  Catalog empty = must_read(with_templates("[" + head + R"j("kelvo_files":[],"references":[]}])j"));
  // All eleven positional values are present, with [] standing for kelvo_files and for references.
  Catalog array_of_nine_plus_refs =
      must_read(with_templates(R"j([["n","f","c","p","no-such-section",[],"d",["t"],"t",[],[]]])j"));
  ASSERT_EQ(absent.templates.size(), 1u);
  EXPECT_TRUE(absent.templates[0].kelvo_files.empty());
  EXPECT_EQ(absent.templates[0].section, "no-such-section");
  expect_same(absent.templates[0], empty.templates[0]);
  expect_same(absent.templates[0], array_of_nine_plus_refs.templates[0]);
}

// Unknown keys are skipped at the top level, in templates and in references, whatever their value
// type and nesting. "Name" differs from "name" only in case, so it is unknown. Repeated unknown
// keys such as "tags", "note" and "comment" pass, because duplicates are tracked only for known
// fields.
TEST(ManifestReader, UnknownMembersAreSkippedAtAnyDepth) {
  Catalog plain = must_read(with_templates(
      R"j([{"name":"n","file":"f","category":"c","pattern":"p","section":"s","domains":[],"description":"d","tables":[],"primary_table":"t","references":[]}])j"));
  Catalog extra = must_read(
      R"j({"comment":"x","version":"1.0","generated_at":"2026-05-20","domains":[],"categories":[],"patterns":[],"sections":[],
  "templates":[{"tags":[{"a":[1,{"b":null}],"c":{}},true,false,-1.5e3,"\uD83D\uDE00 é"],"name":"n","file":"f","category":"c",
  "pattern":"p","section":"s","domains":[],"Name":"other","description":"d","tables":[],"primary_table":"t",
  "references":[{"note":{"x":[[]]},"column":"c","refers_to":"r.c","note":0}],"tags":null}],"comment":{"again":[]}}  )j");
  ASSERT_EQ(extra.templates.size(), 1u);
  EXPECT_EQ(extra.version, "1.0");
  EXPECT_EQ(extra.templates[0].name, "n");
  ASSERT_EQ(extra.templates[0].references.size(), 1u);
  EXPECT_EQ(extra.templates[0].references[0].refers_to, "r.c");
}

TEST(ManifestReader, EmptyListsGiveAnEmptyCatalog) {
  // Whitespace before and after the top-level value is accepted, and empty arrays give empty
  // vectors.
  Catalog c = must_read(" \t\r\n" + with_templates("[]") + "\n\n");
  EXPECT_TRUE(c.domains.empty());
  EXPECT_TRUE(c.categories.empty());
  EXPECT_TRUE(c.patterns.empty());
  EXPECT_TRUE(c.sections.empty());
  EXPECT_TRUE(c.templates.empty());
}

TEST(ManifestReader, TextsKeepTheirDecodedValue) {
  // Spaces inside a string are kept as written, and every standard JSON escape is decoded, a
  // surrogate pair included.
  Catalog c = must_read(
      R"j({"version":" 1.0 ","generated_at":"a\/b\\c\"d\b\f\n\r\t\u0041\u00DF\u20AC\uD834\uDD1E","domains":[],"categories":[],"patterns":[],"sections":[],"templates":[]})j");
  EXPECT_EQ(c.version, " 1.0 ");
  EXPECT_EQ(c.generated_at, "a/b\\c\"d\b\f\n\r\tA\xC3\x9F\xE2\x82\xAC\xF0\x9D\x84\x9E");
}

TEST(ManifestReader, ErrorCarriesReaderMessageWithoutCause) {
  // "{}" fails on the first declared field. The position is appended by the reader, and
  // parse_manifest adds no cause.
  auto result = parse_manifest("{}");
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().message, "missing field `version` at line 1 column 2");
  EXPECT_TRUE(result.error().causes.empty());
}

TEST(ManifestReader, EmbeddedManifestReads) {
  // read_catalog and a direct parse of the same embedded text must agree on the template count.
  auto result = catalog::read_catalog();
  ASSERT_TRUE(result.ok()) << result.error().chain_text();
  auto direct = parse_manifest(catalog::embedded_manifest());
  ASSERT_TRUE(direct.ok());
  EXPECT_EQ(result.value().templates.size(), direct.value().templates.size());
}

}  // namespace
