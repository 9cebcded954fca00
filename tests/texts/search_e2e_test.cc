// Where the built program takes template texts from: the override directory,
// its own directory and its parents, the current directory and its parents,
// else the embedded copy. Copies of the program stand in deep directories.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_tree.h"
#include "tests/texts/e2e_support.h"

namespace {

namespace fs = std::filesystem;
using texts_test::Invocation;
using texts_test::run_kelvo;
using texts_test::shipped_template;

// Each test puts distinct texts at the country kelvo path in several places, runs --show, and
// compares stdout to see which place won.
class SearchE2e : public ::testing::Test {
 protected:
  void SetUp() override { path_ = shipped_template("country").kelvo_files.at(0); }

  // What show prints for country, whose kelvo text is `text`.
  static std::string shown(const std::string& text) { return text + "\n"; }
  // What show prints when no file on disk is chosen.
  std::string embedded() const { return shown(texts_test::embedded_kelvo(path_)); }

  // Fails the test on any stderr or nonzero status, so callers only compare the output. A nullopt
  // template_root leaves the override unset, while an empty string sets it to empty.
  std::string show_country(std::optional<std::string> template_root, const std::string& cwd,
                           const std::string& program = testing_support::kelvo_tools_program()) {
    Invocation inv;
    inv.args = {"--table=country", "--show"};
    inv.template_root = std::move(template_root);
    inv.cwd = cwd;
    inv.program = program;
    auto result = run_kelvo(inv);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
    return result.out;
  }

  // A copy of the program at `relative` (a directory below the tree).
  std::string copy_program(const std::string& relative) {
    std::string dir = tree_.make_dir(relative);
    std::string copy = dir + "/kelvo-tools";
    testing_support::copy_program(testing_support::kelvo_tools_program(), copy);
    return copy;
  }

