/*
 * Decides which catalog templates pass a TemplateFilter, and splits the command-line domain values
 * into normalised codes. next_normalized_domain and next_matching_template are resumable steps:
 * each advances the cursor it is given and yields one item, so callers loop until they get nothing
 * or nullptr. template_passes checks the criteria in order and stops at the first one that fails,
 * so a criterion left unset never rejects a template.
 */
#include "src/filter.h"

#include "src/wildcard.h"
#include "unicode/text.h"

namespace kelvo {
namespace {

// Gives true when any of the template's codes equals any wanted code up to ASCII case. An empty
// list on either side gives false, which is why the caller skips this test when filter.domains is
// empty.
bool any_equal_ignoring_ascii_case(const std::vector<std::string>& own, const std::vector<std::string>& wanted) {
  for (const std::string& code : own)
    for (const std::string& want : wanted)
      if (unicode::ascii_iequal(code, want)) return true;
  return false;
}

// The wildcard is compiled per template that reaches it; one that does not
// compile fails every template without a word.
bool table_matches(const std::string& text, const catalog::Template& tmpl) {
  std::optional<Wildcard> wildcard = Wildcard::compile(text);
  if (!wildcard) return false;
  for (const std::string& table : tmpl.tables)
    if (wildcard->matches(table)) return true;
  return wildcard->matches(tmpl.name);
}

// An unset criterion passes. A set one compares whole values up to ASCII case, with no trimming on
// either side.
bool equal_if_given(const std::optional<std::string>& wanted, const std::string& value) {
  return !wanted || unicode::ascii_iequal(value, *wanted);
}

// The filter test on one template, criteria in their fixed order.
bool template_passes(const catalog::Template& tmpl, const TemplateFilter& filter) {
  if (!filter.domains.empty() && !any_equal_ignoring_ascii_case(tmpl.domains, filter.domains)) return false;
  if (filter.table && !table_matches(*filter.table, tmpl)) return false;
  if (!equal_if_given(filter.category, tmpl.category)) return false;
  if (!equal_if_given(filter.pattern, tmpl.pattern)) return false;
  if (!equal_if_given(filter.section, tmpl.section)) return false;
  // If both flags are set, every template is rejected, because kelvo_files cannot be empty and
  // non-empty at once.
  if (filter.has_kelvo && tmpl.kelvo_files.empty()) return false;
  if (filter.no_kelvo && !tmpl.kelvo_files.empty()) return false;
  return true;
}

}  // namespace

std::optional<std::string> next_normalized_domain(DomainCursor& cursor) {
  while (cursor.values != nullptr && cursor.value < cursor.values->size()) {
    const std::string& value = (*cursor.values)[cursor.value];
    // Example: for value "a,,b" at offset 0, the comma at 1 yields "a" and the offset moves to 2.
    // The comma at 2 gives an empty piece, which the loop skips. Then offset 3 reads "b" to the
    // end, and the cursor moves to the next value.
    std::size_t comma = value.find(',', cursor.offset);
    std::string_view piece = std::string_view(value).substr(
        cursor.offset, comma == std::string::npos ? std::string::npos : comma - cursor.offset);
    if (comma == std::string::npos) {
      ++cursor.value;
      cursor.offset = 0;
    } else {
      cursor.offset = comma + 1;
    }
    std::string code = unicode::to_lower(unicode::trim(piece));
    if (!code.empty()) return code;
  }
  return std::nullopt;
}

std::vector<std::string> normalize_domain_list(const std::vector<std::string>& values) {
  std::vector<std::string> codes;
  DomainCursor cursor{&values};
  while (std::optional<std::string> code = next_normalized_domain(cursor)) codes.push_back(std::move(*code));
  return codes;
}

const catalog::Template* next_matching_template(TemplateCursor& cursor, const TemplateFilter& filter) {
  while (cursor.position != cursor.end) {
    const catalog::Template& tmpl = *cursor.position;
    // The cursor moves past the template before it is tested, so after a return it already stands
    // just past the template returned.
    ++cursor.position;
    if (template_passes(tmpl, filter)) return &tmpl;
  }
  return nullptr;
}

}  // namespace kelvo
