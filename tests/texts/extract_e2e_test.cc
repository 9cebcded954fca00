// The sample-data extract run through the built program: the description
// block from the manifest, then the section of an override SQL text.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_tree.h"
#include "tests/texts/e2e_support.h"

namespace {

using texts_test::description_block;
using texts_test::Invocation;
using texts_test::run_kelvo;
using texts_test::shipped_template;

// "-- " followed by 76 '=' characters.
const std::string kRule = "-- " + std::string(76, '=');

// An override SQL text: a table definition, then a CONTOH DATA part bounded by rule lines that
// closes with END OF EXAMPLE DATA, holding a UTF-8 arrow and an indented comment line.
const std::string kSql = "-- " + std::string(76, '=') + "\n-- COUNTRY TABLE TEMPLATE\n" +
                         "CREATE TABLE country (\n    country_id VARCHAR(36) PRIMARY KEY\n);\n\n" + kRule +
                         "\n-- CONTOH DATA\n" + kRule + "\n--\n-- Penjelasan kolom utama:\n" +
                         "--   code \xE2\x86\x92 kode negara\n  -- indented\n\n" + kRule +
                         "\n-- END OF EXAMPLE DATA\n" + kRule + "\n";

// The expected section runs from the "-- CONTOH DATA" line through "-- END OF EXAMPLE DATA". The
// rule just before the marker and the final rule after the end line are left out; the rules in
// between are kept.
const std::string kSection = "-- CONTOH DATA\n" + kRule + "\n--\n-- Penjelasan kolom utama:\n" +
                             "--   code \xE2\x86\x92 kode negara\n  -- indented\n\n" + kRule +
                             "\n-- END OF EXAMPLE DATA";

class ExtractE2e : public ::testing::Test {
 protected:
  // Each call asks for --show --example plus the extra arguments, with "root" as template root and
  // "cwd" as working directory; make_dir succeeds again when "cwd" already exists.
  Invocation extract(std::vector<std::string> extra = {}) {
    Invocation inv;
    inv.args = {"--show", "--example"};
    inv.args.insert(inv.args.end(), extra.begin(), extra.end());
    inv.template_root = root_;
    inv.cwd = tree_.make_dir("cwd");
    return inv;
  }

  testing_support::TempTree tree_;
  // Declared after tree_, so the tree exists when this initializer runs.
  std::string root_ = tree_.make_dir("root");
};

TEST_F(ExtractE2e, DescriptionBlockThenTheSection) {
  // The same text is written at each template's file, so the description blocks differ while the
  // section stays the same.
  for (const char* name : {"country", "quotation"}) {
    const catalog::Template& t = shipped_template(name);
    tree_.write("root/" + t.file, kSql);
    auto result = run_kelvo(extract({std::string("--table=") + name}));
    EXPECT_EQ(result.out, description_block(t, false) + "CONTOH DATA:\n" + kSection + "\n") << name;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
  }
}

TEST_F(ExtractE2e, LangAndFormatChangeNothing) {
  const catalog::Template& t = shipped_template("quotation");
  tree_.write("root/" + t.file, kSql);
  const std::string expected = description_block(t, false) + "CONTOH DATA:\n" + kSection + "\n";
  // "Quotation" checks that the name is matched without regard to case; the --lang and --format
  // values leave the output unchanged.
  for (auto extra : {std::vector<std::string>{"--table=Quotation", "--lang=sql"},
                     std::vector<std::string>{"--table=quotation", "--lang=kelvo", "--format=json"},
                     std::vector<std::string>{"--table=quotation", "--format=plain"}}) {
    EXPECT_EQ(run_kelvo(extract(extra)).out, expected);
  }
}

TEST_F(ExtractE2e, HeadingsAreBoldWhenStylingIsForced) {
  const catalog::Template& t = shipped_template("quotation");
  tree_.write("root/" + t.file, kSql);
  Invocation inv = extract({"--table=quotation"});
  inv.force_color = true;
  auto result = run_kelvo(inv);
  // The CONTOH DATA heading is made bold as well.
  EXPECT_EQ(result.out, description_block(t, true) + "\x1B[1mCONTOH DATA:\x1B[0m\n" + kSection + "\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(ExtractE2e, SectionRunsToTheLastLineWithoutEndMarker) {
  const catalog::Template& t = shipped_template("country");
  // CRLF input comes out with LF. The section starts at the indented marker line and keeps its
  // spaces, "A;" before it is dropped, and with no end marker it runs through the last line, "
  // ", followed by one newline.
  tree_.write("root/" + t.file, "A;\r\n  -- CONTOH DATA\r\n-- x\r\n\r\n   \r\n");
  auto result = run_kelvo(extract({"--table=country"}));
  EXPECT_EQ(result.out, description_block(t, false) + "CONTOH DATA:\n" + "  -- CONTOH DATA\n-- x\n\n   " + "\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(ExtractE2e, MissingSectionAfterTheDescriptionBlock) {
  const catalog::Template& t = shipped_template("country");
  // A lowercase "contoh data" is not taken as the marker; the description block still reaches
  // stdout while the error goes to stderr with status 1.
  tree_.write("root/" + t.file, "CREATE TABLE country ();\n-- contoh data\n-- END OF EXAMPLE DATA\n");
  auto result = run_kelvo(extract({"--table=country"}));
  EXPECT_EQ(result.out, description_block(t, false));
  EXPECT_EQ(result.err, "Error: Section CONTOH DATA tidak ditemukan di file: " + t.file + "\n");
  EXPECT_EQ(result.status, 1);
}

TEST_F(ExtractE2e, ShippedTemplatesWithoutSection) {
  // With no file under the root for these templates, the expected block comes from the shipped
  // text, which has no CONTOH DATA section.
  for (const char* name : {"simple", "dummy"}) {
    const catalog::Template& t = shipped_template(name);
    auto result = run_kelvo(extract({std::string("--table=") + name}));
    EXPECT_EQ(result.out, description_block(t, false)) << name;
    EXPECT_EQ(result.err,
              "Error: Section CONTOH DATA tidak ditemukan di file: master-data/" + std::string(name) + ".sql\n");
    EXPECT_EQ(result.status, 1);
  }
}

TEST_F(ExtractE2e, UnknownTemplatePrintsNothing) {
  // An unknown template prints no description block either.
  auto result = run_kelvo(extract({"--table=nope"}));
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Error: Template 'nope' tidak ditemukan\n");
  EXPECT_EQ(result.status, 1);
}

}  // namespace
