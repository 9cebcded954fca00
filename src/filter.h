// The template filter of the listing: domain normalisation and the walk over
// the catalog's templates that yields each one passing every given criterion.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalog/records.h"

namespace kelvo {

// Criteria of the filtered listing, built by run from the Cli.
struct TemplateFilter {
  std::vector<std::string> domains;  // normalised: trimmed, lower-cased, no empties
  std::optional<std::string> table;  // wildcard over the template's tables, then its name
  std::optional<std::string> category;
  std::optional<std::string> pattern;
  std::optional<std::string> section;
  bool has_kelvo = false;
  bool no_kelvo = false;
};

// Position in the `domain` values of the command line, value after value and,
// within a value, comma piece after comma piece.
struct DomainCursor {
  const std::vector<std::string>* values = nullptr;
  std::size_t value = 0;   // index of the value being read
  std::size_t offset = 0;  // byte offset of the next piece within it
};

// The next piece that is not empty once trimmed of White_Space and fully
// lower-cased, or nothing when every value has been read.
std::optional<std::string> next_normalized_domain(DomainCursor& cursor);

// Every normalised piece of the `domain` values, in order.
std::vector<std::string> normalize_domain_list(const std::vector<std::string>& values);

// Position in the catalog's template list together with its end.
struct TemplateCursor {
  std::vector<catalog::Template>::const_iterator position;
  std::vector<catalog::Template>::const_iterator end;
};

// The next template from the cursor on that passes the filter, the cursor then
// standing just past it; nullptr, with the cursor at the end, when none is left.
const catalog::Template* next_matching_template(TemplateCursor& cursor, const TemplateFilter& filter);

}  // namespace kelvo
