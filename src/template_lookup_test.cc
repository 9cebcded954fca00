// The one lookup of show, the sample-data extract and generate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/template_lookup.h"
#include "tests/support/case_names.h"

namespace {

// Fills in only the name and primary table, plus a file path built from the name, such as
// master-data/kiosk.sql. The lookup reads only the name and primary table.
catalog::Template make(std::string name, std::string primary) {
  catalog::Template t;
  t.name = std::move(name);
  t.primary_table = std::move(primary);
  t.file = "master-data/" + t.name + ".sql";
  return t;
}

// A function-local static, so every call returns the same vector and the record addresses stay
// stable for ReturnsTheListsOwnRecord. The order matters: alpha's primary table equals the name of
// the template after it.
const std::vector<catalog::Template>& sample() {
  static const std::vector<catalog::Template> templates = {
      make("sales_order", "sales_order"), make("alpha", "shared_key"),  // primary table equal to a later name
      make("shared_key", "beta"),         make("kiosk", "kiosk"),      make("\xC3\xA9t\xC3\xA9", "x"),  // "été"
  };
  return templates;
}

struct LookupCase {
  std::string request;
  std::string found;  // empty: not found
};

class FindTemplate : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FindTemplate, FirstMatchInManifestOrder) {
  const LookupCase& c = GetParam();
  auto result = kelvo::find_template(sample(), c.request);
  // An empty expected name marks a miss, which must carry the exact not-found message with the
  // request as typed and no causes.
  if (c.found.empty()) {
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message, "Template '" + c.request + "' tidak ditemukan");
    EXPECT_TRUE(result.error().causes.empty());
  } else {
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value()->name, c.found);
  }
}

// Padding, prefixes and extra characters all fail, because the comparison covers the whole text.
// The É request finds été only because the request is fully lower-cased before the ASCII-only
// comparison, which on its own could not fold that letter.
INSTANTIATE_TEST_SUITE_P(Cases, FindTemplate,
                         ::testing::Values(LookupCase{"sales_order", "sales_order"},
                                           LookupCase{"SALES_ORDER", "sales_order"},
                                           LookupCase{"Sales_Order", "sales_order"},
                                           // An earlier template's primary table wins over a later name.
                                           LookupCase{"shared_key", "alpha"}, LookupCase{"beta", "shared_key"},
                                           LookupCase{" sales_order", ""}, LookupCase{"sales_order ", ""},
                                           LookupCase{"", ""}, LookupCase{"sales", ""}, LookupCase{"sales_order[", ""},
                                           // Full lower-casing: KELVIN SIGN becomes the letter k, É becomes é.
                                           LookupCase{"\xE2\x84\xAAiosk", "kiosk"},
                                           LookupCase{"\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9"}),
                         kelvo::test::by_text([](const LookupCase& c) { return c.request; }));

TEST(FindTemplate, EmptyListFindsNothing) {
  auto result = kelvo::find_template({}, "x");
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().message, "Template 'x' tidak ditemukan");
}

// Comparing addresses shows that the result points into the given vector, not at a copy of the
// record.
TEST(FindTemplate, ReturnsTheListsOwnRecord) {
  auto result = kelvo::find_template(sample(), "KIOSK");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value(), &sample()[3]);
}

}  // namespace
