// The filtered listing, the default mode: the passing templates in manifest
// order, as a table, plain lines or JSON.
#include "src/listing.h"

#include <string>
#include <vector>

#include "platform/output.h"
#include "src/output/forms.h"
#include "src/output/json_writer.h"
#include "unicode/text.h"

namespace kelvo {
namespace {

// The message is shared by the table and plain forms, and is the only output when nothing passes.
constexpr std::string_view kNoMatch = "Tidak ada template yang cocok dengan filter.\n";

// Prints one row per template, with domains and tables joined by a comma and a space. The total
// line follows the table and keeps the word template whatever the count, whether 1 or 3.
void print_listing_table(const std::vector<const catalog::Template*>& selection) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(selection.size());
  for (const catalog::Template* t : selection)
    rows.push_back({t->name, t->category, t->pattern, t->section, unicode::join(t->domains, ", "),
                    unicode::join(t->tables, ", ")});
  output::print_table({"Name", "Category", "Pattern", "Section", "Domains", "Tables"}, rows);
  platform::write_stdout("\nTotal: " + std::to_string(selection.size()) + " template\n");
}

// Prints one line per template, leaving the tables out and joining domains with a bare comma.
// print_plain_line sets the fields apart, with tabs as the tests show.
void print_listing_plain(const std::vector<const catalog::Template*>& selection) {
  for (const catalog::Template* t : selection) {
    std::string domains = unicode::join(t->domains, ",");
    output::print_plain_line({t->name, t->category, t->pattern, t->section, domains});
  }
}

// Writes every field of the template in a fixed key order. References are written by hand as an
// array of objects with column and refers_to, so an empty list still appears as an empty array.
void write_template(output::JsonWriter& json, const catalog::Template& t) {
  json.begin_object();
  json.member("name", t.name);
  json.member("file", t.file);
  json.member("category", t.category);
  json.member("pattern", t.pattern);
  json.member("section", t.section);
  json.member("domains", t.domains);
  json.member("description", t.description);
  json.member("tables", t.tables);
  json.member("primary_table", t.primary_table);
  json.member("kelvo_files", t.kelvo_files);
  json.key("references");
  json.begin_array();
  for (const catalog::Reference& reference : t.references) {
    json.begin_object();
    json.member("column", reference.column);
    json.member("refers_to", reference.refers_to);
    json.end_object();
  }
  json.end_array();
  json.end_object();
}

// The whole array is built in the writer before anything is printed, so the document reaches
// output in one piece.
void print_listing_json(const std::vector<const catalog::Template*>& selection) {
  output::JsonWriter json;
  json.begin_array();
  for (const catalog::Template* t : selection) write_template(json, *t);
  json.end_array();
  output::print_json(json.take());
}

}  // namespace

// The passing templates are collected first, in manifest order, so each form receives the whole
// selection at once and the total is known before printing.
void list_templates(const std::vector<catalog::Template>& templates, const TemplateFilter& filter, Format format) {
  std::vector<const catalog::Template*> selection;
  TemplateCursor cursor{templates.begin(), templates.end()};
  while (const catalog::Template* t = next_matching_template(cursor, filter)) selection.push_back(t);

  // An empty JSON listing is still a document; the other forms say that nothing matched.
  if (format != Format::json && selection.empty()) {
    platform::write_stdout(kNoMatch);
    return;
  }
  // Each Format value has its own case. An empty selection in table or plain form never reaches
  // this switch, because the no-match message has already returned.
  switch (format) {
    case Format::table:
      print_listing_table(selection);
      break;
    case Format::plain:
      print_listing_plain(selection);
      break;
    case Format::json:
      print_listing_json(selection);
      break;
  }
}

}  // namespace kelvo
