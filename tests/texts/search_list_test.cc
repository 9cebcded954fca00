// The search list behind the template loaders and how the loaders choose
// from it. The list itself is checked with given start points; the loaders
// with the real environment variable and current directory.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalog/template_texts.h"
#include "tests/texts/temp_tree.h"

namespace {

using catalog::SearchOrigins;
using catalog::template_search_list;
using texts_test::TempTree;

const std::string kCity = "master-data/city.sql";

// Expected walk list: path under dir, then under each parent in turn, levels entries in all. For
// example, dir "/t/R/1" with levels 2 gives "/t/R/1/x", then "/t/R/x".
std::vector<std::string> candidates_below(const std::string& dir, int levels, const std::string& path) {
  std::vector<std::string> out;
  std::string current = dir;
  for (int i = 0; i < levels; ++i) {
    out.push_back(current + "/" + path);
    current = current.substr(0, current.rfind('/'));
  }
  return out;
}

// Order: the environment directory, then the program's directory and its parents up to the first
// template root, then the current directory and its parents up to its template root.
TEST(SearchList, EnvironmentThenProgramWalkThenCurrentDirectoryWalk) {
  TempTree tree;
  std::string env = tree.make_dir("env");
  std::string program_root = tree.make_template_root("prog");
  std::string cwd_root = tree.make_template_root("cwd");
  std::string cwd = tree.make_dir("cwd/a");

  SearchOrigins origins{env, program_root + "/bin/kelvo-tools", cwd};
  tree.make_dir("prog/bin");
  std::vector<std::string> expected = {env + "/" + kCity, program_root + "/bin/" + kCity, program_root + "/" + kCity,
                                       cwd + "/" + kCity, cwd_root + "/" + kCity};
  EXPECT_EQ(template_search_list(kCity, origins), expected);
}

// The environment directory is used as given, even below a template root, and its parents are
// never added.
TEST(SearchList, EnvironmentDirectoryIsNeitherTestedNorWalked) {
  TempTree tree;
  std::string root = tree.make_template_root("r");
  std::string below = tree.make_dir("r/below");
  SearchOrigins origins{below, std::nullopt, std::nullopt};
  EXPECT_EQ(template_search_list(kCity, origins), std::vector<std::string>{below + "/" + kCity});
  origins.env_root = root;
  EXPECT_EQ(template_search_list(kCity, origins), std::vector<std::string>{root + "/" + kCity});
}

// An empty environment value yields the path itself, relative to whatever the current directory
// is.
TEST(SearchList, EmptyEnvironmentValueGivesTheBarePath) {
  SearchOrigins origins{std::string(), std::nullopt, std::nullopt};
  EXPECT_EQ(template_search_list(kCity, origins), std::vector<std::string>{kCity});
}

TEST(SearchList, NothingKnownGivesNoCandidates) { EXPECT_TRUE(template_search_list(kCity, SearchOrigins{}).empty()); }

// Nine candidates: deep and eight parents. The last is R/1, so R itself is never listed.
TEST(SearchList, ProgramWalkCoversNineDirectoriesAndNeverTheTenth) {
  TempTree tree;
  std::string root = tree.make_template_root("R");
  std::string deep = tree.make_dir("R/1/2/3/4/5/6/7/8/9");
  SearchOrigins origins{std::nullopt, deep + "/kelvo-tools", std::nullopt};
  std::vector<std::string> list = template_search_list(kCity, origins);
  EXPECT_EQ(list, candidates_below(deep, 9, kCity));
  EXPECT_EQ(list.back(), root + "/1/" + kCity);
}

TEST(SearchList, ProgramEightLevelsBelowARootReachesIt) {
  TempTree tree;
  std::string root = tree.make_template_root("R");
  std::string deep = tree.make_dir("R/1/2/3/4/5/6/7/8");
  SearchOrigins origins{std::nullopt, deep + "/kelvo-tools", std::nullopt};
  std::vector<std::string> list = template_search_list(kCity, origins);
  ASSERT_EQ(list.size(), 9u);
  EXPECT_EQ(list.back(), root + "/" + kCity);
}

// The walk stops at inner, the nearest root, and includes it. outer is never listed.
TEST(SearchList, WalkEndsAtTheFirstTemplateRootIncludingIt) {
  TempTree tree;
  tree.make_template_root("outer");
  std::string inner = tree.make_template_root("outer/inner");
  std::string start = tree.make_dir("outer/inner/x/y");
  SearchOrigins origins{std::nullopt, std::nullopt, start};
  std::vector<std::string> expected = {start + "/" + kCity, inner + "/x/" + kCity, inner + "/" + kCity};
  EXPECT_EQ(template_search_list(kCity, origins), expected);
}

TEST(SearchList, ProgramDirectoryThatIsARootGivesOneCandidate) {
  TempTree tree;
  std::string root = tree.make_template_root("R");
  SearchOrigins origins{std::nullopt, root + "/kelvo-tools", std::nullopt};
  EXPECT_EQ(template_search_list(kCity, origins), std::vector<std::string>{root + "/" + kCity});
}

// A root needs both master-data and transactional as directories. Here transactional is a file, so
// half is not a root and the walk goes on to the tree root.
TEST(SearchList, HalfARootDoesNotEndTheWalk) {
  TempTree tree;
  tree.make_dir("half/master-data");
  tree.write("half/transactional", "a file, not a directory");
  std::string start = tree.make_dir("half/sub");
  SearchOrigins origins{std::nullopt, std::nullopt, start};
  std::vector<std::string> list = template_search_list(kCity, origins);
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(list[1], tree.path("half/" + kCity));
  EXPECT_EQ(list[2], tree.root() + "/" + kCity);
}

// Links to directories count for is_template_root. The tree root holds real and linked, not the
// two subdirectories, so it is not a root.
TEST(SearchList, LinkedSubdirectoriesMakeARoot) {
  TempTree tree;
  std::string real = tree.make_template_root("real");
  std::string linked = tree.make_dir("linked");
  std::filesystem::create_directory_symlink(real + "/master-data", linked + "/master-data");
  std::filesystem::create_directory_symlink(real + "/transactional", linked + "/transactional");
  EXPECT_TRUE(catalog::is_template_root(linked));
  EXPECT_FALSE(catalog::is_template_root(tree.root()));
}

// "/" is its own parent, so the walk ends after one candidate. A bare name's parent is the empty
// path, giving the relative candidate; an empty program_path gives none.
TEST(SearchList, WalkStopsAtTheTopOfTheFileSystem) {
  SearchOrigins origins{std::nullopt, std::string("/kelvo-tools"), std::nullopt};
  EXPECT_EQ(template_search_list(kCity, origins), std::vector<std::string>{"/" + kCity});
  origins.program_path = "kelvo-tools";  // its parent is the empty path
  EXPECT_EQ(template_search_list(kCity, origins), std::vector<std::string>{kCity});
  origins.program_path = "";  // no parent at all
  EXPECT_TRUE(template_search_list(kCity, origins).empty());
}

// The loaders read the process's own environment variable and current directory.
class Loaders : public ::testing::Test {
 protected:
  // Moves the whole process into the tree and clears the variable, so the loaders see only this
  // test's files. old_cwd_ is saved first so TearDown can return there.
  void SetUp() override {
    old_cwd_ = std::filesystem::current_path().string();
    ASSERT_EQ(::chdir(tree_.make_dir("cwd").c_str()), 0);
    ::unsetenv("KELVO_TEMPLATE_ROOT");
  }
  void TearDown() override {
    ::unsetenv("KELVO_TEMPLATE_ROOT");
    ASSERT_EQ(::chdir(old_cwd_.c_str()), 0);
  }
  // The third argument, 1, overwrites any earlier value.
  void set_root(const std::string& value) { ::setenv("KELVO_TEMPLATE_ROOT", value.c_str(), 1); }

