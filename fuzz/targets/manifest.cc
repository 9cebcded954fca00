// Any bytes given to the manifest reader give a catalog or one fault message
// "<fault> at line L column C" that points inside the text; never a crash or a
// hang. A catalog that reads must read again, unchanged, when written back out
// in either record form (objects or arrays of values). A value meets the same
// syntax rules whether it is read or skipped.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/json_reader.h"
#include "catalog/manifest_reader.h"
#include "catalog/records.h"
#include "fuzz/targets/check.h"
#include "unicode/text.h"

namespace {

using catalog::Catalog;

// Field-by-field equality, used to compare a catalog with its re-read copy.
bool same(const catalog::Reference& a, const catalog::Reference& b) {
  return a.column == b.column && a.refers_to == b.refers_to;
}

// The sizes are checked first, so the loop over references can index b safely.
bool same(const catalog::Template& a, const catalog::Template& b) {
  if (a.name != b.name || a.file != b.file || a.category != b.category || a.pattern != b.pattern ||
      a.section != b.section || a.domains != b.domains || a.description != b.description || a.tables != b.tables ||
      a.primary_table != b.primary_table || a.kelvo_files != b.kelvo_files ||
      a.references.size() != b.references.size())
    return false;
  for (std::size_t i = 0; i < a.references.size(); ++i)
    if (!same(a.references[i], b.references[i])) return false;
  return true;
}

// Every list is compared by size first and then element by element in order, so a round trip must
// keep both the contents and the order.
bool same(const Catalog& a, const Catalog& b) {
  if (a.version != b.version || a.generated_at != b.generated_at || a.domains.size() != b.domains.size() ||
      a.categories.size() != b.categories.size() || a.patterns.size() != b.patterns.size() ||
      a.sections.size() != b.sections.size() || a.templates.size() != b.templates.size())
    return false;
  for (std::size_t i = 0; i < a.domains.size(); ++i)
    if (a.domains[i].code != b.domains[i].code || a.domains[i].name != b.domains[i].name ||
        a.domains[i].group != b.domains[i].group)
      return false;
  for (std::size_t i = 0; i < a.categories.size(); ++i)
    if (a.categories[i].code != b.categories[i].code || a.categories[i].name != b.categories[i].name) return false;
  for (std::size_t i = 0; i < a.patterns.size(); ++i)
    if (a.patterns[i].code != b.patterns[i].code || a.patterns[i].name != b.patterns[i].name) return false;
  for (std::size_t i = 0; i < a.sections.size(); ++i)
    if (a.sections[i].code != b.sections[i].code || a.sections[i].name != b.sections[i].name ||
        a.sections[i].category != b.sections[i].category)
      return false;
  for (std::size_t i = 0; i < a.templates.size(); ++i)
    if (!same(a.templates[i], b.templates[i])) return false;
  return true;
}

// A deliberately plain writer: every control character as \u00XX, so the
// reader's short escapes and long ones are both exercised by the round trip.
class Writer {
 public:
  // `arrays` picks the record form: true writes each record as a JSON array of values in fixed
  // order, false as an object with keys.
  explicit Writer(bool arrays) : arrays_(arrays) {}

  // Resets out_, so one Writer can write more than once. Members are joined with commas, and lists
  // are always JSON arrays.
  std::string write(const Catalog& c) {
    out_ = "{";
    key("version");
    text(c.version);
    out_ += ',';
    key("generated_at");
    text(c.generated_at);
    out_ += ',';
    key("domains");
    list(c.domains, [&](const catalog::Domain& d) {
      record({{"code", d.code}, {"name", d.name}, {"group", d.group}});
    });
    out_ += ',';
    key("categories");
    list(c.categories, [&](const catalog::Category& x) { record({{"code", x.code}, {"name", x.name}}); });
    out_ += ',';
    key("patterns");
    list(c.patterns, [&](const catalog::Pattern& x) { record({{"code", x.code}, {"name", x.name}}); });
    out_ += ',';
    key("sections");
    list(c.sections, [&](const catalog::Section& s) {
      record({{"code", s.code}, {"name", s.name}, {"category", s.category}});
    });
    out_ += ',';
    key("templates");
    list(c.templates, [&](const catalog::Template& t) { write_template(t); });
    out_ += '}';
    return out_;
  }

 private:
  // Refers to the catalog's string without copying it, so the catalog must outlive the record
  // call.
  struct Member {
    std::string_view name;
    const std::string& value;
  };

  // In array form, position alone marks each field, so this order is what the reader gets.
  void write_template(const catalog::Template& t) {
    out_ += arrays_ ? '[' : '{';
    // Only the first member goes without a leading comma, and keys are written only in object
    // form.
    auto next = [&](std::string_view name, bool first = false) {
      if (!first) out_ += ',';
      if (!arrays_) key(name);
    };
    next("name", true);
    text(t.name);
    next("file");
    text(t.file);
    next("category");
    text(t.category);
    next("pattern");
    text(t.pattern);
    next("section");
    text(t.section);
    next("domains");
    texts(t.domains);
    next("description");
    text(t.description);
    next("tables");
    texts(t.tables);
    next("primary_table");
    text(t.primary_table);
    next("kelvo_files");
    texts(t.kelvo_files);
    next("references");
    list(t.references, [&](const catalog::Reference& r) {
      record({{"column", r.column}, {"refers_to", r.refers_to}});
    });
    out_ += arrays_ ? ']' : '}';
  }

