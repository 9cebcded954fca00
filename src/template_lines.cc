#include "src/template_lines.h"

#include "unicode/text.h"

namespace kelvo {

std::vector<std::string_view> split_template_lines(std::string_view text) {
  if (text.empty()) return {};
  std::vector<std::string_view> lines = unicode::split_lines(text);
  // A final line break ends the last line; it does not start another.
  const bool ends_in_break = text.back() == '\n';
  if (ends_in_break) lines.pop_back();
  // A carriage return belongs to the line break only right before a line feed.
  const std::size_t broken = ends_in_break ? lines.size() : lines.size() - 1;
  for (std::size_t i = 0; i < broken; ++i) {
    if (lines[i].ends_with('\r')) lines[i].remove_suffix(1);
  }
  return lines;
}

std::string strip_sql_comments(std::string_view text) {
  std::vector<std::string_view> kept;
  bool previous_blank = true;
  for (std::string_view line : split_template_lines(text)) {
    std::string_view trimmed = unicode::trim(line);
    if (trimmed.size() >= 2 && trimmed.starts_with("--")) continue;
    if (trimmed.empty()) {
      if (previous_blank) continue;
      kept.push_back(std::string_view());
      previous_blank = true;
    } else {
      kept.push_back(line);
      previous_blank = false;
    }
  }
  while (!kept.empty() && unicode::trim(kept.back()).empty()) kept.pop_back();

  return unicode::join(kept, "\n");
}

}  // namespace kelvo
