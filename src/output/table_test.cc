/*
 * Checks render_table's exact frames, padding and separators without a width, then its fitting
 * with one: tables that already fit are left as they are, columns that fit keep their width, spare
 * width lets a column keep its longest word, wide characters are cut whole, and a width below the
 * frame still works. A parameterised suite checks, over many widths, that every line fits and no
 * letter is lost, and one test checks that print_table adds exactly one line break.
 */
#include "src/output/table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/support/capture.h"
#include "src/output/forms.h"
#include "tests/support/case_names.h"
#include "unicode/text.h"

namespace {

using kelvo::output::render_table;
using Rows = std::vector<std::vector<std::string>>;

// Each column is its content plus a blank on each side: "Code" is 4 wide, so 6 line characters.
TEST(Table, NoBodyRowsIsFourLines) {
  EXPECT_EQ(render_table({"Code", "Name"}, {}, std::nullopt),
            "┌──────┬──────┐\n"
            "│ Code ┆ Name │\n"
            "╞══════╪══════╡\n"
            "└──────┴──────┘");
}

// Row separators come only between body rows, so a single row has none.
TEST(Table, OneRowHasNoRowSeparator) {
  EXPECT_EQ(render_table({"Code", "Name"}, {{"a", "Alpha beta"}}, std::nullopt),
            "┌──────┬────────────┐\n"
            "│ Code ┆ Name       │\n"
            "╞══════╪════════════╡\n"
            "│ a    ┆ Alpha beta │\n"
            "└──────┴────────────┘");
}

// With three rows, the dotted separator appears twice, after the first and the second.
TEST(Table, ThreeRowsHaveTwoRowSeparators) {
  EXPECT_EQ(render_table({"Key", "Count"}, {{"erp", "50"}, {"finance", "22"}, {"x", "1"}}, std::nullopt),
            "┌─────────┬───────┐\n"
            "│ Key     ┆ Count │\n"
            "╞═════════╪═══════╡\n"
            "│ erp     ┆ 50    │\n"
            "├╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌┤\n"
            "│ finance ┆ 22    │\n"
            "├╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌┤\n"
            "│ x       ┆ 1     │\n"
            "└─────────┴───────┘");
}

// The trailing break in "one\ntwo\n" gives an empty third line, and the other cell of that row is
// padded to the same three lines. The empty cell in the next row still takes one line.
TEST(Table, MultiLineCellsPadTheOtherCells) {
  EXPECT_EQ(render_table({"A", "B"}, {{"one\ntwo\n", "x"}, {"", "y"}}, std::nullopt),
            "┌─────┬───┐\n"
            "│ A   ┆ B │\n"
            "╞═════╪═══╡\n"
            "│ one ┆ x │\n"
            "│ two ┆   │\n"
            "│     ┆   │\n"
            "├╌╌╌╌╌┼╌╌╌┤\n"
            "│     ┆ y │\n"
            "└─────┴───┘");
}

// "表格" is 4 columns, as wide as "Nama"; precomposed é and e plus a combining acute each take one
// column.
TEST(Table, WideCharactersCountTwoColumns) {
  EXPECT_EQ(render_table({"Nama", "X"}, {{"表格", "é"}, {"ab", "e\u0301"}}, std::nullopt),
            "┌──────┬───┐\n"
            "│ Nama ┆ X │\n"
            "╞══════╪═══╡\n"
            "│ 表格 ┆ é │\n"
            "├╌╌╌╌╌╌┼╌╌╌┤\n"
            "│ ab   ┆ e\u0301 │\n"
            "└──────┴───┘");
}

// Without a width, the first rule spans 300 + 9 for " and more" + 4 for two borders and two
// padding blanks; four line breaks mean five lines, so nothing wrapped.
TEST(Table, RedirectedOutputNeverWraps) {
  std::string long_text(300, 'x');
  std::string table = render_table({"T"}, {{long_text + " and more"}}, std::nullopt);
  std::istringstream lines(table);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(unicode::display_width(line), 300 + 9 + 4);
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 4);
}

// Natural width is 4 + 25 content, 3 borders and 4 padding blanks, which is 36; at exactly 36 the
// table fits and comes back unchanged.
TEST(Table, FittingTableIsNotStretched) {
  Rows rows = {{"a", "the quick brown fox jumps"}};
  std::string natural = render_table({"Code", "Description"}, rows, std::nullopt);
  EXPECT_EQ(render_table({"Code", "Description"}, rows, 36), natural);
  EXPECT_EQ(render_table({"Code", "Description"}, rows, 200), natural);
}

