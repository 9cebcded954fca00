#include "src/output/table.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "unicode/text.h"

namespace kelvo::output {
namespace {

// The nineteen drawing components, one character each, in this order: left and
// right border, top and bottom line, header separator (left end, line,
// crossing, right end), column separator, row separator (line, crossing, left
// end, right end), top and bottom crossing, the four corners.
constexpr std::string_view kPreset = "││──╞═╪╡┆╌┼├┤┬┴┌┐└┘";

enum Part : std::size_t {
  kLeftBorder,
  kRightBorder,
  kTopLine,
  kBottomLine,
  kHeaderLeft,
  kHeaderLine,
  kHeaderCross,
  kHeaderRight,
  kColumnSeparator,
  kRowLine,
  kRowCross,
  kRowLeft,
  kRowRight,
  kTopCross,
  kBottomCross,
  kTopLeft,
  kTopRight,
  kBottomLeft,
  kBottomRight,
  kPartCount,
};

using Preset = std::array<std::string_view, kPartCount>;

const Preset& preset() {
  static const Preset parts = [] {
    Preset out{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < kPartCount; ++i) {
      std::size_t end = unicode::next_grapheme_end(kPreset, pos);
      out[i] = kPreset.substr(pos, end - pos);
      pos = end;
    }
    return out;
  }();
  return parts;
}

constexpr std::size_t kPadding = 1;  // blanks on each side of a cell's content

using Lines = std::vector<std::string>;

Lines split_lines(const std::string& text) {
  Lines lines;
  for (std::string_view line : unicode::split_lines(text)) lines.emplace_back(line);
  return lines;
}

std::size_t widest(const Lines& lines) {
  std::size_t width = 0;
  for (const std::string& line : lines) width = std::max(width, unicode::display_width(line));
  return width;
}

// The widest run between blanks: a column narrower than this cuts a word.
std::size_t longest_word(const Lines& lines) {
  std::size_t width = 0;
  for (std::string_view line : lines) {
    for (std::size_t start = 0; start <= line.size();) {
      std::size_t blank = std::min(line.find(' ', start), line.size());
      width = std::max(width, unicode::display_width(line.substr(start, blank - start)));
      start = blank + 1;
    }
  }
  return width;
}

// Cuts a word into pieces of at most `width` columns at grapheme boundaries; a
// grapheme wider than the column still gets a piece of its own.
Lines cut_word(std::string_view word, std::size_t width) {
  Lines pieces;
  std::string piece;
  std::size_t piece_width = 0;
  for (std::size_t pos = 0; pos < word.size();) {
    std::size_t end = unicode::next_grapheme_end(word, pos);
    std::string_view cluster = word.substr(pos, end - pos);
    std::size_t cluster_width = unicode::grapheme_width(cluster);
    if (!piece.empty() && piece_width + cluster_width > width) {
      pieces.push_back(std::move(piece));
      piece.clear();
      piece_width = 0;
    }
    piece.append(cluster);
    piece_width += cluster_width;
    pos = end;
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

// Greedy wrap at blanks; blanks where a line breaks are dropped.
void wrap_line(const std::string& line, std::size_t width, Lines& out) {
  if (unicode::display_width(line) <= width) {
    out.push_back(line);
    return;
  }
  std::string current;
  std::size_t current_width = 0;
  bool started = false;
  auto finish_line = [&] {
    if (started) out.push_back(std::move(current));
    current.clear();
    current_width = 0;
    started = false;
  };
  auto start_line_with = [&](std::string_view word, std::size_t word_width) {
    if (word_width <= width) {
      current.assign(word);
      current_width = word_width;
    } else {
      Lines pieces = cut_word(word, width);
      for (std::size_t i = 0; i + 1 < pieces.size(); ++i) out.push_back(std::move(pieces[i]));
      current = std::move(pieces.back());
      current_width = unicode::display_width(current);
    }
    started = true;
  };

  std::size_t start = 0;
  for (;;) {
    std::size_t blank = line.find(' ', start);
    std::string_view word =
        std::string_view(line).substr(start, blank == std::string::npos ? line.npos : blank - start);
    std::size_t word_width = unicode::display_width(word);
    if (!started) {
      if (!word.empty()) start_line_with(word, word_width);
    } else if (current_width + 1 + word_width <= width) {
      current.push_back(' ');
      current.append(word);
      current_width += 1 + word_width;
    } else {
      finish_line();
      if (!word.empty()) start_line_with(word, word_width);
    }
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  finish_line();
  if (out.empty()) out.emplace_back();
}

std::size_t above(std::size_t width, std::size_t floor) { return width > floor ? width - floor : 0; }

// Columns that their share leaves narrower than their longest word take the
// difference, the one with the least content first, when the others can give
// it all: what they have beyond their own longest word, the widest first, and
// after that, from columns with more content, also width below it, the widest
// first again, down to half their longest word, so that a word there breaks
// at most once. A column that cannot get the whole difference keeps its share.
void keep_words_whole(std::vector<std::size_t>& widths, const std::vector<std::size_t>& open,
                      const std::vector<std::size_t>& natural, const std::vector<std::size_t>& words) {
  std::vector<std::size_t> least_first = open, widest_first = open;
  std::stable_sort(least_first.begin(), least_first.end(),
                   [&](std::size_t a, std::size_t b) { return natural[a] < natural[b]; });
  std::stable_sort(widest_first.begin(), widest_first.end(),
                   [&](std::size_t a, std::size_t b) { return natural[a] > natural[b]; });
  auto whole = [&](std::size_t c) { return std::max<std::size_t>(words[c], 1); };
  // Two columns hold any grapheme cluster, a wide one included.
  auto half = [&](std::size_t c) { return std::max<std::size_t>((words[c] + 1) / 2, 2); };

  for (std::size_t column : least_first) {
    if (widths[column] >= words[column]) continue;
    std::size_t need = words[column] - widths[column];
    std::size_t spare = 0;
    for (std::size_t c : widest_first) {
      if (c == column) continue;
      spare += above(widths[c], whole(c));
      if (natural[c] > natural[column]) spare += above(std::min(widths[c], whole(c)), half(c));
    }
    if (spare < need) continue;
    for (bool cutting_words : {false, true}) {
      for (std::size_t c : widest_first) {
        if (c == column || (cutting_words && natural[c] <= natural[column])) continue;
        std::size_t give = std::min(need, above(widths[c], cutting_words ? half(c) : whole(c)));
        widths[c] -= give;
        need -= give;
      }
    }
    widths[column] = words[column];
  }
}

// Content widths that fit `available` columns of terminal, or the natural
// widths when the whole table fits already.
std::vector<std::size_t> fit_widths(const std::vector<std::size_t>& natural, const std::vector<std::size_t>& words,
                                    std::size_t available) {
  std::size_t columns = natural.size();
  std::size_t frame = columns + 1 + 2 * kPadding * columns;
  std::size_t total = frame;
  for (std::size_t w : natural) total += w;
  if (total <= available) return natural;

  std::vector<std::size_t> widths(columns, 0);
  std::vector<bool> settled(columns, false);
  std::size_t left = available > frame ? available - frame : 0;
  std::size_t open = columns;
  // A column whose content is no wider than an even share of what is left
  // keeps its width; settling it can only raise the share of the others.
  for (bool changed = true; changed && open > 0;) {
    changed = false;
    std::size_t open_before = open;
    std::size_t left_before = left;
    for (std::size_t c = 0; c < columns; ++c) {
      if (settled[c] || natural[c] * open_before > left_before) continue;
      settled[c] = true;
      widths[c] = natural[c];
      left -= natural[c];
      --open;
      changed = true;
    }
  }
  if (open == 0) return widths;
  std::size_t share = left / open;
  std::size_t extra = left % open;
  std::vector<std::size_t> sharing;
  for (std::size_t c = 0; c < columns; ++c) {
    if (settled[c]) continue;
    widths[c] = std::max<std::size_t>(1, share + (extra > 0 ? 1 : 0));
    if (extra > 0) --extra;
    sharing.push_back(c);
  }
  keep_words_whole(widths, sharing, natural, words);
  return widths;
}

// Doubles what is there until the run is long enough: a few copies instead of
// one small append per column of every rule line.
std::string repeat(std::string_view piece, std::size_t count) {
  std::string out;
  std::size_t total = piece.size() * count;
  out.reserve(total);
  if (count > 0) out.append(piece);
  while (out.size() < total) out.append(out, 0, std::min(out.size(), total - out.size()));
  return out;
}

std::string rule(const std::vector<std::size_t>& widths, Part left, Part line, Part cross, Part right) {
  const Preset& p = preset();
  std::string out(p[left]);
  for (std::size_t c = 0; c < widths.size(); ++c) {
    if (c > 0) out.append(p[cross]);
    out.append(repeat(p[line], widths[c] + 2 * kPadding));
  }
  out.append(p[right]);
  return out;
}

// A row of cells, each already wrapped to its column.
void append_row(const std::vector<Lines>& cells, const std::vector<std::size_t>& widths, std::string& out) {
  const Preset& p = preset();
  std::size_t height = 1;
  for (const Lines& cell : cells) height = std::max(height, cell.size());
  for (std::size_t k = 0; k < height; ++k) {
    out.push_back('\n');
    out.append(p[kLeftBorder]);
    for (std::size_t c = 0; c < widths.size(); ++c) {
      if (c > 0) out.append(p[kColumnSeparator]);
      std::string_view text = k < cells[c].size() ? std::string_view(cells[c][k]) : std::string_view();
      std::size_t text_width = unicode::display_width(text);
      out.append(kPadding, ' ');
      out.append(text);
      out.append(widths[c] > text_width ? widths[c] - text_width : 0, ' ');
      out.append(kPadding, ' ');
    }
    out.append(p[kRightBorder]);
  }
}

}  // namespace

std::string render_table(const std::vector<std::string>& titles, const std::vector<std::vector<std::string>>& rows,
                         std::optional<std::size_t> available_width) {
  std::size_t columns = titles.size();
  for (const auto& row : rows) columns = std::max(columns, row.size());

  // Header first, then the body rows; a missing cell is empty.
  std::vector<std::vector<Lines>> grid;
  grid.reserve(rows.size() + 1);
  auto add = [&](const std::vector<std::string>& cells) {
    std::vector<Lines> row(columns);
    for (std::size_t c = 0; c < columns; ++c) row[c] = split_lines(c < cells.size() ? cells[c] : std::string());
    grid.push_back(std::move(row));
  };
  add(titles);
  for (const auto& row : rows) add(row);

  std::vector<std::size_t> widths(columns, 0);
  for (const auto& row : grid)
    for (std::size_t c = 0; c < columns; ++c) widths[c] = std::max(widths[c], widest(row[c]));

  if (available_width) {
    std::vector<std::size_t> words(columns, 0);
    for (const auto& row : grid)
      for (std::size_t c = 0; c < columns; ++c) words[c] = std::max(words[c], longest_word(row[c]));
    std::vector<std::size_t> fitted = fit_widths(widths, words, *available_width);
    if (fitted != widths) {
      for (auto& row : grid) {
        for (std::size_t c = 0; c < columns; ++c) {
          Lines wrapped;
          for (const std::string& line : row[c]) wrap_line(line, fitted[c], wrapped);
          row[c] = std::move(wrapped);
        }
      }
      // A grapheme wider than a one-column share still has to line up.
      widths.assign(columns, 0);
      for (const auto& row : grid)
        for (std::size_t c = 0; c < columns; ++c) widths[c] = std::max(widths[c], widest(row[c]));
    }
  }

  std::string out = rule(widths, kTopLeft, kTopLine, kTopCross, kTopRight);
  append_row(grid[0], widths, out);
  out.push_back('\n');
  out.append(rule(widths, kHeaderLeft, kHeaderLine, kHeaderCross, kHeaderRight));
  const std::string row_rule = rule(widths, kRowLeft, kRowLine, kRowCross, kRowRight);
  for (std::size_t r = 1; r < grid.size(); ++r) {
    if (r > 1) {
      out.push_back('\n');
      out.append(row_rule);
    }
    append_row(grid[r], widths, out);
  }
  out.push_back('\n');
  out.append(rule(widths, kBottomLeft, kBottomLine, kBottomCross, kBottomRight));
  return out;
}

}  // namespace kelvo::output
