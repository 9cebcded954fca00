// The search list behind the template loaders and how the loaders choose
// from it, with given start points over a tree in memory; what only a real
// disk has (links) on a private directory tree.
#include "catalog/template_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "tests/support/memory_file_system.h"
#include "tests/support/temp_tree.h"

namespace {

using catalog::SearchOrigins;
using catalog::template_search_list;
using testing_support::MemoryFileSystem;
using testing_support::TempTree;

// The relative template path most tests look up; each candidate is a directory joined to it with
// "/".
const std::string kCity = "master-data/city.sql";

// Builds the expected walk for `levels` directories, starting at `dir` and going up one component
// per step by cutting at the last '/'. Example: dir "/t/R/1/2", levels 2, path p gives
// "/t/R/1/2/p", then "/t/R/1/p".
std::vector<std::string> candidates_below(const std::string& dir, int levels, const std::string& path) {
  std::vector<std::string> out;
  std::string current = dir;
  for (int i = 0; i < levels; ++i) {
    out.push_back(current + "/" + path);
    current = current.substr(0, current.rfind('/'));
  }
  return out;
}

// The program walk starts at the directory holding the program file ("prog/bin"), not at the file,
// and stops at the template root "prog". The current-directory walk then starts at "cwd/a" and
// stops at the root "cwd". The environment directory gives exactly one candidate, placed first.
TEST(SearchList, EnvironmentThenProgramWalkThenCurrentDirectoryWalk) {
  MemoryFileSystem tree;
  std::string env = tree.add_directory("env");
  std::string program_root = tree.add_template_root("prog");
  std::string cwd_root = tree.add_template_root("cwd");
  std::string cwd = tree.add_directory("cwd/a");

  // Aggregate order is env_root, program_path, current_dir.
  SearchOrigins origins{env, program_root + "/bin/kelvo-tools", cwd};
  tree.add_directory("prog/bin");
  std::vector<std::string> expected = {env + "/" + kCity, program_root + "/bin/" + kCity, program_root + "/" + kCity,
                                       cwd + "/" + kCity, cwd_root + "/" + kCity};
  EXPECT_EQ(template_search_list(tree, kCity, origins), expected);
}

// A directory below a root, used as the environment value, yields only its own candidate; the
// search does not climb to "r". A root used as the value also yields one candidate.
TEST(SearchList, EnvironmentDirectoryIsNeitherTestedNorWalked) {
  MemoryFileSystem tree;
  std::string root = tree.add_template_root("r");
  std::string below = tree.add_directory("r/below");
  SearchOrigins origins{below, std::nullopt, std::nullopt};
  EXPECT_EQ(template_search_list(tree, kCity, origins), std::vector<std::string>{below + "/" + kCity});
  origins.env_root = root;
  EXPECT_EQ(template_search_list(tree, kCity, origins), std::vector<std::string>{root + "/" + kCity});
}

// An empty environment value joins to the bare relative path with no leading "/".
TEST(SearchList, EmptyEnvironmentValueGivesTheBarePath) {
  MemoryFileSystem tree;
  SearchOrigins origins{std::string(), std::nullopt, std::nullopt};
  EXPECT_EQ(template_search_list(tree, kCity, origins), std::vector<std::string>{kCity});
}

// With no origin set, the search list is empty.
TEST(SearchList, NothingKnownGivesNoCandidates) {
  MemoryFileSystem tree;
  EXPECT_TRUE(template_search_list(tree, kCity, SearchOrigins{}).empty());
}

// The program directory sits nine levels below R, so the walk gives nine candidates from "9" up to
// "R/1". R is a template root, yet it lies tenth and is never reached.
TEST(SearchList, ProgramWalkCoversNineDirectoriesAndNeverTheTenth) {
  MemoryFileSystem tree;
  std::string root = tree.add_template_root("R");
  std::string deep = tree.add_directory("R/1/2/3/4/5/6/7/8/9");
  SearchOrigins origins{std::nullopt, deep + "/kelvo-tools", std::nullopt};
  std::vector<std::string> list = template_search_list(tree, kCity, origins);
  EXPECT_EQ(list, candidates_below(deep, 9, kCity));
  EXPECT_EQ(list.back(), root + "/1/" + kCity);
}

// At eight levels below R, the ninth and last candidate is R itself.
TEST(SearchList, ProgramEightLevelsBelowARootReachesIt) {
  MemoryFileSystem tree;
  std::string root = tree.add_template_root("R");
  std::string deep = tree.add_directory("R/1/2/3/4/5/6/7/8");
  SearchOrigins origins{std::nullopt, deep + "/kelvo-tools", std::nullopt};
  std::vector<std::string> list = template_search_list(tree, kCity, origins);
  ASSERT_EQ(list.size(), 9u);
  EXPECT_EQ(list.back(), root + "/" + kCity);
}

// Walking up from "x/y", the walk ends at "inner", the first root it meets, and lists it. "outer"
// never appears, although it is also a root.
TEST(SearchList, WalkEndsAtTheFirstTemplateRootIncludingIt) {
  MemoryFileSystem tree;
  tree.add_template_root("outer");
  std::string inner = tree.add_template_root("outer/inner");
  std::string start = tree.add_directory("outer/inner/x/y");
  SearchOrigins origins{std::nullopt, std::nullopt, start};
  std::vector<std::string> expected = {start + "/" + kCity, inner + "/x/" + kCity, inner + "/" + kCity};
  EXPECT_EQ(template_search_list(tree, kCity, origins), expected);
}

// When the program file sits directly in a root, the walk starts and ends at that root.
TEST(SearchList, ProgramDirectoryThatIsARootGivesOneCandidate) {
  MemoryFileSystem tree;
  std::string root = tree.add_template_root("R");
  SearchOrigins origins{std::nullopt, root + "/kelvo-tools", std::nullopt};
  EXPECT_EQ(template_search_list(tree, kCity, origins), std::vector<std::string>{root + "/" + kCity});
}

// "half" has a master-data directory, but transactional is a file, so it is no root and the walk
// goes on. Candidate 1 is "half" and candidate 2 is its parent, the tree's working directory. The
// size check keeps the indexing in range.
TEST(SearchList, HalfARootDoesNotEndTheWalk) {
  MemoryFileSystem tree;
  tree.add_directory("half/master-data");
  tree.add_file("half/transactional", "a file, not a directory");
  std::string start = tree.add_directory("half/sub");
  SearchOrigins origins{std::nullopt, std::nullopt, start};
  std::vector<std::string> list = template_search_list(tree, kCity, origins);
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(list[1], tree.full_path("half/" + kCity));
  EXPECT_EQ(list[2], tree.working_directory() + "/" + kCity);
}

// The parent of "/kelvo-tools" is "/", which joins without a doubled slash. A bare program name
// has the empty parent, which gives the bare path. The empty program path has no parent and gives
// no candidate.
TEST(SearchList, WalkStopsAtTheTopOfTheFileSystem) {
  MemoryFileSystem tree;
  SearchOrigins origins{std::nullopt, std::string("/kelvo-tools"), std::nullopt};
  EXPECT_EQ(template_search_list(tree, kCity, origins), std::vector<std::string>{"/" + kCity});
  origins.program_path = "kelvo-tools";  // its parent is the empty path
  EXPECT_EQ(template_search_list(tree, kCity, origins), std::vector<std::string>{kCity});
  origins.program_path = "";  // no parent at all
  EXPECT_TRUE(template_search_list(tree, kCity, origins).empty());
}

// The loaders over a tree in memory, searching from its working directory as
// the program does from its current one.
class Loaders : public ::testing::Test {
 protected:
  // The walk from the working directory finds files that tests add by relative path.
  void SetUp() override { origins_.current_dir = tree_.working_directory(); }
  void set_root(const std::string& value) { origins_.env_root = value; }
  // Each call builds a new loader from a copy of origins_ as it is then, so set_root and origin
  // changes must come first.
  catalog::TemplateTexts texts() { return catalog::TemplateTexts(tree_, origins_); }

