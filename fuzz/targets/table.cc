// The box-drawn table over random titles, cells (any bytes, line breaks and
// wide characters included) and console widths. Properties:
//   - the table is a rectangle: every line has the same display width (cells
//     hold no grapheme cluster that would reach across their padding);
//   - with no width to fit, that width is the borders plus each column's widest
//     content line and its two blanks;
//   - with a width that leaves every column room for a wide character, the
//     table is no wider than it;
//   - each row takes at least one line, and rows are separated by one line.
#include "src/output/table.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/targets/check.h"
#include "unicode/text.h"

namespace {

// The bytes of the character at `pos`: the shortest valid UTF-8 prefix, or one
// byte that starts none.
std::size_t character_length(std::string_view text, std::size_t pos) {
  for (std::size_t n = 1; n <= 4 && pos + n <= text.size(); ++n)
    if (unicode::is_valid_utf8(text.substr(pos, n))) return n;
  return 1;
}

// Grapheme clusters may reach across the blanks that pad a cell: a mark that
// begins a cluster joins a blank before it, and a prepended character joins the
// blank after it. A terminal draws such a cell's characters where the renderer
// puts them, but the width of the whole line, measured at once, is then not the
// sum of its cells. So the cells keep no mark that would begin a cluster (after
// a blank, a line break, a control character or at the start) and no prepended
// character; marks that join the character before them stay.
std::string without_clusters_across_blanks(std::string_view text) {
  std::string out;
  std::string last;  // the last character kept
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t length = character_length(text, pos);
    std::string character(text.substr(pos, length));
    pos += length;
    bool joins_blank_before = unicode::next_grapheme_end(" " + character, 0) != 1;
    bool joins_blank_after = unicode::next_grapheme_end(character + " ", 0) != character.size();
    bool begins_cluster = last.empty() || last == " " || unicode::next_grapheme_end(last + character, 0) == last.size();
    if (joins_blank_after || (joins_blank_before && begins_cluster)) continue;
    out += character;
    last = character;
  }
  return out;
}

// A cell drawn from a small alphabet most of the time, so blanks, line breaks,
// combining marks and wide characters meet often enough to matter.
std::string make_cell(FuzzedDataProvider& input) {
  static constexpr std::string_view kPieces[] = {
      "a",
      "bc",
      "def ",
      " ",
      "  ",
      "\n",
      "\r\n",
      "\t",
      "\xC3\xA9",
      "e\xCC\x81",
      "\xE4\xB8\xAD",
      "\xF0\x9F\x98\x80",
      "\xE2\x80\x8B",
      "\xEF\xBC\xA1",
      "--",
      "x_y",
      "longerwordwithoutblanks",
      "\xFF",
      "\xE4\xB8",
  };
  if (input.ConsumeBool()) return without_clusters_across_blanks(input.ConsumeRandomLengthString(64));
  std::string cell;
  std::size_t count = input.ConsumeIntegralInRange<std::size_t>(0, 12);
  for (std::size_t i = 0; i < count; ++i)
    cell += kPieces[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kPieces) - 1)];
  return without_clusters_across_blanks(cell);
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    std::size_t nl = text.find('\n');
    lines.push_back(text.substr(0, nl));
    if (nl == std::string_view::npos) return lines;
    text.remove_prefix(nl + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::size_t columns = input.ConsumeIntegralInRange<std::size_t>(1, 6);
  std::size_t row_count = input.ConsumeIntegralInRange<std::size_t>(0, 6);
  std::optional<std::size_t> width;
  if (input.ConsumeBool()) width = input.ConsumeIntegralInRange<std::size_t>(0, 200);

  std::vector<std::string> titles;
  for (std::size_t c = 0; c < columns; ++c) titles.push_back(make_cell(input));
  std::vector<std::vector<std::string>> rows(row_count);
  for (auto& row : rows) {
    // Rows may be shorter or longer than the header; the table takes the widest.
    std::size_t cells = input.ConsumeIntegralInRange<std::size_t>(0, 6);
    for (std::size_t c = 0; c < cells; ++c) row.push_back(make_cell(input));
  }

  std::string table = kelvo::output::render_table(titles, rows, width);

  std::size_t drawn = titles.size();
  for (const auto& row : rows) drawn = std::max(drawn, row.size());
  std::vector<std::size_t> natural(drawn, 0);
  auto measure = [&](const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c)
      for (std::string_view line : split_lines(cells[c]))
        natural[c] = std::max(natural[c], unicode::display_width(line));
  };
  measure(titles);
  for (const auto& row : rows) measure(row);
  std::size_t frame = drawn + 1 + 2 * drawn;
  std::size_t natural_total = frame;
  for (std::size_t w : natural) natural_total += w;

  std::vector<std::string_view> lines = split_lines(table);
  std::size_t table_width = unicode::display_width(lines.front());
  for (std::string_view line : lines) FUZZ_CHECK(unicode::display_width(line) == table_width);
  FUZZ_CHECK(lines.size() >= 4 + (rows.empty() ? 0 : 2 * rows.size() - 1));

  if (!width || natural_total <= *width) FUZZ_CHECK(table_width == natural_total);
  if (width && *width >= frame + 2 * drawn) FUZZ_CHECK(table_width <= *width);
  return 0;
}
