// Template texts by relative path: the first file found along the search list
// on disk, else the embedded copy.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/error.h"

namespace catalog {

base::Result<std::string> load_sql_text(const std::string& path);
base::Result<std::string> load_kelvo_text(const std::string& path);

// The first existing candidate of the search list, or nothing.
std::optional<std::string> resolve_template_path(const std::string& path);

// A directory that holds both "master-data" and "transactional" directories.
bool is_template_root(const std::string& dir);

// Where a search starts; resolve_template_path reads them from the process
// on every call, tests pass their own.
struct SearchOrigins {
  std::optional<std::string> env_root;      // KELVO_TEMPLATE_ROOT
  std::optional<std::string> program_path;  // the running program file
  std::optional<std::string> current_dir;
};

// The candidates for `path`, in search order, duplicates kept.
std::vector<std::string> template_search_list(const std::string& path, const SearchOrigins& origins);

}  // namespace catalog
