/*
 * Finds the template named by `table`, prints its description block and flushes it, then loads the
 * template's SQL text and prints the sample-data section under a bold heading. A failed lookup
 * returns before anything is printed. A failed load or a missing section returns after the
 * description block is already out.
 */
#include "src/extract/show_example.h"

#include "platform/output.h"
#include "src/extract/description_block.h"
#include "src/extract/example_section.h"
#include "src/output/forms.h"
#include "src/template_lookup.h"

namespace kelvo {

base::Status show_example(const std::vector<catalog::Template>& templates, const std::string& table,
                          const catalog::TemplateTexts& texts) {
  base::Result<const catalog::Template*> found = find_template(templates, table);
  if (!found.ok()) return found.error();
  const catalog::Template& tmpl = *found.value();

  extract::print_description_block(tmpl);
  // The block reaches the reader before the SQL text, which may load slowly.
  platform::flush_stdout();

  base::Result<std::string> sql = texts.load_sql_text(tmpl.file);
  if (!sql.ok()) return sql.error();
  std::optional<std::string> section = extract::extract_example_section(sql.value());
  // The error names the template's SQL file, since the whole text loaded but held no start marker.
  if (!section) return extract::section_missing_error(tmpl.file);

  output::print_bold_line("CONTOH DATA:");
  platform::write_stdout(*section);
  platform::write_stdout("\n");
  platform::flush_stdout();
  return base::Status::success();
}

}  // namespace kelvo
