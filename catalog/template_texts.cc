#include "catalog/template_texts.h"

#include <string_view>
#include <utility>

#include "catalog/embedded_files.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "unicode/text.h"

namespace catalog {
namespace {

constexpr const char* kRootVariable = "KELVO_TEMPLATE_ROOT";
constexpr std::string_view kSqlNotFound = "File template tidak ditemukan di filesystem maupun embedded data: ";
constexpr std::string_view kKelvoNotFound = "File KELVO tidak ditemukan di filesystem maupun embedded data: ";

// A walk looks at its start and at most this many ancestors.
constexpr int kMaxAncestors = 8;

bool is_directory(const std::string& path) {
  std::optional<platform::FileMetadata> meta = platform::file_metadata(path);
  return meta && meta->is_directory;
}

// Appends `dir` and its ancestors, up to the first template root.
void walk_upward(std::string dir, const std::string& path, std::vector<std::string>& candidates) {
  for (int steps = 0;; ++steps) {
    candidates.push_back(platform::path_join(dir, path));
    if (is_template_root(dir) || steps >= kMaxAncestors) return;
    std::optional<std::string_view> parent = platform::path_parent(dir);
    if (!parent) return;
    dir = std::string(*parent);
  }
}

SearchOrigins process_origins() {
  SearchOrigins origins;
  origins.env_root = platform::env_var(kRootVariable);
  origins.program_path = platform::current_executable_path();
  origins.current_dir = platform::current_directory();
  return origins;
}

using EmbeddedLookup = std::optional<std::string_view> (*)(std::string_view);

base::Result<std::string> load_text(const std::string& path, EmbeddedLookup embedded, std::string_view not_found) {
  if (std::optional<std::string> chosen = resolve_template_path(path)) {
    // Only the first existing candidate counts: when it cannot be read as
    // text, the embedded copy stands in rather than a file further down.
    std::optional<std::string> content = platform::read_whole_file(*chosen);
    if (content && unicode::is_valid_utf8(*content)) return std::move(*content);
  }
  if (std::optional<std::string_view> text = embedded(path)) return std::string(*text);
  return base::Error(std::string(not_found) + path);
}

}  // namespace

bool is_template_root(const std::string& dir) {
  return is_directory(platform::path_join(dir, "master-data")) &&
         is_directory(platform::path_join(dir, "transactional"));
}

std::vector<std::string> template_search_list(const std::string& path, const SearchOrigins& origins) {
  std::vector<std::string> candidates;
  if (origins.env_root) candidates.push_back(platform::path_join(*origins.env_root, path));
  if (origins.program_path) {
    if (std::optional<std::string_view> program_dir = platform::path_parent(*origins.program_path))
      walk_upward(std::string(*program_dir), path, candidates);
  }
  if (origins.current_dir) walk_upward(*origins.current_dir, path, candidates);
  return candidates;
}

std::optional<std::string> resolve_template_path(const std::string& path) {
  for (std::string& candidate : template_search_list(path, process_origins())) {
    if (platform::file_metadata(candidate)) return std::move(candidate);
  }
  return std::nullopt;
}

base::Result<std::string> load_sql_text(const std::string& path) {
  return load_text(path, find_embedded_sql, kSqlNotFound);
}

base::Result<std::string> load_kelvo_text(const std::string& path) {
  return load_text(path, find_embedded_kelvo, kKelvoNotFound);
}

}  // namespace catalog