  MemoryFileSystem tree_;
  SearchOrigins origins_;
};

// The environment candidate comes before the current-directory walk, so its file wins and its text
// is loaded.
TEST_F(Loaders, EnvironmentDirectoryWinsOverTheCurrentDirectory) {
  std::string env_file = tree_.add_file("env/" + kCity, "env\n");
  tree_.add_file(kCity, "cwd\n");
  set_root(tree_.full_path("env"));
  EXPECT_EQ(texts().resolve_template_path(kCity), env_file);
  auto text = texts().load_sql_text(kCity);
  ASSERT_TRUE(text.ok());
  EXPECT_EQ(text.value(), "env\n");
}

// A root that lacks the file does not end the search; the current-directory candidate is found
// next.
TEST_F(Loaders, EnvironmentDirectoryWithoutTheFileFallsThrough) {
  tree_.add_template_root("env");
  std::string cwd_file = tree_.add_file(kCity, "cwd\n");
  set_root(tree_.full_path("env"));
  EXPECT_EQ(texts().resolve_template_path(kCity), cwd_file);
}

// The found candidate comes back exactly as built, here the bare relative path and not a full
// path.
TEST_F(Loaders, EmptyEnvironmentValueFindsTheBarePath) {
  tree_.add_file(kCity, "cwd\n");
  set_root("");
  EXPECT_EQ(texts().resolve_template_path(kCity), kCity);
}

// Starting two levels down in "a/b", the walk climbs to the working directory, where the file is.
TEST_F(Loaders, CurrentDirectoryWalkFindsAParentsFile) {
  std::string file = tree_.add_file(kCity, "up\n");
  origins_.current_dir = tree_.add_directory("a/b");
  EXPECT_EQ(texts().resolve_template_path(kCity), file);
  auto text = texts().load_sql_text(kCity);
  ASSERT_TRUE(text.ok());
  EXPECT_EQ(text.value(), "up\n");
}

// Nothing in the path or its extension limits what the SQL loader reads from the file system.
TEST_F(Loaders, EitherLoaderReadsAnyPathFromDisk) {
  tree_.add_file("kelvo/master-data/city.js", "js\n");
  auto loaded = texts().load_sql_text("kelvo/master-data/city.js");
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.value(), "js\n");
}