  testing_support::TempTree tree_;
  std::string path_;
};

TEST_F(SearchE2e, OverrideDirectoryComesFirst) {
  tree_.write("env/" + path_, "from env\n");
  tree_.write("cwd/" + path_, "from cwd\n");
  EXPECT_EQ(show_country(tree_.path("env"), tree_.path("cwd")), shown("from env\n"));
}

TEST_F(SearchE2e, OverrideDirectoryWithoutTheFileFallsThrough) {
  tree_.make_template_root("env");
  tree_.write("cwd/" + path_, "from cwd\n");
  EXPECT_EQ(show_country(tree_.path("env"), tree_.path("cwd")), shown("from cwd\n"));
}

// The directory name ends in the byte 0xFF, which is not valid UTF-8. The override is therefore
// ignored and the current directory's file wins.
TEST_F(SearchE2e, OverrideThatIsNotUnicodeCountsAsUnset) {
  if (testing_support::windows_under_test())
    GTEST_SKIP() << "Windows variables are UTF-16 and Wine hands these bytes over as text; "
                    "tests/windows sets one holding an unpaired surrogate";
  const std::string odd = "env\xFF";
  tree_.write(odd + "/" + path_, "from a directory with an odd name\n");
  tree_.write("cwd/" + path_, "from cwd\n");
  EXPECT_EQ(show_country(tree_.path(odd), tree_.path("cwd")), shown("from cwd\n"));
}

// An empty override makes the bare relative path a candidate, which the current directory resolves
// before any program walk happens.
TEST_F(SearchE2e, EmptyOverrideMeansTheBarePathBeforeTheProgramWalk) {
  std::string program = copy_program("prog");
  tree_.make_template_root("prog");
  tree_.write("prog/" + path_, "from program root\n");
  tree_.write("cwd/" + path_, "from cwd\n");
  EXPECT_EQ(show_country(std::string(), tree_.path("cwd"), program), shown("from cwd\n"));
  // Unset, the program walk comes before the current directory.
  EXPECT_EQ(show_country(std::nullopt, tree_.path("cwd"), program), shown("from program root\n"));
}

TEST_F(SearchE2e, CurrentDirectoryWalkGoesUpToAParent) {
  tree_.write("top/" + path_, "from a parent\n");
  EXPECT_EQ(show_country(std::nullopt, tree_.make_dir("top/a/b/c")), shown("from a parent\n"));
}

// The walk stops at the template root top/root, so top's file above it is never reached and the
// embedded text is shown.
TEST_F(SearchE2e, CurrentDirectoryWalkEndsAtATemplateRoot) {
  tree_.write("top/" + path_, "beyond the root\n");
  tree_.make_template_root("top/root");
  EXPECT_EQ(show_country(std::nullopt, tree_.make_dir("top/root/a")), embedded());
}

// Only the item file is overridden, so the header still comes from the embedded copy. Show prints
// each file under a banner of "// " and 76 '=' signs with "FILE n / total", followed by the text
// and a blank line.
TEST_F(SearchE2e, OverridingWorksFileByFile) {
  const catalog::Template& quotation = shipped_template("quotation");
  tree_.make_template_root("root");
  tree_.write("root/" + quotation.kelvo_files.at(1), "item override\n");
  Invocation inv;
  inv.args = {"--table=quotation", "--show"};
  inv.cwd = tree_.make_dir("root/work");
  auto result = run_kelvo(inv);
  const std::string rule = "// " + std::string(76, '=') + "\n";
  EXPECT_EQ(result.out, rule + "// FILE 1 / 2 : " + quotation.kelvo_files[0] + "\n" + rule + "\n" +
                            texts_test::embedded_kelvo(quotation.kelvo_files[0]) + "\n\n" + rule + "// FILE 2 / 2 : " +
                            quotation.kelvo_files[1] + "\n" + rule + "\n" + "item override\n" + "\n");
}

// A directory at the override's candidate path is chosen and cannot be read as a text. The later
// good file is not used, and the embedded text shows.
TEST_F(SearchE2e, DirectoryNamedLikeTheFileMeansTheEmbeddedText) {
  tree_.make_dir("env/" + path_);
  tree_.write("cwd/" + path_, "good but later\n");
  EXPECT_EQ(show_country(tree_.path("env"), tree_.path("cwd")), embedded());
}

// An override that is not valid UTF-8 also ends the search at the embedded text instead of the
// current directory's file.
TEST_F(SearchE2e, InvalidUtf8MeansTheEmbeddedText) {
  tree_.write("env/" + path_, "module.exports = '\xC3\x28';\n");
  tree_.write("cwd/" + path_, "good but later\n");
  EXPECT_EQ(show_country(tree_.path("env"), tree_.path("cwd")), embedded());
}

// The program walk tries the program's directory and eight parents. From eight levels below R it
// reaches R; from nine it stops one level short.
TEST_F(SearchE2e, ProgramWalkCoversNineDirectories) {
  tree_.make_template_root("R");
  tree_.write("R/" + path_, "from R\n");
  std::string cwd = tree_.make_dir("elsewhere");
  std::string eight_below = copy_program("R/1/2/3/4/5/6/7/8");
  std::string nine_below = copy_program("R/1/2/3/4/5/6/7/8/9");
  EXPECT_EQ(show_country(std::nullopt, cwd, eight_below), shown("from R\n"));
  EXPECT_EQ(show_country(std::nullopt, cwd, nine_below), embedded());
  // From below R, the current-directory walk still reaches it.
  EXPECT_EQ(show_country(std::nullopt, tree_.path("R/1/2/3/4/5/6/7/8"), nine_below), shown("from R\n"));
}

// The program's own directory is a template root, so the walk ends there and top's text is never
// seen.
TEST_F(SearchE2e, ProgramDirectoryThatIsARootIsSearchedAlone) {
  tree_.write("top/" + path_, "above the program's root\n");
  tree_.make_template_root("top/prog");
  std::string program = copy_program("top/prog");
  EXPECT_EQ(show_country(std::nullopt, tree_.make_dir("elsewhere"), program), embedded());
}

}  // namespace