// At 20, the frame of 7 leaves 13. "Code" (4) fits half of that and keeps its width, so
// Description gets 9. Its longest word, 11, cannot be met because Code has nothing to spare, so
// "Description" is cut at 9.
TEST(Table, NarrowWidthWrapsAtBlanksAndCutsLongWords) {
  EXPECT_EQ(render_table({"Code", "Description"}, {{"a", "the quick brown fox jumps"}}, 20),
            "┌──────┬───────────┐\n"
            "│ Code ┆ Descripti │\n"
            "│      ┆ on        │\n"
            "╞══════╪═══════════╡\n"
            "│ a    ┆ the quick │\n"
            "│      ┆ brown fox │\n"
            "│      ┆ jumps     │\n"
            "└──────┴───────────┘");
}

// Neither long column can get its longest word (50 or 60) from the others, so each keeps 34, drawn
// 36 with padding; Id is drawn 4.
TEST(Table, ColumnsThatFitKeepTheirWidthTheRestShare) {
  // 80 columns: frame 4 + 6 padding leaves 70; "Id" fits, the two long ones
  // split the remaining 68 evenly.
  std::string a(50, 'a'), b(60, 'b');
  std::string table = render_table({"Id", "A", "B"}, {{"7", a, b}}, 80);
  std::istringstream lines(table);
  std::string top;
  std::getline(lines, top);
  EXPECT_EQ(
      top, "┌────┬" + [] {
        std::string s;
        for (int i = 0; i < 36; ++i) s += "─";
        return s + "┬" + s + "┐";
      }());
}

// At 21, the frame of 7 leaves 14, so each column gets 7. Isi has 2 beyond its longest word (5)
// and gives 1 of them, so Kode gets 8 and Isi 6. At 6, Isi holds one word per line, so it is drawn
// 5 wide. In the second table, A needs 20 from an 18 share and B, whose longest word is 2, gives
// 2.
TEST(Table, ColumnsWithRoomToSpareLetAnotherKeepItsLongestWord) {
  // An even split gives each column 7: "abcdefgh" would be cut though the
  // other column needs only 5 for its longest word. A column is drawn as wide
  // as its widest wrapped line.
  EXPECT_EQ(render_table({"Kode", "Isi"}, {{"abcdefgh", "one two three four five six seven"}}, 21),
            "┌──────────┬───────┐\n"
            "│ Kode     ┆ Isi   │\n"
            "╞══════════╪═══════╡\n"
            "│ abcdefgh ┆ one   │\n"
            "│          ┆ two   │\n"
            "│          ┆ three │\n"
            "│          ┆ four  │\n"
            "│          ┆ five  │\n"
            "│          ┆ six   │\n"
            "│          ┆ seven │\n"
            "└──────────┴───────┘");
  // The column with less content spares room for the widest one as well.
  EXPECT_EQ(render_table({"A", "B"}, {{"Internationalization x y z w", "aa bb cc dd ee ff gg"}}, 43),
            "┌──────────────────────┬────────────────┐\n"
            "│ A                    ┆ B              │\n"
            "╞══════════════════════╪════════════════╡\n"
            "│ Internationalization ┆ aa bb cc dd ee │\n"
            "│ x y z w              ┆ ff gg          │\n"
            "└──────────────────────┴────────────────┘");
}

// First table: the shares are 7 each. Isi (longest word 10) has nothing above it, so it gives 1
// from below, down to half its word (5), leaving 6. Second table: the shares are 6 and half of
// Isi's 12 is 6, so there is nothing to give.
TEST(Table, TheWidestColumnGivesUpWidthBelowItsOwnLongestWord) {
  // No column has room to spare: the one with more content is cut instead.
  EXPECT_EQ(render_table({"Kode", "Isi"}, {{"abcdefgh", "abcdefghij klm"}}, 21),
            "┌──────────┬────────┐\n"
            "│ Kode     ┆ Isi    │\n"
            "╞══════════╪════════╡\n"
            "│ abcdefgh ┆ abcdef │\n"
            "│          ┆ ghij   │\n"
            "│          ┆ klm    │\n"
            "└──────────┴────────┘");
  // It keeps half its longest word, so its words break at most once; short
  // of that, both keep an even share.
  EXPECT_EQ(render_table({"Kode", "Isi"}, {{"abcdefgh", "abcdefghijkl mn"}}, 19),
            "┌────────┬────────┐\n"
            "│ Kode   ┆ Isi    │\n"
            "╞════════╪════════╡\n"
            "│ abcdef ┆ abcdef │\n"
            "│ gh     ┆ ghijkl │\n"
            "│        ┆ mn     │\n"
            "└────────┴────────┘");
}