// A miss in every candidate and in the embedded copy gives one message ending with the path asked
// for, with no causes attached. Each loader has its own wording.
TEST_F(Loaders, NotFoundErrorsNameThePath) {
  const std::string sql = "master-data/no_such_template.sql";
  const std::string kelvo = "kelvo/master-data/no_such_template.js";
  auto a = texts().load_sql_text(sql);
  ASSERT_FALSE(a.ok());
  EXPECT_EQ(a.error().message, "File template tidak ditemukan di filesystem maupun embedded data: " + sql);
  EXPECT_TRUE(a.error().causes.empty());
  auto b = texts().load_kelvo_text(kelvo);
  ASSERT_FALSE(b.ok());
  EXPECT_EQ(b.error().message, "File KELVO tidak ditemukan di filesystem maupun embedded data: " + kelvo);
}

// A directory at the first candidate counts as found when resolving. Reading it as text fails, yet
// the search does not go on to the readable file in the current directory, so the load reports the
// path as not found.
TEST_F(Loaders, ChosenDirectoryStopsTheSearch) {
  const std::string path = "master-data/no_such_template.sql";
  tree_.add_directory("env/" + path);
  tree_.add_file(path, "good\n");
  set_root(tree_.full_path("env"));
  EXPECT_EQ(texts().resolve_template_path(path), tree_.full_path("env/" + path));
  auto loaded = texts().load_sql_text(path);
  ASSERT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.error().message, "File template tidak ditemukan di filesystem maupun embedded data: " + path);
}

// Byte 0xFF is never valid UTF-8. The first candidate exists but is not text, and the load fails
// instead of falling through to "good".
TEST_F(Loaders, InvalidUtf8StopsTheSearch) {
  const std::string path = "master-data/no_such_template.sql";
  tree_.add_file("env/" + path, "bad \xFF byte\n");
  tree_.add_file(path, "good\n");
  set_root(tree_.full_path("env"));
  auto loaded = texts().load_sql_text(path);
  EXPECT_FALSE(loaded.ok());
}

