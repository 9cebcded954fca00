/*
 * Prints a template's catalog entry to standard output: a bold name line, then its file, category,
 * pattern, section and domains, then its description under a bold heading.
 */
#include "src/extract/description_block.h"

#include <string>

#include "platform/output.h"
#include "src/output/forms.h"
#include "unicode/text.h"

namespace kelvo::extract {

void print_description_block(const catalog::Template& tmpl) {
  output::print_bold_line("Template: " + tmpl.name);
  platform::write_stdout("File:     " + tmpl.file + "\n");
  platform::write_stdout("Category: " + tmpl.category + "\n");
  platform::write_stdout("Pattern:  " + tmpl.pattern + "\n");
  platform::write_stdout("Section:  " + tmpl.section + "\n");
  platform::write_stdout("Domains:  " + unicode::join(tmpl.domains, ", ") + "\n");
  platform::write_stdout("\n");

  output::print_bold_line("Deskripsi:");
  platform::write_stdout(tmpl.description + "\n");
  platform::write_stdout("\n");

  // The references block, with one "column -> target" line for each reference, is printed only
  // when the template has references.
  if (!tmpl.references.empty()) {
    output::print_bold_line("Referensi ke tabel lain (via CODE):");
    for (const catalog::Reference& ref : tmpl.references)
      platform::write_stdout("  " + ref.column + " -> " + ref.refers_to + "\n");
    platform::write_stdout("\n");
  }
}

}  // namespace kelvo::extract
