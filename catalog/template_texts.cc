#include "catalog/template_texts.h"

#include <string_view>
#include <utility>

#include "catalog/embedded_files.h"
#include "platform/environment.h"
#include "platform/path_rules.h"
#include "unicode/text.h"

namespace catalog {
namespace {

constexpr const char* kRootVariable = "KELVO_TEMPLATE_ROOT";
constexpr std::string_view kSqlNotFound = "File template tidak ditemukan di filesystem maupun embedded data: ";
constexpr std::string_view kKelvoNotFound = "File KELVO tidak ditemukan di filesystem maupun embedded data: ";

// A walk looks at its start and at most this many ancestors.
constexpr int kMaxAncestors = 8;

bool is_directory(platform::FileSystem& files, const std::string& path) {
  std::optional<platform::FileMetadata> meta = files.metadata(path);
  return meta && meta->is_directory;
}

// Offers the candidates of `dir` and its ancestors, up to the first template
// root, to `visit` in order; true as soon as `visit` takes one.
template <typename Visit>
bool walk_upward(platform::FileSystem& files, std::string dir, const std::string& path, Visit& visit) {
  for (int steps = 0;; ++steps) {
    if (visit(platform::path_join(dir, path))) return true;
    if (is_template_root(files, dir) || steps >= kMaxAncestors) return false;
    std::optional<std::string_view> parent = platform::path_parent(dir);
    if (!parent) return false;
    dir = std::string(*parent);
  }
}

// Offers the candidates of the whole search list in order, walks included, so
// that a search which has found its file looks no further.
template <typename Visit>
bool visit_search_list(platform::FileSystem& files, const std::string& path, const SearchOrigins& origins,
                       Visit visit) {
  if (origins.env_root && visit(platform::path_join(*origins.env_root, path))) return true;
  if (origins.program_path) {
    std::optional<std::string_view> program_dir = platform::path_parent(*origins.program_path);
    if (program_dir && walk_upward(files, std::string(*program_dir), path, visit)) return true;
  }
  return origins.current_dir && walk_upward(files, *origins.current_dir, path, visit);
}

using EmbeddedLookup = std::optional<std::string_view> (*)(std::string_view);

base::Result<std::string> text_or_embedded(std::optional<std::string> on_disk, const std::string& path,
                                           EmbeddedLookup embedded, std::string_view not_found) {
  if (on_disk) return std::move(*on_disk);
  if (std::optional<std::string_view> text = embedded(path)) return std::string(*text);
  return base::Error(std::string(not_found) + path);
}

}  // namespace

SearchOrigins process_search_origins() {
  SearchOrigins origins;
  origins.env_root = platform::env_var(kRootVariable);
  origins.program_path = platform::current_executable_path();
  origins.current_dir = platform::current_directory();
  return origins;
}

bool is_template_root(platform::FileSystem& files, const std::string& dir) {
  return is_directory(files, platform::path_join(dir, "master-data")) &&
         is_directory(files, platform::path_join(dir, "transactional"));
}

std::vector<std::string> template_search_list(platform::FileSystem& files, const std::string& path,
                                              const SearchOrigins& origins) {
  std::vector<std::string> candidates;
  visit_search_list(files, path, origins, [&](std::string candidate) {
    candidates.push_back(std::move(candidate));
    return false;
  });
  return candidates;
}

std::optional<std::string> TemplateTexts::resolve_template_path(const std::string& path) const {
  std::optional<std::string> chosen;
  visit_search_list(files_, path, origins_, [&](std::string candidate) {
    if (!files_.metadata(candidate)) return false;
    chosen = std::move(candidate);
    return true;
  });
  return chosen;
}

std::optional<std::string> TemplateTexts::read_first_candidate(const std::string& path) const {
  std::optional<std::string> chosen = resolve_template_path(path);
  if (!chosen) return std::nullopt;
  // Only the first existing candidate counts: when it cannot be read as
  // text, the embedded copy stands in rather than a file further down.
  std::optional<std::string> content = files_.read(*chosen);
  if (!content || !unicode::is_valid_utf8(*content)) return std::nullopt;
  return content;
}

base::Result<std::string> TemplateTexts::load_sql_text(const std::string& path) const {
  return text_or_embedded(read_first_candidate(path), path, find_embedded_sql, kSqlNotFound);
}

base::Result<std::string> TemplateTexts::load_kelvo_text(const std::string& path) const {
  return text_or_embedded(read_first_candidate(path), path, find_embedded_kelvo, kKelvoNotFound);
}

}  // namespace catalog