  // Writes a small record in the chosen form, using the same comma rule as write_template.
  void record(std::initializer_list<Member> members) {
    out_ += arrays_ ? '[' : '{';
    bool first = true;
    for (const Member& m : members) {
      if (!first) out_ += ',';
      first = false;
      if (!arrays_) key(m.name);
      text(m.value);
    }
    out_ += arrays_ ? ']' : '}';
  }

  template <typename T, typename F>
  void list(const std::vector<T>& items, F each) {
    out_ += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) out_ += ',';
      each(items[i]);
    }
    out_ += ']';
  }

  void texts(const std::vector<std::string>& items) {
    list(items, [&](const std::string& s) { text(s); });
  }

  // Keys pass through the same escaping as values.
  void key(std::string_view name) {
    text(name);
    out_ += ':';
  }

  void text(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    for (char ch : value) {
      auto byte = static_cast<unsigned char>(ch);
      if (byte == '"' || byte == '\\') {
        out_ += '\\';
        out_ += ch;
      } else if (byte < 0x20) {
        out_ += "\\u00";
        out_ += kHex[byte >> 4];
        out_ += kHex[byte & 0xF];
      } else {
        out_ += ch;
      }
    }
    out_ += '"';
  }

  bool arrays_;
  std::string out_;
};

// Checks the version, the generated time, every domain field and these template fields.
void check_texts_are_utf8(const Catalog& c) {
  auto ok = [](const std::string& s) { FUZZ_CHECK(unicode::is_valid_utf8(s)); };
  ok(c.version);
  ok(c.generated_at);
  for (const auto& d : c.domains) ok(d.code), ok(d.name), ok(d.group);
  for (const auto& t : c.templates) {
    ok(t.name), ok(t.description), ok(t.file);
    for (const auto& s : t.tables) ok(s);
    for (const auto& r : t.references) ok(r.column), ok(r.refers_to);
  }
}

// "<fault> at line L column C", with L and C inside the text.
void check_fault_message(std::string_view text, const std::string& message) {
  // rfind takes the last marker, so the fault text may itself contain " at line ". at > 0 demands
  // a fault text before it.
  std::size_t at = message.rfind(" at line ");
  FUZZ_CHECK(at != std::string::npos && at > 0);
  unsigned long line = 0, column = 0;
  char tail = 0;
  FUZZ_CHECK(std::sscanf(message.c_str() + at, " at line %lu column %lu%c", &line, &column, &tail) == 2);
  std::vector<std::size_t> line_lengths{0};
  for (char ch : text) {
    if (ch == '\n')
      line_lengths.push_back(0);
    else
      ++line_lengths.back();
  }
  // A column may equal the line's length, which points just past its last byte, as at the end of
  // the text.
  FUZZ_CHECK(line >= 1 && line <= line_lengths.size());
  FUZZ_CHECK(column <= line_lengths[line - 1]);
}

// The bytes as the value of `version`, read, and as the value of an unknown key
// of the same length, skipped: when the read gives a syntax fault, the skip
// gives the same one at the same place. Left out: a number's range, checked
// on the read alone, and trailing characters, met only after a whole catalog.
void check_read_and_skipped_alike(std::string_view data) {
  // The object is left open, so the value runs to the end of the input. "xersion" has as many
  // characters as "version", so the skipped copy meets each fault at the same line and column.
  std::string value(data);
  base::Result<Catalog> read = catalog::parse_manifest("{\"version\":" + value);
  if (read.ok()) return;
  const std::string& message = read.error().message;
  namespace fault = catalog::json::fault;
  // A message is compared by prefix, since each fault text is followed by its place.
  bool syntax = false;
  for (std::string_view text :
       {fault::kEofValue, fault::kEofObject, fault::kEofList, fault::kEofString, fault::kExpectedColon,
        fault::kExpectedObjectCommaOrEnd, fault::kExpectedListCommaOrEnd, fault::kKeyMustBeString,
        fault::kTrailingComma, fault::kExpectedValue, fault::kExpectedIdent, fault::kInvalidNumber,
        fault::kControlCharacter, fault::kInvalidEscape, fault::kUnexpectedEndOfHexEscape, fault::kLoneLeadingSurrogate,
        fault::kInvalidCodePoint}) {
    syntax = syntax || message.compare(0, text.size(), text) == 0;
  }
  // Faults outside this list end the check here.
  if (!syntax) return;
  // This key is not version, so its value goes through the skip path.
  base::Result<Catalog> skipped = catalog::parse_manifest("{\"xersion\":" + value);
  FUZZ_CHECK(!skipped.ok());
  FUZZ_CHECK(skipped.error().message == message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // The read-and-skip check runs on every input before the full read.
  check_read_and_skipped_alike(text);
  base::Result<Catalog> read = catalog::parse_manifest(text);
  if (!read.ok()) {
    // A fault has no causes, only its one message.
    FUZZ_CHECK(read.error().causes.empty());
    check_fault_message(text, read.error().message);
    return 0;
  }
  const Catalog& first = read.value();
  check_texts_are_utf8(first);
  // The catalog must read back equal in both record forms.
  for (bool arrays : {false, true}) {
    std::string again = Writer(arrays).write(first);
    base::Result<Catalog> reread = catalog::parse_manifest(again);
    FUZZ_CHECK(reread.ok());
    FUZZ_CHECK(same(first, reread.value()));
  }
  return 0;
}
