// Generate's destination decision, and its guard for earlier files of the
// same run, with templates made up for the test, on a tree in memory.
#include "src/generate.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/output.h"
#include "tests/support/case_names.h"
#include "tests/support/memory_file_system.h"

namespace {

using kelvo::Lang;
using testing_support::MemoryFileSystem;

// Texts are searched for from the tree's working directory, where relative
// destinations land too.
class InMemoryTree : public ::testing::Test {
 protected:
  // Standard output is captured into out_ for each test and released afterwards, so the report
  // generate_files prints on success can be compared whole.
  void SetUp() override { platform::capture_stdout_for_tests(&out_); }
  void TearDown() override { platform::capture_stdout_for_tests(nullptr); }

  base::Status generate(const std::vector<catalog::Template>& templates, const std::string& table,
                        const std::string& path, Lang lang, bool force) {
    const catalog::TemplateTexts texts(tree_, {std::nullopt, std::nullopt, tree_.working_directory()});
    return kelvo::generate_files(templates, table, path, lang, force, texts, tree_);
  }

  MemoryFileSystem tree_;
  std::string out_;
};

struct DestinationCase {
  std::string path;
  Lang lang;
  bool directory;
};

class Destination : public InMemoryTree, public ::testing::WithParamInterface<DestinationCase> {};

TEST_P(Destination, DirectoryOrFile) {
  // The tree holds a directory with a .sql name and files with .txt and .js names. This lets the
  // cases for existing entries contradict what the extension alone would decide.
  tree_.add_directory("existing.sql");
  tree_.add_file("plain.txt", "x");
  tree_.add_file("existing.js", "x");
  const DestinationCase& c = GetParam();
  EXPECT_EQ(kelvo::destination_is_directory(tree_, c.path, c.lang), c.directory) << c.path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Destination,
    ::testing::Values(DestinationCase{"out", Lang::kelvo, true}, DestinationCase{"out/x.js", Lang::kelvo, false},
                      DestinationCase{"out/x.sql", Lang::kelvo, true}, DestinationCase{"x.SQL", Lang::sql, false},
                      DestinationCase{"x.Js", Lang::kelvo, false}, DestinationCase{"x.js", Lang::sql, true},
                      DestinationCase{".sql", Lang::sql, true}, DestinationCase{"notes.", Lang::sql, true},
                      DestinationCase{"out/", Lang::kelvo, true}, DestinationCase{"out\\", Lang::kelvo, true},
                      DestinationCase{"x.js/", Lang::kelvo, true}, DestinationCase{"", Lang::kelvo, true},
                      DestinationCase{"..", Lang::kelvo, true},
                      // What exists decides by its kind alone.
                      DestinationCase{"existing.sql", Lang::sql, true}, DestinationCase{"plain.txt", Lang::sql, false},
                      DestinationCase{"existing.js", Lang::sql, false}, DestinationCase{".", Lang::sql, true}),
    kelvo::test::by_text([](const DestinationCase& c) { return c.path + (c.lang == Lang::sql ? " sql" : " kelvo"); }));

// The two kelvo sources sit in different directories but share the file name twin.js, so both
// target out/twin.js when written into one directory.
catalog::Template two_tables_with_one_file_name() {
  catalog::Template t;
  t.name = "twin";
  t.primary_table = "twin";
  t.file = "transactional/twin.sql";
  t.kelvo_files = {"kelvo/master-data/twin.js", "kelvo/transactional/twin.js"};
  return t;
}

// With force set, the first source creates out/twin.js. The second finds that file already there,
// matches its identity against the run's written list, and stops. The first text stays in place,
// and no report is printed because the run failed.
TEST_F(InMemoryTree, ForceNeverReplacesAFileOfTheSameRun) {
  tree_.add_file("kelvo/master-data/twin.js", "first\n");
  tree_.add_file("kelvo/transactional/twin.js", "second\n");
  std::vector<catalog::Template> templates = {two_tables_with_one_file_name()};
  base::Status status = generate(templates, "twin", "out", Lang::kelvo, true);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message,
            "File destination out/twin.js adalah file yang sama dengan out/twin.js, yang sudah ditulis pada run ini.\n"
            "File tersebut tidak ditimpa.");
  EXPECT_EQ(tree_.read("out/twin.js"), "first\n");
  EXPECT_EQ(out_, "");
}

TEST_F(InMemoryTree, MissingKelvoVersionWritesNothing) {
  catalog::Template t = two_tables_with_one_file_name();
  t.kelvo_files.clear();
  // The table name is given in capitals and still finds the template. The missing kelvo files are
  // reported before the destination is decided or any directory is made.
  base::Status status = generate({t}, "TWIN", "out", Lang::kelvo, false);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message,
            "Template 'twin' belum memiliki versi KELVO.\nFile SQL tersedia di: transactional/twin.sql");
  EXPECT_FALSE(tree_.metadata("out"));
}

TEST_F(InMemoryTree, SqlFormWritesTheSqlText) {
  tree_.add_file("transactional/twin.sql", "CREATE TABLE twin ();\n");
  // An empty path does not exist, has no trailing separator and has no extension, so it is a
  // directory destination. The file therefore lands under its source name, twin.sql, in the
  // working directory.
  base::Status status = generate({two_tables_with_one_file_name()}, "twin", "", Lang::sql, false);
  ASSERT_TRUE(status.ok());
  EXPECT_EQ(tree_.read("twin.sql"), "CREATE TABLE twin ();\n");
  // The report counts one file and gives its size as read back after the write: 22 bytes, for 21
  // characters plus the newline.
  EXPECT_EQ(out_, "\nGenerated 1 file dari template 'twin':\n  [OK] twin.sql (22 bytes)\n\n");
}

}  // namespace
