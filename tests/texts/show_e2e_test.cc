// Show in kelvo and SQL form, run through the built program. The texts come
// from override files, so the expected bytes are the test's own.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_tree.h"
#include "tests/texts/e2e_support.h"

namespace {

using texts_test::Invocation;
using texts_test::run_kelvo;
using texts_test::shipped_template;

// The banner rule is "// " followed by 76 '=' signs and a line feed, 80 bytes in all.
const std::string kRule = "// " + std::string(76, '=') + "\n";

class ShowE2e : public ::testing::Test {
 protected:
  // Each run reads its templates from root_ and starts in cwd_. A text written under "root/" in
  // the tree therefore overrides the text of the same relative path.
  Invocation show(std::vector<std::string> args) {
    Invocation inv;
    inv.args = std::move(args);
    inv.template_root = root_;
    inv.cwd = cwd_;
    return inv;
  }

  testing_support::TempTree tree_;
  // These members are initialised in declaration order, so tree_ must stay declared above root_
  // and cwd_, which need it to exist.
  std::string root_ = tree_.make_dir("root");
  std::string cwd_ = tree_.make_dir("cwd");
};

TEST_F(ShowE2e, OneKelvoFileIsPrintedUnchangedWithoutBanner) {
  const catalog::Template& country = shipped_template("country");
  ASSERT_EQ(country.kelvo_files.size(), 1u);
  // The text carries CRLF pairs, and the expected output is the same bytes plus one line feed. The
  // kelvo form leaves line ends as they are.
  const std::string text = "module.exports = ({ defineModel }) => defineModel('country', {\r\n  fields: {}\r\n});\n";
  tree_.write("root/" + country.kelvo_files[0], text);

  auto result = run_kelvo(show({"--table=country", "--show"}));
  EXPECT_EQ(result.out, text + "\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST_F(ShowE2e, TwoKelvoFilesEachGetABanner) {
  const catalog::Template& quotation = shipped_template("quotation");
  ASSERT_EQ(quotation.kelvo_files.size(), 2u);
  tree_.write("root/" + quotation.kelvo_files[0], "header text\n");
  tree_.write("root/" + quotation.kelvo_files[1], "item text");

  // Case and --format do not matter; --lang=kelvo is the default.
  for (auto args : {std::vector<std::string>{"--table=quotation", "--show"},
                    std::vector<std::string>{"--table=QUOTATION", "--show", "--lang=kelvo", "--format=json"}}) {
    // The expected output shows how files are laid out. Each file gets a rule, a "FILE i / n :
    // path" line, a rule and a blank line, then its text and one line feed. A further line feed
    // separates one file from the next. "item text" has no line feed of its own and still gets
    // exactly one.
    auto result = run_kelvo(show(args));
    EXPECT_EQ(result.out, kRule + "// FILE 1 / 2 : " + quotation.kelvo_files[0] + "\n" + kRule + "\n" +
                              "header text\n" + "\n" + "\n" + kRule + "// FILE 2 / 2 : " + quotation.kelvo_files[1] +
                              "\n" + kRule + "\n" + "item text" + "\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
  }
}

// The text is traced through the SQL form. CRLF becomes LF and whole-line comments go, including
// the CONTOH DATA block. The run of empty lines, the blank-and-tab line and the removed comment
// between the DROP and CREATE lines fold into one empty line. Leading and trailing empty lines
// vanish, while the inline "-- kunci" stays.
TEST_F(ShowE2e, SqlFormDropsCommentsAndFoldsBlankLines) {
  const catalog::Template& quotation = shipped_template("quotation");
  tree_.write("root/" + quotation.file,
              "-- ====\r\n-- QUOTATION TABLE TEMPLATE\r\n\r\n-- Drop tables if exists\r\n"
              "DROP TABLE IF EXISTS quotation_item CASCADE;\r\n"
              "DROP TABLE IF EXISTS quotation CASCADE;\r\n\r\n  \t\r\n-- Table: quotation\r\n\r\n"
              "CREATE TABLE quotation (\r\n    quotation_id VARCHAR(36) PRIMARY KEY, -- kunci\r\n);\r\n"
              "\r\n-- CONTOH DATA\r\n--\r\n-- | a | b |\r\n-- END OF EXAMPLE DATA\r\n\r\n");
  auto result = run_kelvo(show({"--table=quotation", "--show", "--lang=sql"}));
  EXPECT_EQ(result.out,
            "DROP TABLE IF EXISTS quotation_item CASCADE;\n"
            "DROP TABLE IF EXISTS quotation CASCADE;\n"
            "\n"
            "CREATE TABLE quotation (\n"
            "    quotation_id VARCHAR(36) PRIMARY KEY, -- kunci\n"
            ");\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

// Once the comments are dropped nothing is left. The only byte printed is the line feed that
// follows every shown text.
TEST_F(ShowE2e, SqlFormOfOnlyCommentsPrintsOneLineFeed) {
  tree_.write("root/" + shipped_template("country").file, "-- a\n\n-- b\n");
  auto result = run_kelvo(show({"--table=country", "--show", "--lang=sql"}));
  EXPECT_EQ(result.out, "\n");
  EXPECT_EQ(result.status, 0);
}

// Names match whatever their case, as QUOTATION showed, but blanks are not trimmed. The error
// repeats the request with its blanks, prints nothing on stdout and exits with 1.
TEST_F(ShowE2e, UnknownTemplateNamesTheRequestAsTyped) {
  for (std::string request : {" country", "Country ", "no_such_table"}) {
    auto result = run_kelvo(show({"--table=" + request, "--show"}));
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Error: Template '" + request + "' tidak ditemukan\n");
    EXPECT_EQ(result.status, 1);
  }
}

// With no override written under root_, the text embedded in the program is printed, followed by
// one line feed.
TEST_F(ShowE2e, EmbeddedTextWhenNothingIsOnDisk) {
  const catalog::Template& country = shipped_template("country");
  auto result = run_kelvo(show({"--table=country", "--show"}));
  EXPECT_EQ(result.out, texts_test::embedded_kelvo(country.kelvo_files[0]) + "\n");
  EXPECT_EQ(result.status, 0);
}

}  // namespace
