// The parsed command line of kelvo-tools.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvo {

// Language in which a template is shown or generated.
enum class Lang : std::uint8_t { sql = 0, kelvo = 1 };

// Output form of the listing, the lists and the statistics.
enum class Format : std::uint8_t { table = 0, plain = 1, json = 2 };

struct Cli {
  std::vector<std::string> domain;
  std::optional<std::string> table;
  std::optional<std::string> category;
  std::optional<std::string> pattern;
  std::optional<std::string> section;
  bool example = false;
  bool show = false;
  bool generate = false;
  std::optional<std::string> path;
  bool force = false;
  bool list_domains = false;
  bool list_categories = false;
  bool list_sections = false;
  bool stats = false;
  Format format = Format::table;
  Lang lang = Lang::kelvo;
  bool has_kelvo = false;
  bool no_kelvo = false;
};

}  // namespace kelvo
