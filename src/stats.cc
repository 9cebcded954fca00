// Figures over the whole catalog; the filter options never apply here.
#include "src/stats.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/output.h"
#include "src/output/forms.h"
#include "src/output/json_writer.h"

namespace kelvo {
namespace {

// Keyed by the templates' exact texts: two values that differ only in case
// are two keys, and only values that some template uses appear.
using CountMap = std::unordered_map<std::string, std::uint64_t>;

// Holds the catalog's version and generation text as copied strings, plus the totals and the four
// count maps that both output forms read.
struct CatalogStats {
  std::string version;
  std::string generated_at;
  std::uint64_t total_templates = 0;
  std::uint64_t total_tables = 0;
  CountMap by_category;
  CountMap by_pattern;
  CountMap by_domain;
  CountMap by_section;
};

CatalogStats compute_stats(const catalog::Catalog& catalog) {
  CatalogStats stats;
  stats.version = catalog.version;
  stats.generated_at = catalog.generated_at;
  // total_tables adds up the length of each template's tables list, so a table named by two
  // templates counts twice.
  stats.total_templates = catalog.templates.size();
  for (const catalog::Template& tmpl : catalog.templates) {
    // operator[] inserts a missing key at 0 before the increment, so the first use of a value
    // counts as 1.
    ++stats.by_category[tmpl.category];
    ++stats.by_pattern[tmpl.pattern];
    ++stats.by_section[tmpl.section];
    stats.total_tables += tmpl.tables.size();
    // A domain listed twice in one template adds 2.
    for (const std::string& domain : tmpl.domains) ++stats.by_domain[domain];
  }
  return stats;
}

// Highest count first; equal counts by key in byte order.
std::vector<std::pair<std::string, std::uint64_t>> sorted_entries(const CountMap& counts) {
  std::vector<std::pair<std::string, std::uint64_t>> entries(counts.begin(), counts.end());
  // For example, {pos: 2, erp: 1, ERP: 1, er: 1} sorts to pos, ERP, er, erp. 'E' sorts before 'e',
  // and "er" sorts before "erp" because it is a prefix of it.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    if (a.second != b.second) return a.second > b.second;
    return a.first < b.first;
  });
  return entries;
}

// Prints the heading line, the table and a blank line. An empty map still prints the heading and a
// table holding only its header row.
void print_count_table(std::string_view heading, const CountMap& counts) {
  std::vector<std::vector<std::string>> rows;
  for (auto& [key, count] : sorted_entries(counts)) rows.push_back({key, std::to_string(count)});
  platform::write_stdout(std::string(heading) + "\n");
  output::print_table({"Key", "Count"}, rows);
  platform::write_stdout("\n");
}

// Writes keys in the same sorted order as the text tables. An empty map becomes "{}".
void write_counts(output::JsonWriter& json, std::string_view name, const CountMap& counts) {
  json.key(name);
  json.begin_object();
  for (const auto& [key, count] : sorted_entries(counts)) json.member(key, count);
  json.end_object();
}

void print_stats_json(const CatalogStats& stats) {
  output::JsonWriter json;
  json.begin_object();
  json.member("version", stats.version);
  json.member("generated_at", stats.generated_at);
  json.member("total_templates", stats.total_templates);
  json.member("total_tables", stats.total_tables);
  write_counts(json, "by_category", stats.by_category);
  write_counts(json, "by_pattern", stats.by_pattern);
  write_counts(json, "by_domain", stats.by_domain);
  write_counts(json, "by_section", stats.by_section);
  json.end_object();
  output::print_json(json.take());
}

void print_stats_text(const CatalogStats& stats) {
  std::string head;
  head += "Catalog Version : " + stats.version + "\n";
  head += "Generated At    : " + stats.generated_at + "\n";
  head += "Total Templates : " + std::to_string(stats.total_templates) + "\n";
  head += "Total Tables    : " + std::to_string(stats.total_tables) + "\n";
  head += "\n";
  platform::write_stdout(head);
  print_count_table("Per Category", stats.by_category);
  print_count_table("Per Pattern", stats.by_pattern);
  print_count_table("Per Domain", stats.by_domain);
  print_count_table("Per Section", stats.by_section);
}

}  // namespace

void print_stats(const catalog::Catalog& catalog, Format format) {
  CatalogStats stats = compute_stats(catalog);
  // Table and plain formats both reach the text branch, so they print identical output.
  if (format == Format::json) {
    print_stats_json(stats);
  } else {
    print_stats_text(stats);
  }
}

}  // namespace kelvo
