#pragma once

#include <optional>
#include <string>
#include <vector>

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

}  // namespace kelvo
