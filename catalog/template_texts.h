// Template texts by relative path: the first file found along the search list,
// else the embedded copy.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "platform/file_system.h"

namespace catalog {

// Where a search starts.
struct SearchOrigins {
  std::optional<std::string> env_root;      // KELVO_TEMPLATE_ROOT
  std::optional<std::string> program_path;  // the running program file
  std::optional<std::string> current_dir;
};

// The origins of this process, as the system reports them now.
SearchOrigins process_search_origins();

// A directory that holds both "master-data" and "transactional" directories.
bool is_template_root(platform::FileSystem& files, const std::string& dir);

// The candidates for `path`, in search order, duplicates kept.
std::vector<std::string> template_search_list(platform::FileSystem& files, const std::string& path,
                                              const SearchOrigins& origins);

// The loaders over one file system and one set of origins. Nothing is cached:
// every load searches again.
class TemplateTexts {
 public:
  TemplateTexts(platform::FileSystem& files, SearchOrigins origins) : files_(files), origins_(std::move(origins)) {}

  base::Result<std::string> load_sql_text(const std::string& path) const;
  base::Result<std::string> load_kelvo_text(const std::string& path) const;

  // The first existing candidate of the search list, or nothing.
  std::optional<std::string> resolve_template_path(const std::string& path) const;

 private:
  // The text of the first existing candidate, when it can be read as text.
  std::optional<std::string> read_first_candidate(const std::string& path) const;

  platform::FileSystem& files_;
  SearchOrigins origins_;
};

}  // namespace catalog
