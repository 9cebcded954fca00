// The domain, category and section lists: the catalog's own order, no sorting,
// grouping or removal of duplicates.
#include "src/lists.h"

#include <string>
#include <vector>

#include "platform/output.h"
#include "src/output/forms.h"
#include "src/output/json_writer.h"

namespace kelvo {
namespace {

// One list's columns: the titles of the table form and the JSON keys, both in
// the record's declared order, and the record's fields in that order.
template <typename Record>
struct ListShape {
  // Header cells for the table form, one per cell that `fields` returns.
  std::vector<std::string> titles;
  // JSON member names. print_list pairs keys[i] with fields[i], so this needs at least as many
  // entries as `fields` returns.
  std::vector<std::string> keys;
  // Turns one record into its cells in column order. Every form calls it once per record, so all
  // three forms show the same values.
  std::vector<std::string> (*fields)(const Record&);
};

// Writes the records in the order given, in one of three forms. The json form builds one array of
// objects and prints it at once, so an empty list still prints an array. The plain form prints one
// line per record with no header. The table form collects every row first so print_table can size
// the columns, and an empty list gives only the header box.
template <typename Record>
void print_list(const std::vector<Record>& records, const ListShape<Record>& shape, Format format) {
  switch (format) {
    case Format::json: {
      output::JsonWriter json;
      json.begin_array();
      for (const Record& record : records) {
        std::vector<std::string> fields = shape.fields(record);
        json.begin_object();
        for (std::size_t i = 0; i < fields.size(); ++i) json.member(shape.keys[i], fields[i]);
        json.end_object();
      }
      json.end_array();
      output::print_json(json.take());
      break;
    }
    case Format::plain:
      for (const Record& record : records) {
        std::vector<std::string> fields = shape.fields(record);
        // The views point into `fields`, which lives until the end of the loop body, so they stay
        // valid for the whole call.
        output::print_plain_line(std::vector<std::string_view>(fields.begin(), fields.end()));
      }
      break;
    case Format::table: {
      std::vector<std::vector<std::string>> rows;
      // Exactly one row per record, so this reserve avoids any regrowth.
      rows.reserve(records.size());
      for (const Record& record : records) rows.push_back(shape.fields(record));
      output::print_table(shape.titles, rows);
      break;
    }
  }
}

// Domains have three columns, and the group is the third.
const ListShape<catalog::Domain> kDomainShape{
    {"Code", "Name", "Group"},
    {"code", "name", "group"},
    [](const catalog::Domain& d) {
      return std::vector<std::string>{d.code, d.name, d.group};
    },
};

const ListShape<catalog::Category> kCategoryShape{
    {"Code", "Name"},
    {"code", "name"},
    [](const catalog::Category& c) {
      return std::vector<std::string>{c.code, c.name};
    },
};

const ListShape<catalog::Section> kSectionShape{
    {"Code", "Name", "Category"},
    {"code", "name", "category"},
    [](const catalog::Section& s) {
      return std::vector<std::string>{s.code, s.name, s.category};
    },
};

}  // namespace

void print_domains(const std::vector<catalog::Domain>& domains, Format format) {
  print_list(domains, kDomainShape, format);
  // Only the table form gets the count line, and it follows a blank line. It counts the records
  // given, duplicates included, so three records print "Total: 3 domain".
  if (format == Format::table) platform::write_stdout("\nTotal: " + std::to_string(domains.size()) + " domain\n");
}

// Categories print with no total line in any form.
void print_categories(const std::vector<catalog::Category>& categories, Format format) {
  print_list(categories, kCategoryShape, format);
}

// Sections print with no total line in any form.
void print_sections(const std::vector<catalog::Section>& sections, Format format) {
  print_list(sections, kSectionShape, format);
}

}  // namespace kelvo