  TempTree tree_;
  std::string old_cwd_;
};

// resolve_template_path returns the full path in the environment directory, and load_sql_text
// reads that same file.
TEST_F(Loaders, EnvironmentDirectoryWinsOverTheCurrentDirectory) {
  std::string env_file = tree_.write("env/" + kCity, "env\n");
  tree_.write("cwd/" + kCity, "cwd\n");
  set_root(tree_.path("env"));
  EXPECT_EQ(catalog::resolve_template_path(kCity), env_file);
  auto text = catalog::load_sql_text(kCity);
  ASSERT_TRUE(text.ok());
  EXPECT_EQ(text.value(), "env\n");
}

TEST_F(Loaders, EnvironmentDirectoryWithoutTheFileFallsThrough) {
  tree_.make_template_root("env");
  std::string cwd_file = tree_.write("cwd/" + kCity, "cwd\n");
  set_root(tree_.path("env"));
  EXPECT_EQ(catalog::resolve_template_path(kCity), cwd_file);
}

// The result is the bare relative path, which names the file through the current directory.
TEST_F(Loaders, EmptyEnvironmentValueFindsTheBarePath) {
  tree_.write("cwd/" + kCity, "cwd\n");
  set_root("");
  EXPECT_EQ(catalog::resolve_template_path(kCity), kCity);
}

TEST_F(Loaders, CurrentDirectoryWalkFindsAParentsFile) {
  std::string file = tree_.write("cwd/" + kCity, "up\n");
  ASSERT_EQ(::chdir(tree_.make_dir("cwd/a/b").c_str()), 0);
  EXPECT_EQ(catalog::resolve_template_path(kCity), file);
  auto text = catalog::load_sql_text(kCity);
  ASSERT_TRUE(text.ok());
  EXPECT_EQ(text.value(), "up\n");
}

// A link to a missing file is skipped, unlike a directory at the same place (see
// ChosenDirectoryStopsTheSearch).
TEST_F(Loaders, DanglingLinkDoesNotCount) {
  std::string good = tree_.write("cwd/" + kCity, "good\n");
  tree_.make_dir("env/master-data");
  std::filesystem::create_symlink(tree_.path("nowhere"), tree_.path("env/" + kCity));
  set_root(tree_.path("env"));
  EXPECT_EQ(catalog::resolve_template_path(kCity), good);
}

// The text starts with a UTF-8 byte order mark and uses CRLF line ends; both must come back
// unchanged.
TEST_F(Loaders, TextComesBackByteForByte) {
  const std::string text = "\xEF\xBB\xBF-- a\r\nCREATE TABLE t ();\r\n\r\n";
  tree_.write("cwd/" + kCity, text);
  auto loaded = catalog::load_sql_text(kCity);
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.value(), text);
}

