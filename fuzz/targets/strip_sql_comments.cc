// The SQL form of show drops comment lines and folds blank lines. Properties
// over any text:
//   - no line of the result is a comment line (after trimming, "--" and more);
//   - the result neither begins nor ends with a blank line and never holds two
//     blank lines in a row; its blank lines are empty;
//   - every other line of the result is a line of the text, in the text's order;
//   - a text without carriage returns comes out unchanged when stripped again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/targets/check.h"
#include "src/template_lines.h"
#include "unicode/text.h"

namespace {

std::vector<std::string_view> split_at_line_feeds(std::string_view text) {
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
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string stripped = kelvo::strip_sql_comments(text);
  if (stripped.empty()) return 0;

  std::vector<std::string_view> source = kelvo::split_template_lines(text);
  std::vector<std::string_view> lines = split_at_line_feeds(stripped);
  std::size_t next_source = 0;
  bool previous_blank = true;
  for (std::string_view line : lines) {
    std::string_view trimmed = unicode::trim(line);
    FUZZ_CHECK(!(trimmed.size() >= 2 && trimmed.starts_with("--")));
    if (trimmed.empty()) {
      FUZZ_CHECK(line.empty());
      FUZZ_CHECK(!previous_blank);
      previous_blank = true;
      continue;
    }
    previous_blank = false;
    while (next_source < source.size() && source[next_source] != line) ++next_source;
    FUZZ_CHECK(next_source < source.size());
    ++next_source;
  }
  FUZZ_CHECK(!previous_blank);

  if (text.find('\r') == std::string_view::npos) FUZZ_CHECK(kelvo::strip_sql_comments(stripped) == stripped);
  return 0;
}
