// Show and the sample-data extract when a text cannot be had: what was printed
// before the error stays printed, and nothing after it. The shipped catalog
// embeds every text it names, so these cases use templates made up for the test.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/output.h"
#include "src/modes.h"
#include "tests/texts/temp_tree.h"

namespace {

using kelvo::Lang;
using texts_test::TempTree;

// This is the same 80-byte rule the banners use.
const std::string kRule = "// " + std::string(76, '=') + "\n";

// The template is not in the shipped catalog, so its texts exist only if a test writes them into
// the tree. It has two kelvo files so that the second one can be the missing one.
catalog::Template made_up() {
  catalog::Template t;
  t.name = "pair";
  t.primary_table = "pair";
  t.file = "transactional/pair.sql";
  t.category = "transactional";
  t.pattern = "master-detail";
  t.section = "testing";
  t.description = "Baris pertama\nbaris kedua";
  t.kelvo_files = {"kelvo/transactional/pair.js", "kelvo/transactional/pair_item.js"};
  return t;
}

class NotEverythingOnDisk : public ::testing::Test {
 protected:
  // Colour is forced off so the captured output has no escape sequences. KELVO_TEMPLATE_ROOT is
  // removed so texts are looked up from the working directory, which is the tree's root. Stdout is
  // captured into out_ until TearDown.
  void SetUp() override {
    ::setenv("NO_COLOR", "1", 1);
    ::unsetenv("CLICOLOR_FORCE");
    ::unsetenv("KELVO_TEMPLATE_ROOT");
    old_cwd_ = std::filesystem::current_path().string();
    ASSERT_EQ(::chdir(tree_.root().c_str()), 0);
    platform::capture_stdout_for_tests(&out_);
  }
  // Capture is released first, then the process leaves the tree before tree_'s destructor removes
  // it.
  void TearDown() override {
    platform::capture_stdout_for_tests(nullptr);
    ASSERT_EQ(::chdir(old_cwd_.c_str()), 0);
  }

  TempTree tree_;
  std::string old_cwd_;
  std::string out_;
};

TEST_F(NotEverythingOnDisk, KelvoFormStopsAfterTheBannerOfTheMissingFile) {
  tree_.write("kelvo/transactional/pair.js", "header\n");
  // "PAIR" still finds the template named "pair". The first file is on disk and the second is not.
  base::Status status = kelvo::show_template({made_up()}, "PAIR", Lang::kelvo);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message,
            "File KELVO tidak ditemukan di filesystem maupun embedded data: kelvo/transactional/pair_item.js");
  // The first file is printed in full with its trailing line feed and blank line. The banner of
  // the second file is printed too, and nothing follows it.
  EXPECT_EQ(out_, kRule + "// FILE 1 / 2 : kelvo/transactional/pair.js\n" + kRule + "\n" + "header\n\n\n" + kRule +
                      "// FILE 2 / 2 : kelvo/transactional/pair_item.js\n" + kRule + "\n");
}

// An empty kelvo_files list fails before any output, and the message points to the SQL file
// instead.
TEST_F(NotEverythingOnDisk, KelvoFormOfATemplateWithoutKelvoFilesPrintsNothing) {
  catalog::Template t = made_up();
  t.kelvo_files.clear();
  base::Status status = kelvo::show_template({t}, "pair", Lang::kelvo);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message,
            "Template 'pair' belum memiliki versi KELVO.\nFile SQL tersedia di: transactional/pair.sql");
  EXPECT_EQ(out_, "");
}

// The SQL form prints nothing, not even a partial text, when its file cannot be had.
TEST_F(NotEverythingOnDisk, SqlFormPrintsNothing) {
  base::Status status = kelvo::show_template({made_up()}, "pair", Lang::sql);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message,
            "File template tidak ditemukan di filesystem maupun embedded data: transactional/pair.sql");
  EXPECT_EQ(out_, "");
}

// No domains and no references: an empty domain line, and no references block.
const std::string kDescription =
    "Template: pair\n"
    "File:     transactional/pair.sql\n"
    "Category: transactional\n"
    "Pattern:  master-detail\n"
    "Section:  testing\n"
    "Domains:  \n"
    "\n"
    "Deskripsi:\n"
    "Baris pertama\nbaris kedua\n"
    "\n";

// The description block is printed before the SQL text is read, so it remains in the output when
// reading fails.
TEST_F(NotEverythingOnDisk, ExtractKeepsTheDescriptionBlockWhenTheTextIsMissing) {
  base::Status status = kelvo::show_example({made_up()}, "pair");
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message,
            "File template tidak ditemukan di filesystem maupun embedded data: transactional/pair.sql");
  EXPECT_EQ(out_, kDescription);
}

// The extract skips everything before the "-- CONTOH DATA" line. After a "CONTOH DATA:" heading it
// prints the lines from that marker through "-- END OF EXAMPLE DATA", markers included.
TEST_F(NotEverythingOnDisk, ExtractWithoutReferencesGoesStraightToTheSection) {
  tree_.write("transactional/pair.sql", "A;\n-- CONTOH DATA\n-- x\n-- END OF EXAMPLE DATA\n");
  base::Status status = kelvo::show_example({made_up()}, "pair");
  ASSERT_TRUE(status.ok());
  EXPECT_EQ(out_, kDescription + "CONTOH DATA:\n-- CONTOH DATA\n-- x\n-- END OF EXAMPLE DATA\n");
}

}  // namespace
