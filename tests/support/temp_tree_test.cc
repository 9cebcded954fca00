/*
 * Checks that the root is an existing canonical directory, that the helpers build paths and their
 * parents, that a rewrite truncates, and that the destructor removes a tree a test left without
 * write permission.
 */
#include "tests/support/temp_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;

TEST(TempTree, PathsAreBelowACanonicalRoot) {
  testing_support::TempTree tree;
  EXPECT_TRUE(fs::is_directory(tree.root()));
  EXPECT_EQ(fs::canonical(tree.root()).string(), tree.root());
  EXPECT_EQ(tree.path(), tree.root());
  EXPECT_EQ(tree.path("a/b"), tree.root() + "/a/b");
}

TEST(TempTree, WritesFilesAndDirectoriesWithTheirParents) {
  testing_support::TempTree tree;
  // The length is given so the embedded NUL stays; reading back checks a binary round trip.
  const std::string bytes("one\0two\r\n", 9);
  EXPECT_EQ(tree.write("a/b/file", bytes), tree.root() + "/a/b/file");
  EXPECT_EQ(testing_support::read_file(tree.path("a/b/file")), bytes);
  // A shorter rewrite checks that no old bytes remain.
  EXPECT_EQ(tree.write("a/b/file", "shorter"), tree.path("a/b/file"));
  EXPECT_EQ(testing_support::read_file(tree.path("a/b/file")), "shorter");
  EXPECT_TRUE(fs::is_directory(tree.make_dir("c/d")));
  std::string root = tree.make_template_root("templates");
  EXPECT_TRUE(fs::is_directory(root + "/master-data"));
  EXPECT_TRUE(fs::is_directory(root + "/transactional"));
}

TEST(TempTree, GoesAwayWithWhatATestLeftLocked) {
  std::string root;
  {
    testing_support::TempTree tree;
    root = tree.root();
    tree.write("locked/inner/file", "x");
    // Both directories keep read and execute but lose write, so the file goes away only if the
    // destructor restores write permission.
    fs::permissions(tree.path("locked/inner"), fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(tree.path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
  }
  EXPECT_FALSE(fs::exists(root));
}

}  // namespace
