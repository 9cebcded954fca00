/*
 * Parses manifest JSON text into a Catalog in one pass over a json::Reader. Each record type is a
 * constant table of Field entries wrapped in a RecordShape, and read_record accepts that record as
 * an object, where read_members matches keys against the table, or as an array, where read_values
 * takes the values in table order. read_list drives every JSON array, of strings or of records,
 * through the reader's list cursor. Each reader returns false at the first fault the Reader
 * reports, and containers ask the Reader to close themselves after a fault. parse_manifest applies
 * this to the top-level Catalog, and read_catalog applies it to the embedded manifest.
 */
#include "catalog/manifest_reader.h"

#include <array>
#include <span>
#include <utility>

#include "catalog/embedded_files.h"
#include "catalog/json_reader.h"

namespace catalog {

namespace {

using json::Reader;

// read_catalog makes this the outer message, with the reader's own message as its cause.
constexpr std::string_view kParseFailure = "Gagal parsing embedded templates.json";
// Passed to fail_wrong_type when a value expected to be a string or array starts with some other
// character.
constexpr std::string_view kExpectedString = "a string";
constexpr std::string_view kExpectedSequence = "a sequence";

// One field of a record: its key, how its value is read into the record, and
// whether an absent key means the empty list instead of a fault.
template <typename Record>
struct Field {
  // Matched against object keys by exact comparison, so a key differing only in case is treated as
  // unknown.
  std::string_view name;
  // Reads the value after the colon into one member of the record, and returns false once the
  // reader has reported a fault.
  bool (*read)(Reader&, Record&);
  // Consulted only when the key is absent from an object, or an array ends before this position.
  // The member then keeps its default-constructed value, the empty vector.
  bool defaults_to_empty = false;
};

// A record as the manifest may write it: an object keyed by field names, or
// an array of the field values in declared order.
template <typename Record>
struct RecordShape {
  std::string_view expected;        // "struct Domain"
  std::string_view expected_array;  // "struct Domain with 3 elements"
  // The order of this span gives each field's position in the array form and the order in which
  // missing fields are checked.
  std::span<const Field<Record>> fields;
};

// Only a JSON string is accepted. End of input gives the EOF fault at the peek position, and any
// other first character gives the "a string" wrong-type fault. The opening quote is taken before
// read_string decodes the rest.
bool read_text(Reader& reader, std::string& out) {
  int c = reader.skip_whitespace();
  if (c == json::kEnd) return reader.fail_at_peek(json::fault::kEofValue);
  if (c != '"') return reader.fail_wrong_type(kExpectedString);
  reader.take();
  return reader.read_string(out);
}

// A JSON array, each element read by `read_element` and appended in order.
template <typename Element, typename ReadElement>
bool read_list(Reader& reader, std::vector<Element>& out, ReadElement read_element) {
  // The same three-way check as read_text, with '[' and "a sequence".
  int c = reader.skip_whitespace();
  if (c == json::kEnd) return reader.fail_at_peek(json::fault::kEofValue);
  if (c != '[') return reader.fail_wrong_type(kExpectedSequence);
  reader.take();
  json::ListCursor cursor;
  for (;;) {
    bool more = false;
    // A fresh element on each pass, so nothing from the previous element carries over.
    Element element{};
    // A fault in the separator or inside the element both end the list through
    // close_list_after_fault. Elements read before the fault stay in `out`.
    if (!reader.next_element(cursor, more) || (more && !read_element(reader, element))) {
      reader.close_list_after_fault();
      return false;
    }
    if (!more) break;
    // Appended only after a successful read, in the order they appear in the text.
    out.push_back(std::move(element));
  }
  return reader.end_list();
}

bool read_texts(Reader& reader, std::vector<std::string>& out) { return read_list(reader, out, read_text); }

template <typename Record>
bool read_members(Reader& reader, Record& record, const RecordShape<Record>& shape) {
  // Flags indexed like shape.fields. The 16 slots cover the largest shape here, which has 11
  // fields.
  std::array<bool, 16> present{};
  json::ObjectCursor cursor;
  for (;;) {
    bool more = false;
    std::string key;
    if (!reader.next_key(cursor, more, key)) return false;
    if (!more) break;
    std::size_t index = 0;
    while (index < shape.fields.size() && shape.fields[index].name != key) ++index;
    if (index == shape.fields.size()) {
      // Keys the catalog does not know are allowed and carry nothing.
      if (!reader.take_colon() || !reader.skip_value()) return false;
      continue;
    }
    // Reported at the end of the second key, before anything after it is looked at.
    if (present[index]) return reader.fail_here("duplicate field `" + key + "`");
    if (!reader.take_colon() || !shape.fields[index].read(reader, record)) return false;
    // Set only after the value was read, so the duplicate check sees only fields that were fully
    // read.
    present[index] = true;
  }
  // Runs only after the object has no more keys, in table order. So "{}" reports the Catalog's
  // first field, `version`, even though six others are missing.
  for (std::size_t index = 0; index < shape.fields.size(); ++index) {
    const Field<Record>& field = shape.fields[index];
    if (!present[index] && !field.defaults_to_empty) {
      return reader.fail_unplaced("missing field `" + std::string(field.name) + "`");
    }
  }
  return true;
}

template <typename Record>
bool read_values(Reader& reader, Record& record, const RecordShape<Record>& shape) {
  json::ListCursor cursor;
  for (std::size_t index = 0; index < shape.fields.size(); ++index) {
    const Field<Record>& field = shape.fields[index];
    bool more = false;
    if (!reader.next_element(cursor, more)) return false;
    // The array ended before this field. For a Domain given two values, index is 2 and the fault
    // reads "invalid length 2, expected struct Domain with 3 elements".
    if (!more) {
      if (field.defaults_to_empty) continue;
      return reader.fail_unplaced("invalid length " + std::to_string(index) + ", expected " +
                                  std::string(shape.expected_array));
    }
    if (!field.read(reader, record)) return false;
  }
  return true;  // further values are reported when the array is closed
}

template <typename Record>
bool read_record(Reader& reader, Record& record, const RecordShape<Record>& shape) {
  // Dispatches on the first non-space character. Each form that fails closes its own container
  // before returning false.
  int c = reader.skip_whitespace();
  if (c == json::kEnd) return reader.fail_at_peek(json::fault::kEofValue);
  if (c == '{') {
    reader.take();
    if (!read_members(reader, record, shape)) {
      reader.close_object_after_fault();
      return false;
    }
    return reader.end_object();
  }
  if (c == '[') {
    reader.take();
    if (!read_values(reader, record, shape)) {
      reader.close_list_after_fault();
      return false;
    }
    return reader.end_list();
  }
  // Any other value, such as a string or number, is reported as the wrong type, naming the shape,
  // e.g. "struct Domain".
  return reader.fail_wrong_type(shape.expected);
}

// The order of each table is the positional order of its array form, so reordering entries changes
// what the array form means.
constexpr std::array<Field<Domain>, 3> kDomainFields{{
    {"code", [](Reader& r, Domain& d) { return read_text(r, d.code); }},
    {"name", [](Reader& r, Domain& d) { return read_text(r, d.name); }},
    {"group", [](Reader& r, Domain& d) { return read_text(r, d.group); }},
}};
constexpr RecordShape<Domain> kDomainShape{"struct Domain", "struct Domain with 3 elements", kDomainFields};

constexpr std::array<Field<Category>, 2> kCategoryFields{{
    {"code", [](Reader& r, Category& c) { return read_text(r, c.code); }},
    {"name", [](Reader& r, Category& c) { return read_text(r, c.name); }},
}};
constexpr RecordShape<Category> kCategoryShape{"struct Category", "struct Category with 2 elements", kCategoryFields};

constexpr std::array<Field<Pattern>, 2> kPatternFields{{
    {"code", [](Reader& r, Pattern& p) { return read_text(r, p.code); }},
    {"name", [](Reader& r, Pattern& p) { return read_text(r, p.name); }},
}};
constexpr RecordShape<Pattern> kPatternShape{"struct Pattern", "struct Pattern with 2 elements", kPatternFields};

constexpr std::array<Field<Section>, 3> kSectionFields{{
    {"code", [](Reader& r, Section& s) { return read_text(r, s.code); }},
    {"name", [](Reader& r, Section& s) { return read_text(r, s.name); }},
    {"category", [](Reader& r, Section& s) { return read_text(r, s.category); }},
}};
constexpr RecordShape<Section> kSectionShape{"struct Section", "struct Section with 3 elements", kSectionFields};

constexpr std::array<Field<Reference>, 2> kReferenceFields{{
    {"column", [](Reader& r, Reference& f) { return read_text(r, f.column); }},
    {"refers_to", [](Reader& r, Reference& f) { return read_text(r, f.refers_to); }},
}};
constexpr RecordShape<Reference> kReferenceShape{"struct Reference", "struct Reference with 2 elements",
                                                 kReferenceFields};

bool read_references(Reader& reader, std::vector<Reference>& out) {
  // Each reference may be written as an object or as a two-element array, chosen independently per
  // element.
  return read_list(reader, out, [](Reader& r, Reference& f) { return read_record(r, f, kReferenceShape); });
}

// kelvo_files is the only field in any table marked defaults_to_empty.
constexpr std::array<Field<Template>, 11> kTemplateFields{{
    {"name", [](Reader& r, Template& t) { return read_text(r, t.name); }},
    {"file", [](Reader& r, Template& t) { return read_text(r, t.file); }},
    {"category", [](Reader& r, Template& t) { return read_text(r, t.category); }},
    {"pattern", [](Reader& r, Template& t) { return read_text(r, t.pattern); }},
    {"section", [](Reader& r, Template& t) { return read_text(r, t.section); }},
    {"domains", [](Reader& r, Template& t) { return read_texts(r, t.domains); }},
    {"description", [](Reader& r, Template& t) { return read_text(r, t.description); }},
    {"tables", [](Reader& r, Template& t) { return read_texts(r, t.tables); }},
    {"primary_table", [](Reader& r, Template& t) { return read_text(r, t.primary_table); }},
    {"kelvo_files", [](Reader& r, Template& t) { return read_texts(r, t.kelvo_files); }, true},
    {"references", [](Reader& r, Template& t) { return read_references(r, t.references); }},
}};
constexpr RecordShape<Template> kTemplateShape{"struct Template", "struct Template with 11 elements", kTemplateFields};

bool read_templates(Reader& reader, std::vector<Template>& out) {
  return read_list(reader, out, [](Reader& r, Template& t) { return read_record(r, t, kTemplateShape); });
}

template <typename Record>
bool read_records(Reader& reader, std::vector<Record>& out, const RecordShape<Record>& shape) {
  // Captures a reference to one of the constexpr shapes defined at namespace scope.
  return read_list(reader, out, [&shape](Reader& r, Record& record) { return read_record(r, record, shape); });
}

// The top-level value is read like every other record, so an array of the
// seven values is accepted as well.
constexpr std::array<Field<Catalog>, 7> kCatalogFields{{
    {"version", [](Reader& r, Catalog& c) { return read_text(r, c.version); }},
    {"generated_at", [](Reader& r, Catalog& c) { return read_text(r, c.generated_at); }},
    {"domains", [](Reader& r, Catalog& c) { return read_records(r, c.domains, kDomainShape); }},
    {"categories", [](Reader& r, Catalog& c) { return read_records(r, c.categories, kCategoryShape); }},
    {"patterns", [](Reader& r, Catalog& c) { return read_records(r, c.patterns, kPatternShape); }},
    {"sections", [](Reader& r, Catalog& c) { return read_records(r, c.sections, kSectionShape); }},
    {"templates", [](Reader& r, Catalog& c) { return read_templates(r, c.templates); }},
}};
// The top-level value goes through read_record like any nested record, so it may be an object or
// an array of seven values.
constexpr RecordShape<Catalog> kCatalogShape{"struct Catalog", "struct Catalog with 7 elements", kCatalogFields};

}  // namespace

base::Result<Catalog> parse_manifest(std::string_view text) {
  Reader reader(text);
  Catalog catalog;
  // A fault inside the record and a fault from end_text after it both yield only the reader's
  // fault_message, with no cause.
  if (!read_record(reader, catalog, kCatalogShape) || !reader.end_text()) return base::Error(reader.fault_message());
  return catalog;
}

base::Result<Catalog> read_catalog() {
  base::Result<Catalog> parsed = parse_manifest(embedded_manifest());
  // The error that parse_manifest reported becomes the cause under kParseFailure. A success is
  // returned unchanged.
  if (!parsed.ok()) return parsed.error().wrapped_in(std::string(kParseFailure));
  return parsed;
}

}  // namespace catalog
