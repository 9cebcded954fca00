#include "src/show.h"

#include <string>

#include "catalog/template_texts.h"
#include "platform/output.h"
#include "src/modes.h"
#include "src/template_lookup.h"
#include "unicode/text.h"

namespace kelvo {
namespace {

constexpr std::string_view kBannerRule =
    "// ============================================================================\n";

void print_banner(std::size_t number, std::size_t count, const std::string& path) {
  platform::write_stdout(kBannerRule);
  platform::write_stdout("// FILE " + std::to_string(number) + " / " + std::to_string(count) + " : " + path + "\n");
  platform::write_stdout(kBannerRule);
  platform::write_stdout("\n");
  platform::flush_stdout();
}

// Each piece goes to the reader when its step ends, before the next text is
// loaded: a text that loads slowly must not hold back what came before it.
base::Status show_kelvo(const catalog::Template& tmpl) {
  const std::vector<std::string>& files = tmpl.kelvo_files;
  if (files.empty()) return missing_kelvo_error(tmpl);
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (files.size() >= 2) print_banner(i + 1, files.size(), files[i]);
    base::Result<std::string> text = catalog::load_kelvo_text(files[i]);
    if (!text.ok()) return text.error();
    platform::write_stdout(text.value());
    platform::write_stdout("\n");
    if (i + 1 < files.size()) platform::write_stdout("\n");
    platform::flush_stdout();
  }
  return base::Status::success();
}

base::Status show_sql(const catalog::Template& tmpl) {
  base::Result<std::string> text = catalog::load_sql_text(tmpl.file);
  if (!text.ok()) return text.error();
  platform::write_stdout(strip_sql_comments(text.value()));
  platform::write_stdout("\n");
  platform::flush_stdout();
  return base::Status::success();
}

}  // namespace

std::vector<std::string_view> split_template_lines(std::string_view text) {
  if (text.empty()) return {};
  std::vector<std::string_view> lines = unicode::split_lines(text);
  // A final line break ends the last line; it does not start another.
  const bool ends_in_break = text.back() == '\n';
  if (ends_in_break) lines.pop_back();
  // A carriage return belongs to the line break only right before a line feed.
  const std::size_t broken = ends_in_break ? lines.size() : lines.size() - 1;
  for (std::size_t i = 0; i < broken; ++i) {
    if (lines[i].ends_with('\r')) lines[i].remove_suffix(1);
  }
  return lines;
}

std::string strip_sql_comments(std::string_view text) {
  std::vector<std::string_view> kept;
  bool previous_blank = true;
  for (std::string_view line : split_template_lines(text)) {
    std::string_view trimmed = unicode::trim(line);
    if (trimmed.size() >= 2 && trimmed.starts_with("--")) continue;
    if (trimmed.empty()) {
      if (previous_blank) continue;
      kept.push_back(std::string_view());
      previous_blank = true;
    } else {
      kept.push_back(line);
      previous_blank = false;
    }
  }
  while (!kept.empty() && unicode::trim(kept.back()).empty()) kept.pop_back();

  return unicode::join(kept, "\n");
}

base::Status show_template(const std::vector<catalog::Template>& templates, const std::string& table, Lang lang) {
  base::Result<const catalog::Template*> found = find_template(templates, table);
  if (!found.ok()) return found.error();
  const catalog::Template& tmpl = *found.value();
  return lang == Lang::sql ? show_sql(tmpl) : show_kelvo(tmpl);
}

}  // namespace kelvo
