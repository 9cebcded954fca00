// The sample-data extract over any text. Properties:
//   - nothing comes back exactly when no line opens (after leading white
//     space) with the start marker;
//   - otherwise the section is a run of whole, consecutive lines of the text:
//     it begins with the first line that opens with the start marker and ends
//     with the first later line that opens with the end marker, or with the
//     text's last line when none does.
#include "src/extract/example_section.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/targets/check.h"
#include "src/template_lines.h"
#include "unicode/text.h"

namespace {

constexpr std::string_view kStart = "-- CONTOH DATA";
constexpr std::string_view kEnd = "-- END OF EXAMPLE DATA";

// Leading white space only: the marker test looks at how a line begins.
std::string_view without_leading_space(std::string_view line) {
  std::string_view trimmed = unicode::trim(line);
  if (trimmed.empty()) return trimmed;
  std::size_t start = static_cast<std::size_t>(trimmed.data() - line.data());
  return line.substr(start);
}

bool opens_with(std::string_view line, std::string_view marker) {
  return without_leading_space(line).starts_with(marker);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<std::string> section = kelvo::extract::extract_example_section(text);
  std::vector<std::string_view> lines = kelvo::split_template_lines(text);

  std::size_t start = 0;
  while (start < lines.size() && !opens_with(lines[start], kStart)) ++start;
  if (start == lines.size()) {
    FUZZ_CHECK(!section.has_value());
    return 0;
  }
  FUZZ_CHECK(section.has_value());

  // Walk the section line by line against the text from the start line on.
  std::string_view rest = *section;
  std::size_t i = start;
  for (;; ++i) {
    FUZZ_CHECK(i < lines.size());
    std::size_t nl = rest.find('\n');
    std::string_view piece = rest.substr(0, nl);
    FUZZ_CHECK(piece == lines[i]);
    if (i > start && opens_with(lines[i], kEnd)) {
      FUZZ_CHECK(nl == std::string_view::npos);
      break;
    }
    if (nl == std::string_view::npos) {
      FUZZ_CHECK(i + 1 == lines.size());
      break;
    }
    rest.remove_prefix(nl + 1);
  }
  return 0;
}
