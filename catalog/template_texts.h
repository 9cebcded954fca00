// Template texts by relative path: the first file found along the search list
// on disk, else the embedded copy.
#pragma once

#include <optional>
#include <string>

#include "catalog/error.h"

namespace catalog {

Result<std::string> load_sql_text(const std::string& path);
Result<std::string> load_kelvo_text(const std::string& path);

// The first existing candidate of the search list, or nothing.
std::optional<std::string> resolve_template_path(const std::string& path);

// A directory that holds both "master-data" and "transactional" directories.
bool is_template_root(const std::string& dir);

}  // namespace catalog