// load_sql_text also reads a kelvo .js path from disk.
TEST_F(Loaders, EitherLoaderReadsAnyPathFromDisk) {
  tree_.write("cwd/kelvo/master-data/city.js", "js\n");
  auto loaded = catalog::load_sql_text("kelvo/master-data/city.js");
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.value(), "js\n");
}

// Neither path exists on disk or in the embedded data. Each loader reports its own message ending
// in the path, and the SQL loader's error has no causes attached.
TEST_F(Loaders, NotFoundErrorsNameThePath) {
  const std::string sql = "master-data/no_such_template.sql";
  const std::string kelvo = "kelvo/master-data/no_such_template.js";
  auto a = catalog::load_sql_text(sql);
  ASSERT_FALSE(a.ok());
  EXPECT_EQ(a.error().message, "File template tidak ditemukan di filesystem maupun embedded data: " + sql);
  EXPECT_TRUE(a.error().causes.empty());
  auto b = catalog::load_kelvo_text(kelvo);
  ASSERT_FALSE(b.ok());
  EXPECT_EQ(b.error().message, "File KELVO tidak ditemukan di filesystem maupun embedded data: " + kelvo);
}

// The first existing entry wins, even a directory. resolve returns it, and loading then fails with
// the not-found message rather than falling back to the current directory's file.
TEST_F(Loaders, ChosenDirectoryStopsTheSearch) {
  const std::string path = "master-data/no_such_template.sql";
  tree_.make_dir("env/" + path);
  tree_.write("cwd/" + path, "good\n");
  set_root(tree_.path("env"));
  EXPECT_EQ(catalog::resolve_template_path(path), tree_.path("env/" + path));
  auto loaded = catalog::load_sql_text(path);
  ASSERT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.error().message, "File template tidak ditemukan di filesystem maupun embedded data: " + path);
}

// Invalid UTF-8 in the chosen file makes the load fail instead of moving on to the next candidate.
TEST_F(Loaders, InvalidUtf8StopsTheSearch) {
  const std::string path = "master-data/no_such_template.sql";
  tree_.write("env/" + path, "bad \xFF byte\n");
  tree_.write("cwd/" + path, "good\n");
  set_root(tree_.path("env"));
  auto loaded = catalog::load_sql_text(path);
  EXPECT_FALSE(loaded.ok());
}

// Each load reads the disk again, so nothing from the first load is reused.
TEST_F(Loaders, ChangesOnDiskAreSeenByTheNextLoad) {
  tree_.write("cwd/" + kCity, "first\n");
  ASSERT_EQ(catalog::load_sql_text(kCity).value(), "first\n");
  tree_.write("cwd/" + kCity, "second\n");
  EXPECT_EQ(catalog::load_sql_text(kCity).value(), "second\n");
}

}  // namespace
