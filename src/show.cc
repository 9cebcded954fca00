/*
 * Prints one template, looked up by table name through find_template, in either SQL or kelvo form.
 * The SQL form prints the template's text with comment lines stripped. The kelvo form prints each
 * kelvo file in turn, with a numbered banner ahead of each file when there are two or more. Output
 * is flushed after each step, so anything printed before a failed load stays on standard output.
 */
#include "src/show.h"

#include <string>

#include "platform/output.h"
#include "src/template_lines.h"
#include "src/template_lookup.h"

namespace kelvo {
namespace {

constexpr std::string_view kBannerRule =
    "// ============================================================================\n";

// number is 1-based. The banner is a rule, "// FILE number / count : path", a second rule and a
// blank line, flushed at once.
void print_banner(std::size_t number, std::size_t count, const std::string& path) {
  platform::write_stdout(kBannerRule);
  platform::write_stdout("// FILE " + std::to_string(number) + " / " + std::to_string(count) + " : " + path + "\n");
  platform::write_stdout(kBannerRule);
  platform::write_stdout("\n");
  platform::flush_stdout();
}

// Each piece goes to the reader when its step ends, before the next text is
// loaded: a text that loads slowly must not hold back what came before it.
base::Status show_kelvo(const catalog::Template& tmpl, const catalog::TemplateTexts& texts) {
  const std::vector<std::string>& files = tmpl.kelvo_files;
  // A template with no kelvo files fails before anything is printed.
  if (files.empty()) return missing_kelvo_error(tmpl);
  for (std::size_t i = 0; i < files.size(); ++i) {
    // A single-file template gets no banner. A file's banner is printed before its text loads, so
    // a missing second file still leaves "FILE 2 / 2" on the output.
    if (files.size() >= 2) print_banner(i + 1, files.size(), files[i]);
    base::Result<std::string> text = texts.load_kelvo_text(files[i]);
    if (!text.ok()) return text.error();
    platform::write_stdout(text.value());
    platform::write_stdout("\n");
    // Adds an extra blank line between files but not after the last one. For example, "header\n"
    // comes out as "header\n\n\n" ahead of the next banner.
    if (i + 1 < files.size()) platform::write_stdout("\n");
    platform::flush_stdout();
  }
  return base::Status::success();
}

base::Status show_sql(const catalog::Template& tmpl, const catalog::TemplateTexts& texts) {
  // The load happens before any write, so a missing SQL text leaves the output empty.
  base::Result<std::string> text = texts.load_sql_text(tmpl.file);
  if (!text.ok()) return text.error();
  // strip_sql_comments joins lines without a final break; the following "\n" ends the last line.
  platform::write_stdout(strip_sql_comments(text.value()));
  platform::write_stdout("\n");
  platform::flush_stdout();
  return base::Status::success();
}

}  // namespace

base::Status show_template(const std::vector<catalog::Template>& templates, const std::string& table, Lang lang,
                           const catalog::TemplateTexts& texts) {
  base::Result<const catalog::Template*> found = find_template(templates, table);
  if (!found.ok()) return found.error();
  const catalog::Template& tmpl = *found.value();
  // Every language other than Lang::sql takes the kelvo path.
  return lang == Lang::sql ? show_sql(tmpl, texts) : show_kelvo(tmpl, texts);
}

}  // namespace kelvo
