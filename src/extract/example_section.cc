#include "src/extract/example_section.h"

#include <span>
#include <vector>

#include "src/template_lines.h"
#include "unicode/text.h"

namespace kelvo::extract {
namespace {

constexpr std::string_view kStartMarker = "-- CONTOH DATA";
constexpr std::string_view kEndMarker = "-- END OF EXAMPLE DATA";

// Both markers end in a letter, so trimming the line's end never reaches
// into them: a trimmed line starts with a marker exactly when the line does
// after its leading white space.
bool opens_with(std::string_view line, std::string_view marker) { return unicode::trim(line).starts_with(marker); }

}  // namespace

std::optional<std::string> extract_example_section(std::string_view sql) {
  std::vector<std::string_view> lines = split_template_lines(sql);
  std::size_t start = 0;
  while (start < lines.size() && !opens_with(lines[start], kStartMarker)) ++start;
  if (start == lines.size()) return std::nullopt;
  std::size_t end = start + 1;
  while (end < lines.size() && !opens_with(lines[end], kEndMarker)) ++end;
  if (end == lines.size()) end = lines.size() - 1;

  return unicode::join(std::span(lines).subspan(start, end - start + 1), "\n");
}

base::Error section_missing_error(const std::string& file) {
  return base::Error("Section CONTOH DATA tidak ditemukan di file: " + file);
}

}  // namespace kelvo::extract
