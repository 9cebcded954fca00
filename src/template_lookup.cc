/*
 * Resolves a lookup request to a pointer into the caller's own template list, or to a not-found
 * error that quotes the request as typed, and builds the error for a template that has no kelvo
 * version, naming its SQL file.
 */
#include "src/template_lookup.h"

#include "unicode/text.h"

namespace kelvo {
namespace {

// Names the request exactly as the user typed it.
base::Error template_not_found_error(const std::string& request) {
  return base::Error("Template '" + request + "' tidak ditemukan");
}

}  // namespace

base::Result<const catalog::Template*> find_template(const std::vector<catalog::Template>& templates,
                                                     const std::string& request) {
  std::string wanted = unicode::to_lower(request);
  for (const catalog::Template& tmpl : templates) {
    // Both fields of one template are tried before the next template, so an earlier template's
    // primary table wins over a later template's name.
    if (unicode::ascii_iequal(wanted, tmpl.name) || unicode::ascii_iequal(wanted, tmpl.primary_table)) return &tmpl;
  }
  return template_not_found_error(request);
}

base::Error missing_kelvo_error(const catalog::Template& tmpl) {
  return base::Error("Template '" + tmpl.name + "' belum memiliki versi KELVO.\nFile SQL tersedia di: " + tmpl.file);
}

}  // namespace kelvo
