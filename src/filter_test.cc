/*
 * Tests domain normalisation and the template filter. Parameterised cases feed value lists or
 * filters through the public functions and compare the results. The filter cases run over the
 * shared fixture catalog and check which template names pass, in manifest order. matching_names
 * drives next_matching_template until it runs out, then checks that the cursor stands at the end
 * and that one more call still gives nullptr.
 */
#include "src/filter.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/support/fixture_catalog.h"

namespace {

using kelvo::TemplateFilter;
using output_test::filter_where;
using Texts = std::vector<std::string>;

struct DomainCase {
  Texts values;
  Texts codes;
};

class DomainNormalisation : public ::testing::TestWithParam<DomainCase> {};

TEST_P(DomainNormalisation, SplitTrimLowerDropEmpty) {
  EXPECT_EQ(kelvo::normalize_domain_list(GetParam().values), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(Values, DomainNormalisation,
                         ::testing::Values(DomainCase{{}, {}}, DomainCase{{"Erp, Finance"}, {"erp", "finance"}},
                                           DomainCase{{"erp", "finance"}, {"erp", "finance"}},
                                           DomainCase{{",, ,", "", " "}, {}},
                                           DomainCase{{"  HR\t\n", "a,,b"}, {"hr", "a", "b"}},
                                           DomainCase{{"erp,ERP", "erp"}, {"erp", "erp", "erp"}},
                                           DomainCase{{"\v\f\rpos\u00a0", "\u3000crm\u2029"}, {"pos", "crm"}},
                                           DomainCase{{"ÉRP", "ΟΔΟΣ", "İ"}, {"érp", "οδος", "i\u0307"}}),
                         kelvo::test::by_text([](const DomainCase& c) { return kelvo::test::command_text(c.values); }));

// Steps the cursor by hand. The value holding a lone comma yields nothing, so "c" comes directly
// after "b". A cursor past the end keeps answering nothing, and the values themselves are left
// unchanged.
TEST(DomainNormalisation, StepYieldsPiecesInOrderThenNothing) {
  Texts values = {" a ,B", ",", "c"};
  kelvo::DomainCursor cursor{&values};
  EXPECT_EQ(kelvo::next_normalized_domain(cursor), "a");
  EXPECT_EQ(kelvo::next_normalized_domain(cursor), "b");
  EXPECT_EQ(kelvo::next_normalized_domain(cursor), "c");
  EXPECT_EQ(kelvo::next_normalized_domain(cursor), std::nullopt);
  EXPECT_EQ(kelvo::next_normalized_domain(cursor), std::nullopt);
  EXPECT_EQ(values, (Texts{" a ,B", ",", "c"}));
}

Texts matching_names(const std::vector<catalog::Template>& templates, const TemplateFilter& filter) {
  Texts names;
  kelvo::TemplateCursor cursor{templates.begin(), templates.end()};
  while (const catalog::Template* t = kelvo::next_matching_template(cursor, filter)) names.push_back(t->name);
  EXPECT_TRUE(cursor.position == cursor.end);
  EXPECT_EQ(kelvo::next_matching_template(cursor, filter), nullptr);
  return names;
}

struct FilterCase {
  std::string label;
  TemplateFilter filter;
  Texts names;
};

class Filter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(Filter, KeepsPassingTemplatesInOrder) {
  EXPECT_EQ(matching_names(output_test::fixture_catalog().templates, GetParam().filter), GetParam().names);
}

TemplateFilter with_domains(Texts d) {
  return filter_where([&](TemplateFilter& f) { f.domains = std::move(d); });
}
TemplateFilter with_table(std::string t) {
  return filter_where([&](TemplateFilter& f) { f.table = std::move(t); });
}

// With no criterion, every fixture template passes. A template holding two of the wanted codes is
// still listed once. Wildcards that do not compile, or that differ in case from the lower-case
// tables, select nothing. A category matches up to ASCII case, but a leading blank makes it fail,
// because values are not trimmed.
INSTANTIATE_TEST_SUITE_P(
    Criteria, Filter,
    ::testing::Values(
        FilterCase{"none", {}, {"simple", "sales_order", "audit_log"}},
        FilterCase{"domain", with_domains({"erp"}), {"sales_order", "audit_log"}},
        FilterCase{"two_domains_pass_once", with_domains({"pos", "erp"}), {"sales_order", "audit_log"}},
        FilterCase{"unknown_domain", with_domains({"nope"}), {}},
        FilterCase{"table_star", with_table("sales*"), {"sales_order"}},
        FilterCase{"item_table", with_table("*_item"), {"sales_order"}},
        FilterCase{"table_all", with_table("**"), {"simple", "sales_order", "audit_log"}},
        FilterCase{"table_invalid", with_table("sales**"), {}}, FilterCase{"table_open_set", with_table("[abc"), {}},
        FilterCase{"table_capitals", with_table("SALES*"), {}}, FilterCase{"table_empty", with_table(""), {}},
        FilterCase{"category_case", filter_where([](TemplateFilter& f) { f.category = "MASTER-DATA"; }), {"simple"}},
        FilterCase{"category_blank", filter_where([](TemplateFilter& f) { f.category = " master-data"; }), {}},
        FilterCase{
            "pattern", filter_where([](TemplateFilter& f) { f.pattern = "Single-Table"; }), {"simple", "audit_log"}},
        FilterCase{"section_unlisted", filter_where([](TemplateFilter& f) { f.section = "audit-log"; }), {"audit_log"}},
        FilterCase{"has_kelvo", filter_where([](TemplateFilter& f) { f.has_kelvo = true; }), {"simple", "sales_order"}},
        FilterCase{"no_kelvo", filter_where([](TemplateFilter& f) { f.no_kelvo = true; }), {"audit_log"}},
        FilterCase{"all_must_hold",
                   filter_where([](TemplateFilter& f) {
                     // Every given criterion must hold: audit_log is the only fixture template
                     // with both the generic domain and the transactional category.
                     f.domains = {"generic"};
                     f.category = "transactional";
                   }),
                   {"audit_log"}},
        FilterCase{"all_must_hold_none",
                   filter_where([](TemplateFilter& f) {
                     // The one pos template is in the sales-cycle section, so the catch-all table
                     // wildcard cannot make the case pass.
                     f.domains = {"pos"};
                     f.table = "*";
                     f.section = "basic";
                   }),
                   {}}),
    [](const auto& info) { return info.param.label; });

// The template's codes are compared unnormalised. ERP matches erp up to ASCII case, but Érp
// matches neither erp nor érp, because É and é differ outside ASCII.
TEST(Filter, DomainCodesCompareIgnoringAsciiCaseOnly) {
  std::vector<catalog::Template> templates(3);
  templates[0].name = "upper";
  templates[0].domains = {"ERP"};
  templates[1].name = "accented";
  templates[1].domains = {"Érp"};
  templates[2].name = "none";
  EXPECT_EQ(matching_names(templates, with_domains({"erp", "érp"})), Texts{"upper"});
}

// The name is tried only after every table fails. bill_* matches no table but does match the name,
// while bom_item matches a table and not the name.
TEST(Filter, WildcardTriesTablesThenName) {
  std::vector<catalog::Template> templates(2);
  templates[0].name = "bill_of_materials";
  templates[0].tables = {"bom", "bom_item"};
  templates[1].name = "other";
  templates[1].tables = {"other"};
  EXPECT_EQ(matching_names(templates, with_table("bill_*")), Texts{"bill_of_materials"});
  EXPECT_EQ(matching_names(templates, with_table("bom_item")), Texts{"bill_of_materials"});
}

// With the generic domain, simple and audit_log pass. After each return, the cursor stands just
// past the returned template: first at index 1, then at the end.
TEST(Filter, CursorResumesAfterTheLastTemplateReturned) {
  auto templates = output_test::fixture_catalog().templates;
  TemplateFilter filter = with_domains({"generic"});
  kelvo::TemplateCursor cursor{templates.begin(), templates.end()};
  EXPECT_EQ(kelvo::next_matching_template(cursor, filter), &templates[0]);
  EXPECT_TRUE(cursor.position == templates.begin() + 1);
  EXPECT_EQ(kelvo::next_matching_template(cursor, filter), &templates[2]);
  EXPECT_TRUE(cursor.position == templates.end());
}

}  // namespace