// add_file replaces the file, and the next load reads the new bytes.
TEST_F(Loaders, ChangesOnDiskAreSeenByTheNextLoad) {
  tree_.add_file(kCity, "first\n");
  ASSERT_EQ(texts().load_sql_text(kCity).value(), "first\n");
  tree_.add_file(kCity, "second\n");
  EXPECT_EQ(texts().load_sql_text(kCity).value(), "second\n");
}

// The tree in memory, noting each path whose metadata is asked for.
class WatchedTree final : public platform::FileSystem {
 public:
  // Forwards every call to the memory tree and records, in call order, each path whose metadata is
  // asked for.
  explicit WatchedTree(MemoryFileSystem& tree) : tree_(tree) {}

  std::optional<platform::FileMetadata> metadata(const std::string& path) override {
    looked_at.push_back(path);
    return tree_.metadata(path);
  }
  std::optional<std::string> read(const std::string& path) override { return tree_.read(path); }
  base::Status create_directories(const std::string& path) override { return tree_.create_directories(path); }
  base::Status write(const std::string& path, std::string_view bytes, platform::WriteMode mode) override {
    return tree_.write(path, bytes, mode);
  }

  std::vector<std::string> looked_at;

 private:
  MemoryFileSystem& tree_;
};

// The environment candidate is missing, and the program directory holds the file. Only these two
// paths are looked at: no current-directory candidate, and no root test of "bin". Candidates past
// the found file are never examined.
TEST_F(Loaders, SearchLooksNoFurtherThanTheFileItFinds) {
  tree_.add_directory("env");
  const std::string program_dir = tree_.add_directory("bin");
  const std::string found = tree_.add_file("bin/" + kCity, "bin\n");
  set_root(tree_.full_path("env"));
  origins_.program_path = program_dir + "/kelvo-tools";
  WatchedTree watched(tree_);
  EXPECT_EQ(catalog::TemplateTexts(watched, origins_).resolve_template_path(kCity), found);
  EXPECT_EQ(watched.looked_at, (std::vector<std::string>{tree_.full_path("env/" + kCity), found}));
}

// What only a real disk has (links), on a private directory tree; the loaders
// there get their origins from the test as well.
TEST(SearchListOnDisk, LinkedSubdirectoriesMakeARoot) {
  // The root test follows directory links: "linked" holds only links to real's two subdirectories
  // and counts as a root. The tree's top, which holds "real" and "linked", does not.
  TempTree tree;
  std::string real = tree.make_template_root("real");
  std::string linked = tree.make_dir("linked");
  std::filesystem::create_directory_symlink(real + "/master-data", linked + "/master-data");
  std::filesystem::create_directory_symlink(real + "/transactional", linked + "/transactional");
  EXPECT_TRUE(catalog::is_template_root(platform::real_file_system(), linked));
  EXPECT_FALSE(catalog::is_template_root(platform::real_file_system(), tree.root()));
}

class LoadersOnDisk : public ::testing::Test {
 protected:
  // The loaders run on the real file system, searching up from a private "cwd" directory.
  void SetUp() override { origins_.current_dir = tree_.make_dir("cwd"); }
  catalog::TemplateTexts texts() { return catalog::TemplateTexts(platform::real_file_system(), origins_); }

  TempTree tree_;
  SearchOrigins origins_;
};

// The environment candidate is a link to a path that does not exist. It is not taken as found, and
// the file in the current directory is. "env/master-data" exists so that the link can be made.
TEST_F(LoadersOnDisk, DanglingLinkDoesNotCount) {
  std::string good = tree_.write("cwd/" + kCity, "good\n");
  tree_.make_dir("env/master-data");
  std::filesystem::create_symlink(tree_.path("nowhere"), tree_.path("env/" + kCity));
  origins_.env_root = tree_.path("env");
  EXPECT_EQ(texts().resolve_template_path(kCity), good);
}

// A byte-order mark, CRLF line ends and a trailing blank line all come back unchanged, so loading
// only checks and returns the bytes.
TEST_F(LoadersOnDisk, TextComesBackByteForByte) {
  const std::string text = "\xEF\xBB\xBF-- a\r\nCREATE TABLE t ();\r\n\r\n";
  tree_.write("cwd/" + kCity, text);
  auto loaded = texts().load_sql_text(kCity);
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.value(), text);
}

}  // namespace
