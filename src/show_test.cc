// Show and the sample-data extract when a text cannot be had: what was printed
// before the error stays printed, and nothing after it. The shipped catalog
// embeds every text it names, so these cases use templates made up for the test.
#include "src/show.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/output.h"
#include "src/extract/show_example.h"
#include "src/output/colour_rules.h"
#include "tests/support/memory_file_system.h"

namespace {

using kelvo::Lang;
using testing_support::MemoryFileSystem;

const std::string kRule = "// " + std::string(76, '=') + "\n";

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

// A bold line as the extract prints it: styling follows the environment the
// test runs in, and the test leaves that environment alone.
std::string bold_line(const std::string& text) {
  return kelvo::output::styling_enabled() ? "\x1b[1m" + text + "\x1b[0m\n" : text + "\n";
}

// Texts are searched for from the working directory of a tree in memory.
class NotEverythingOnDisk : public ::testing::Test {
 protected:
  void SetUp() override { platform::capture_stdout_for_tests(&out_); }
  void TearDown() override { platform::capture_stdout_for_tests(nullptr); }

  MemoryFileSystem tree_;
  const catalog::TemplateTexts texts_{tree_, {std::nullopt, std::nullopt, tree_.working_directory()}};
  std::string out_;
};

TEST_F(NotEverythingOnDisk, KelvoFormStopsAfterTheBannerOfTheMissingFile) {
  tree_.add_file("kelvo/transactional/pair.js", "header\n");
  base::Status status = kelvo::show_template({made_up()}, "PAIR", Lang::kelvo, texts_);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message,
            "File KELVO tidak ditemukan di filesystem maupun embedded data: kelvo/transactional/pair_item.js");
  EXPECT_EQ(out_, kRule + "// FILE 1 / 2 : kelvo/transactional/pair.js\n" + kRule + "\n" + "header\n\n\n" + kRule +
                      "// FILE 2 / 2 : kelvo/transactional/pair_item.js\n" + kRule + "\n");
}

TEST_F(NotEverythingOnDisk, KelvoFormOfATemplateWithoutKelvoFilesPrintsNothing) {
  catalog::Template t = made_up();
  t.kelvo_files.clear();
  base::Status status = kelvo::show_template({t}, "pair", Lang::kelvo, texts_);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message,
            "Template 'pair' belum memiliki versi KELVO.\nFile SQL tersedia di: transactional/pair.sql");
  EXPECT_EQ(out_, "");
}

TEST_F(NotEverythingOnDisk, SqlFormPrintsNothing) {
  base::Status status = kelvo::show_template({made_up()}, "pair", Lang::sql, texts_);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message,
            "File template tidak ditemukan di filesystem maupun embedded data: transactional/pair.sql");
  EXPECT_EQ(out_, "");
}

// No domains and no references: an empty domain line, and no references block.
std::string description() {
  return bold_line("Template: pair") +
         "File:     transactional/pair.sql\n"
         "Category: transactional\n"
         "Pattern:  master-detail\n"
         "Section:  testing\n"
         "Domains:  \n"
         "\n" +
         bold_line("Deskripsi:") +
         "Baris pertama\nbaris kedua\n"
         "\n";
}

TEST_F(NotEverythingOnDisk, ExtractKeepsTheDescriptionBlockWhenTheTextIsMissing) {
  base::Status status = kelvo::show_example({made_up()}, "pair", texts_);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message,
            "File template tidak ditemukan di filesystem maupun embedded data: transactional/pair.sql");
  EXPECT_EQ(out_, description());
}

TEST_F(NotEverythingOnDisk, ExtractWithoutReferencesGoesStraightToTheSection) {
  tree_.add_file("transactional/pair.sql", "A;\n-- CONTOH DATA\n-- x\n-- END OF EXAMPLE DATA\n");
  base::Status status = kelvo::show_example({made_up()}, "pair", texts_);
  ASSERT_TRUE(status.ok());
  EXPECT_EQ(out_, description() + bold_line("CONTOH DATA:") + "-- CONTOH DATA\n-- x\n-- END OF EXAMPLE DATA\n");
}

}  // namespace
