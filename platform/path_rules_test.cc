// File name, parent, extension and join by the POSIX and the Windows rules,
// both checked on every platform.
#include "platform/path_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/case_names.h"

namespace {

using platform::PathStyle;

// One path checked three ways under one style. An expected nothing is distinct from an expected
// empty string, such as the extension of "notes.".
struct SplitCase {
  PathStyle style;
  std::string path;
  std::optional<std::string> file_name;
  std::optional<std::string> parent;
  std::optional<std::string> extension;
};

// Copies the returned view into an owned string so it compares directly with the expected
// std::optional<std::string>; nothing stays nothing rather than becoming "".
std::optional<std::string> owned(std::optional<std::string_view> view) {
  if (!view) return std::nullopt;
  return std::string(*view);
}

class PathSplit : public ::testing::TestWithParam<SplitCase> {};

// All three functions run on the same case. For example, a path ending in ".." has no file name
// and therefore no extension.
TEST_P(PathSplit, NameParentAndExtension) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(owned(platform::path_file_name(c.path, c.style)), c.file_name);
  EXPECT_EQ(owned(platform::path_parent(c.path, c.style)), c.parent);
  EXPECT_EQ(owned(platform::path_extension(c.path, c.style)), c.extension);
}

// Short names keep each case on one line; the style is always passed explicitly, never left to its
// default.
constexpr auto P = PathStyle::posix;
constexpr auto W = PathStyle::windows;
// std::nullopt_t converts to every optional field, so one constant marks any expected nothing.
const std::nullopt_t none = std::nullopt;

// Traced: "//usr" has its root end at 1, the empty text between the slashes is dropped, and with
// one component the parent is the path up to the root, "/". "./a" keeps its leading "." as a
// component, so its parent is ".". "." alone has only that component, so it has no file name and
// its parent is "". In "..sql" the last dot is at index 1, not 0, so the extension is "sql".
INSTANTIATE_TEST_SUITE_P(
    Posix, PathSplit,
    ::testing::Values(SplitCase{P, "out/x.js", "x.js", "out", "js"}, SplitCase{P, "x.SQL", "x.SQL", "", "SQL"},
                      SplitCase{P, "out", "out", "", none}, SplitCase{P, "", none, none, none},
                      SplitCase{P, "/", none, none, none}, SplitCase{P, "/usr", "usr", "/", none},
                      SplitCase{P, "//usr", "usr", "/", none}, SplitCase{P, "a//b", "b", "a", none},
                      SplitCase{P, "a/b/", "b", "a", none}, SplitCase{P, "a/b/.", "b", "a", none},
                      SplitCase{P, "a/./b", "b", "a", none}, SplitCase{P, "./a", "a", ".", none},
                      SplitCase{P, ".", none, "", none}, SplitCase{P, "a/..", none, "a", none},
                      SplitCase{P, "..", none, "", none}, SplitCase{P, ".sql", ".sql", "", none},
                      SplitCase{P, "notes.", "notes.", "", ""}, SplitCase{P, "a.b.c", "a.b.c", "", "c"},
                      SplitCase{P, "..sql", "..sql", "", "sql"}, SplitCase{P, "dir.d/name", "name", "dir.d", none},
                      // A backslash is an ordinary character here.
                      SplitCase{P, "out\\x.js", "out\\x.js", "", "js"},
                      SplitCase{P, "kelvo/transactional/quotation_item.js", "quotation_item.js", "kelvo/transactional",
                                "js"}),
    kelvo::test::by_text([](const SplitCase& c) { return c.path; }));

// Traced: in \\server\share\x.js the prefix runs to the end of "share" (index 14) and the next
// backslash is the root, so the parent keeps that backslash. \\server\share is all prefix with no
// components, hence nothing. "C:x.sql" has a drive but no root, so its parent is the bare "C:". In
// ..\.. there are two parent components, and the parent ends after the first.
INSTANTIATE_TEST_SUITE_P(
    Windows, PathSplit,
    ::testing::Values(SplitCase{W, "out\\x.js", "x.js", "out", "js"}, SplitCase{W, "out/x.js", "x.js", "out", "js"},
                      SplitCase{W, "a/b\\c", "c", "a/b", none}, SplitCase{W, "a\\b\\", "b", "a", none},
                      SplitCase{W, "C:", none, none, none}, SplitCase{W, "C:\\", none, none, none},
                      SplitCase{W, "C:/", none, none, none}, SplitCase{W, "C:\\x.sql", "x.sql", "C:\\", "sql"},
                      SplitCase{W, "C:x.sql", "x.sql", "C:", "sql"},
                      SplitCase{W, "c:\\dir\\sub", "sub", "c:\\dir", none},
                      SplitCase{W, "\\\\server\\share", none, none, none},
                      SplitCase{W, "\\\\server\\share\\x.js", "x.js", "\\\\server\\share\\", "js"},
                      SplitCase{W, "//server/share/d/x.js", "x.js", "//server/share/d", "js"},
                      SplitCase{W, "\\", none, none, none}, SplitCase{W, "\\dir", "dir", "\\", none},
                      SplitCase{W, "..\\..", none, "..", none}, SplitCase{W, ".sql", ".sql", "", none},
                      SplitCase{W, "notes.", "notes.", "", ""}, SplitCase{W, "", none, none, none}),
    kelvo::test::by_text([](const SplitCase& c) { return c.path; }));

// The expected result of path_join(base, more). more is never altered; at most one separator is
// inserted between base and more.
struct JoinCase {
  PathStyle style;
  std::string base;
  std::string more;
  std::string joined;
};

class PathJoin : public ::testing::TestWithParam<JoinCase> {};

TEST_P(PathJoin, InsertsOneSeparatorWhereNeeded) {
  const JoinCase& c = GetParam();
  EXPECT_EQ(platform::path_join(c.base, c.more, c.style), c.joined);
}

INSTANTIATE_TEST_SUITE_P(
    Both, PathJoin,
    ::testing::Values(JoinCase{P, "out", "x.js", "out/x.js"}, JoinCase{P, "out/", "x.js", "out/x.js"},
                      JoinCase{P, "", "master-data/city.sql", "master-data/city.sql"},
                      JoinCase{P, "/", "master-data/city.sql", "/master-data/city.sql"},
                      JoinCase{P, "out\\", "x.js", "out\\/x.js"}, JoinCase{P, "C:", "x.js", "C:/x.js"},
                      // The template path stays as it is, forward slashes included.
                      JoinCase{W, "out", "kelvo/master-data/city.js", "out\\kelvo/master-data/city.js"},
                      JoinCase{W, "out\\", "x.js", "out\\x.js"}, JoinCase{W, "out/", "x.js", "out/x.js"},
                      JoinCase{W, "", "x.js", "x.js"}, JoinCase{W, "C:", "x.js", "C:x.js"},
                      JoinCase{W, "C:\\", "x.js", "C:\\x.js"}, JoinCase{W, "C:dir", "x.js", "C:dir\\x.js"}),
    kelvo::test::by_text([](const JoinCase& c) { return c.base + " " + c.more; }));

// The same character answers differently by style; '/' separates under both.
TEST(PathSeparator, BackslashSeparatesOnlyOnWindows) {
  EXPECT_TRUE(platform::is_path_separator('/', P));
  EXPECT_FALSE(platform::is_path_separator('\\', P));
  EXPECT_TRUE(platform::is_path_separator('/', W));
  EXPECT_TRUE(platform::is_path_separator('\\', W));
}

}  // namespace