// One column at 7 leaves 3. "表表表表" (8 wide) is cut one character per piece, since two would need
// 4. "x" does not fit after a 表, so it gets a line of its own. The column is then drawn at 2, its
// widest wrapped line.
TEST(Table, WideCharactersAreCutWhole) {
  std::string table = render_table({"K"}, {{"表表表表 x"}}, 7);
  EXPECT_EQ(table,
            "┌────┐\n"
            "│ K  │\n"
            "╞════╡\n"
            "│ 表 │\n"
            "│ 表 │\n"
            "│ 表 │\n"
            "│ 表 │\n"
            "│ x  │\n"
            "└────┘");
}

// Every line fits the width and no word is lost, across many widths.
class TableFits : public ::testing::TestWithParam<std::size_t> {};

// Works grapheme by grapheme so multi-byte frame characters are removed whole; blanks go too,
// because wrapping drops them at breaks.
std::string without_frame_and_blanks(const std::string& text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = unicode::next_grapheme_end(text, pos);
    std::string_view g = std::string_view(text).substr(pos, end - pos);
    if (g != "│" && g != "┆" && g != " " && g != "\n") out.append(g);
    pos = end;
  }
  return out;
}

TEST_P(TableFits, EveryLineWithinWidthAndContentKept) {
  std::size_t width = GetParam();
  std::vector<std::string> titles = {"Code", "Name", "Group"};
  Rows rows = {{"project-management", "Computerized Maintenance Management", "Inventory & Manufacturing"},
               {"generic", "Generic", "Generic & Core"},
               {"f-and-b", "Food & Beverage", "Customer & Sales"}};
  std::string table = render_table(titles, rows, width);
  std::istringstream lines(table);
  std::string line, body;
  while (std::getline(lines, line)) {
    EXPECT_LE(unicode::display_width(line), width) << line;
    // Only content lines start with the left border; the rule lines start with corner or junction
    // characters and are skipped.
    if (line.rfind("│", 0) == 0) body += line + "\n";
  }
  // Cells read column-major would interleave; compare the letters instead.
  std::string expected;
  for (const auto& t : titles) expected += t;
  for (const auto& r : rows)
    for (const auto& c : r) expected += c;
  std::string got = without_frame_and_blanks(body);
  std::string want = without_frame_and_blanks(expected);
  // A wrapped cell's pieces are spread over several body lines between other columns' text, so the
  // bytes are compared as sorted multisets.
  std::sort(got.begin(), got.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);

  // Room for every column's longest word ("project-management", "Manufacturing",
  // "Computerized"): then no word is cut.
  if (width >= 10 + 18 + 13 + 12) {
    // A cut word would be split across two body lines, and this search for it would fail.
    for (const auto& r : rows) {
      for (const auto& cell : r) {
        std::istringstream words(cell);
        for (std::string word; words >> word;) EXPECT_NE(body.find(word), std::string::npos) << word;
      }
    }
  }
}

// The natural width is 88 (18 + 35 + 25 plus a frame of 10), so 87 is the first width that forces
// fitting; 52 and 53 straddle the whole-word threshold.
INSTANTIATE_TEST_SUITE_P(Widths, TableFits, ::testing::Values(16, 20, 33, 40, 52, 53, 60, 61, 79, 87, 88),
                         [](const auto& info) { return "width_" + std::to_string(info.param); });

// A width of 0 is below the frame of 4, so nothing is left to share. Each column still gets at
// least 1, and "Ab" is cut into "A" and "b".
TEST(Table, NarrowerThanTheFrameGivesEveryColumnOneCharacter) {
  EXPECT_EQ(render_table({"Ab"}, {{"c d"}}, 0),
            "┌───┐\n"
            "│ A │\n"
            "│ b │\n"
            "╞═══╡\n"
            "│ c │\n"
            "│ d │\n"
            "└───┘");
}

// The expected text is rendered without a width, so the captured output must be the unwrapped
// table plus one "\n".
TEST(PrintTable, EndsWithOneLineBreak) {
  std::string out = output_test::captured([] { kelvo::output::print_table({"A"}, {{"b"}}); });
  EXPECT_EQ(out, render_table({"A"}, {{"b"}}, std::nullopt) + "\n");
}

}  // namespace
