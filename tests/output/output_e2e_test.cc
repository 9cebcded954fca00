// The built program on the shipped catalog: the three lists, the statistics
// and the filtered listing in every form, exact bytes where the catalog's
// inventory fixes them, with standard output redirected (no width applies).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "shipped_catalog_data.h"
#include "tests/support/child_process.h"
#include "tests/support/program_under_test.h"
#include "unicode/text.h"

namespace {

using output_test::shipped_domains;
using output_test::shipped_sections;
using output_test::shipped_template_names;
using Texts = std::vector<std::string>;

testing_support::ProgramResult kelvo(const Texts& args) {
  testing_support::ProgramRun run;
  run.args = {testing_support::kelvo_tools_program()};
  run.args.insert(run.args.end(), args.begin(), args.end());
  for (const char* name : {"CLICOLOR_FORCE", "NO_COLOR", "CLICOLOR", "KELVO_TEMPLATE_ROOT"})
    run.env[name] = std::nullopt;
  return testing_support::run_program(run);
}

// Runs and expects success with nothing on standard error.
std::string out_of(const Texts& args) {
  // Expectations rather than assertions, so a failed status or stray error text is reported while
  // the caller still goes on to compare the output it gets back.
  auto result = kelvo(args);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  return result.out;
}

// std::getline drops each newline, and a final newline adds no empty entry, while a blank line in
// the middle does; "x\n\nTotal\n" gives {"x", "", "Total"}, which is how the listing tests find
// the blank line before the total.
Texts lines_of(const std::string& text) {
  Texts lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A box table read back: the header's cells, each body row's cells, and the
// frame lines. The reading is strict: the lines must come in the frame's order
// (top, header, header rule, rows parted by row rules, bottom), every row on
// one line, every column border where the top line has it, and every cell one
// blank, its text, then blanks up to the border.
struct BoxTable {
  // Cells of the first row that starts with "│", blanks trimmed as described above.
  Texts header;
  std::vector<Texts> rows;
  // Whole lines, kept so tests can compare the frame to the byte.
  std::string top, header_rule, bottom;
  // A set, so a table whose row rules are all alike holds one entry however many rows it has.
  std::set<std::string> row_rules;  // the distinct ones
};

// The pieces of a table line between its two outer frame characters, cut at
// every junction. Each frame character is three bytes of UTF-8.
Texts pieces_of(const std::string& line) {
  // The box-drawing characters all lie in a three-byte UTF-8 range, so stripping the outer frame
  // is a fixed byte cut.
  constexpr std::size_t kFrame = 3;
  // "┆" parts the cells of header and body rows; the other four are where the top line, the header
  // rule, the row rules and the bottom line meet a column border.
  static const Texts junctions = {"┆", "┬", "╪", "┼", "┴"};
  Texts pieces;
  // A line too short to hold both outer characters yields no pieces at all.
  if (line.size() < 2 * kFrame) return pieces;
  std::string inner = line.substr(kFrame, line.size() - 2 * kFrame);
  std::size_t start = 0;
  // The scan goes byte by byte and keeps going inside a matched junction, but that does not cut
  // twice: a UTF-8 continuation byte can never equal the lead byte every junction starts with.
  for (std::size_t i = 0; i < inner.size(); ++i) {
    for (const std::string& junction : junctions) {
      if (inner.compare(i, junction.size(), junction) == 0) {
        pieces.push_back(inner.substr(start, i - start));
        start = i + junction.size();
        break;
      }
    }
  }
  // The piece after the last junction, or the whole inner text if there is none; "│ a ┆ b │" gives
  // {" a ", " b "}.
  pieces.push_back(inner.substr(start));
  return pieces;
}

BoxTable read_box_table(const Texts& lines) {
  BoxTable table;
  // Display widths of the top line's pieces; every later line must split into pieces of the same
  // widths, which checks that each column border lines up with the top line's.
  std::vector<std::size_t> widths;
  bool in_body = false;
  // A small state machine: `next` lists the frame characters the next line may begin with,
  // starting with the top corner only.
  Texts next = {"┌"};  // what the next line may start with
  for (const std::string& line : lines) {
    // The first frame character as three bytes; a line shorter than that yields a shorter string,
    // which is never in `next` and so fails as out of place.
    std::string first = line.substr(0, 3);
    if (std::find(next.begin(), next.end(), first) == next.end()) {
      ADD_FAILURE() << "out of place: " << line;
      // The failure is not fatal, so the partial table is returned and the caller's comparisons
      // report what was read so far.
      return table;
    }
    std::vector<std::size_t> piece_widths;
    // Display width, not byte size, because each frame character is three bytes but one column
    // wide.
    for (const std::string& piece : pieces_of(line)) piece_widths.push_back(unicode::display_width(piece));
    if (first == "┌") {
      widths = piece_widths;
    } else {
      EXPECT_EQ(piece_widths, widths) << line;
    }
    if (first == "│") {
      Texts cells;
      for (const std::string& piece : pieces_of(line)) {
        // Each piece must begin and end with a blank; a piece of one byte fails here.
        EXPECT_TRUE(piece.size() >= 2 && piece.front() == ' ' && piece.back() == ' ') << line;
        // Drops the single leading blank; the min keeps substr valid on an empty piece. Trailing
        // blanks are then stripped, so a cell whose own text ends in blanks reads back without
        // them.
        std::string cell = piece.substr(std::min<std::size_t>(1, piece.size()));
        while (!cell.empty() && cell.back() == ' ') cell.pop_back();
        cells.push_back(cell);
      }
      // The first "│" line seen before the header rule is the header; every later one is a body
      // row.
      if (in_body) {
        table.rows.push_back(cells);
      } else {
        table.header = cells;
      }
      // After the header only the header rule may follow; after a body row, a row rule or the
      // bottom.
      next = in_body ? Texts{"├", "└"} : Texts{"╞"};
    } else if (first == "┌") {
      table.top = line;
      next = {"│"};
    } else if (first == "╞") {
      table.header_rule = line;
      in_body = true;
      // The bottom may follow the header rule directly, so a table with no body rows is still
      // read.
      next = {"│", "└"};
    } else if (first == "├") {
      table.row_rules.insert(line);
      next = {"│"};
    } else {
      table.bottom = line;
      next = {};
    }
  }
  // An empty bottom means the lines ran out before the closing line appeared.
  EXPECT_FALSE(table.bottom.empty()) << "the table has no bottom line";
  return table;
}

// The table that fills the whole text but its last `trailing` lines.
BoxTable read_box_table(const std::string& text, std::size_t trailing = 0) {
  Texts lines = lines_of(text);
  // The min keeps the new size from wrapping when `trailing` exceeds the line count. The list
  // tests pass 2, dropping the blank line and the "Total: …" line that follow the table.
  lines.resize(lines.size() - std::min(trailing, lines.size()));
  return read_box_table(lines);
}

std::string joined(const Texts& items, const std::string& separator) {
  std::string text;
  // The separator goes only between items: {"erp", "pos"} with ", " gives "erp, pos", and no items
  // give "".
  for (std::size_t i = 0; i < items.size(); ++i) text += (i > 0 ? separator : "") + items[i];
  return text;
}

Texts first_fields(const std::string& plain) {
  Texts names;
  // A line with no tab makes find return npos, and substr then keeps the whole line, so the
  // no-match message comes back as a single field.
  for (const std::string& line : lines_of(plain)) names.push_back(line.substr(0, line.find('\t')));
  return names;
}

// The listing prints this for both the table and plain forms; the JSON form prints "[]" instead.
constexpr char kNoMatch[] = "Tidak ada template yang cocok dengan filter.\n";

// ---- Lists ----

TEST(ShippedDomainList, TableIsExactAndEightyEightColumnsWide) {
  std::string out = out_of({"--list-domains"});
  // The table is followed by a blank line and the total, which is why the table is read with two
  // trailing lines dropped.
  const std::string total = "\nTotal: 30 domain\n";
  ASSERT_GT(out.size(), total.size());
  EXPECT_EQ(out.substr(out.size() - total.size()), total);

  BoxTable table = read_box_table(out, 2);
  EXPECT_EQ(table.header, (Texts{"Code", "Name", "Group"}));
  std::vector<Texts> expected;
  // Rows are expected in the inventory's order, not sorted.
  for (const auto& d : shipped_domains()) expected.push_back({d.code, d.name, d.group});
  EXPECT_EQ(table.rows, expected);

  // The frame, to the byte: the widest code, name and group set the widths.
  EXPECT_EQ(table.top, "┌────────────────────┬─────────────────────────────────────┬───────────────────────────┐");
  EXPECT_EQ(table.header_rule,
            "╞════════════════════╪═════════════════════════════════════╪═══════════════════════════╡");
  EXPECT_EQ(table.row_rules,
            std::set<std::string>{
                "├╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┤"});
  EXPECT_EQ(table.bottom, "└────────────────────┴─────────────────────────────────────┴───────────────────────────┘");
  Texts lines = lines_of(out);
  // Top, header and header rule (3), 30 rows with 29 row rules between them, the bottom, then the
  // blank line and the total: 65 lines.
  ASSERT_EQ(lines.size(), 3u + 30 + 29 + 1 + 2);
  EXPECT_EQ(lines[1], "│ Code               ┆ Name                                ┆ Group                     │");
  // Index 2 is the header rule, so index 3 is the first body row.
  EXPECT_EQ(lines[3], "│ generic            ┆ Generic                             ┆ Generic & Core            │");
  // `i + 2 < size` skips the blank line and the total, which are not part of the frame.
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) EXPECT_EQ(unicode::display_width(lines[i]), 88u) << lines[i];
}

TEST(ShippedDomainList, PlainAndJson) {
  std::string plain, json = "[\n";
  for (std::size_t i = 0; i < shipped_domains().size(); ++i) {
    const auto& d = shipped_domains()[i];
    plain += d.code + "\t" + d.name + "\t" + d.group + "\n";
    // Two-blank indent for each object and four for its members, with a comma after every object
    // but the last.
    json += "  {\n    \"code\": \"" + d.code + "\",\n    \"name\": \"" + d.name + "\",\n    \"group\": \"" + d.group +
            "\"\n  }" + (i + 1 < shipped_domains().size() ? ",\n" : "\n");
  }
  json += "]\n";
  EXPECT_EQ(out_of({"--list-domains", "--format=plain"}), plain);
  EXPECT_EQ(lines_of(plain)[0], "generic\tGeneric\tGeneric & Core");
  // The value is given here as a separate argument, so both spellings of the option are exercised.
  EXPECT_EQ(out_of({"--list-domains", "--format", "json"}), json);
}

TEST(ShippedDomainList, FilterOptionsAndLowerListsChangeNothing) {
  std::string table = out_of({"--list-domains"});
  // Filter options leave the domain list untouched.
  EXPECT_EQ(out_of({"--list-domains", "--domain=erp", "--category=master-data", "--table=sales*", "--no-kelvo"}),
            table);
  // When the section list and the statistics are also requested, the output is the domain list
  // alone, whatever the order of the options.
  EXPECT_EQ(out_of({"--list-sections", "--stats", "--list-domains"}), table);
}

TEST(ShippedCategoryList, EveryForm) {
  // Each column is 15 wide: "transactional" is 13 columns plus two blanks.
  EXPECT_EQ(out_of({"--list-categories"}),
            "┌───────────────┬───────────────┐\n"
            "│ Code          ┆ Name          │\n"
            "╞═══════════════╪═══════════════╡\n"
            "│ master-data   ┆ Master Data   │\n"
            "├╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┤\n"
            "│ transactional ┆ Transactional │\n"
            "└───────────────┴───────────────┘\n");
  EXPECT_EQ(out_of({"--list-categories", "--format=plain"}),
            "master-data\tMaster Data\ntransactional\tTransactional\n");
  EXPECT_EQ(out_of({"--list-categories", "--format=json"}),
            "[\n"
            "  {\n"
            "    \"code\": \"master-data\",\n"
            "    \"name\": \"Master Data\"\n"
            "  },\n"
            "  {\n"
            "    \"code\": \"transactional\",\n"
            "    \"name\": \"Transactional\"\n"
            "  }\n"
            "]\n");
}

TEST(ShippedSectionList, EveryFormInManifestOrder) {
  std::string plain;
  std::vector<Texts> expected;
  for (const auto& s : shipped_sections()) {
    plain += s.code + "\t" + s.name + "\t" + s.category + "\n";
    expected.push_back({s.code, s.name, s.category});
  }
  EXPECT_EQ(out_of({"--list-sections", "--format=plain"}), plain);

  BoxTable table = read_box_table(out_of({"--list-sections"}));
  EXPECT_EQ(table.header, (Texts{"Code", "Name", "Category"}));
  EXPECT_EQ(table.rows, expected);
  EXPECT_EQ(table.bottom, "└────────────────────────┴────────────────────────────┴───────────────┘");

  std::string json = out_of({"--list-sections", "--format=json"});
  // rfind with start position 0 can only match at 0, so this is a prefix test.
  EXPECT_EQ(json.rfind("[\n  {\n    \"code\": \"basic\",\n    \"name\": \"Template Dasar\",\n    \"category\": "
                       "\"master-data\"\n  },\n",
                       0),
            0u);
  EXPECT_EQ(json.substr(json.size() - 4), "}\n]\n");
  std::size_t objects = 0;
  // Each object has exactly one "category" member, so counting its occurrences counts the objects:
  // 16 master-data sections and 17 transactional ones make 33.
  for (std::size_t p = json.find("\"category\": "); p != std::string::npos; p = json.find("\"category\": ", p + 1))
    ++objects;
  EXPECT_EQ(objects, 33u);
}

// ---- Statistics ----

using Counts = std::vector<std::pair<std::string, std::uint64_t>>;

// Sorted by count descending and, on equal counts, by key ascending. Taken by value, so the
// caller's vector is left as it was.
Counts sorted_counts(Counts counts) {
  std::sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  return counts;
}

Counts expected_domain_counts() {
  Counts counts;
  // Uses the count the inventory declares for each domain, not one recomputed from the templates'
  // domain lists.
  for (const auto& d : shipped_domains()) counts.emplace_back(d.code, d.templates);
  return sorted_counts(counts);
}

Counts expected_section_counts() {
  Counts counts;
  for (const auto& s : shipped_sections()) counts.emplace_back(s.code, s.templates.size());
  return sorted_counts(counts);
}

// The rows of the count table under `heading` in the statistics text.
Counts count_table(const std::string& text, const std::string& heading) {
  Texts lines = lines_of(text);
  auto at = std::find(lines.begin(), lines.end(), heading);
  EXPECT_NE(at, lines.end()) << heading;
  Counts counts;
  if (at == lines.end()) return counts;
  // The first line at or after the heading that starts with "└" closes that table; the heading
  // itself never starts with it.
  auto bottom = std::find_if(at, lines.end(), [](const std::string& line) { return line.rfind("└", 0) == 0; });
  EXPECT_NE(bottom, lines.end()) << heading;
  if (bottom == lines.end()) return counts;
  // The heading line is left out and the bottom line kept, so the reader sees a complete frame.
  BoxTable table = read_box_table(Texts(at + 1, bottom + 1));
  EXPECT_EQ(table.header, (Texts{"Key", "Count"}));
  for (const Texts& row : table.rows) {
    EXPECT_EQ(row.size(), 2u);
    // The size check keeps row[1] in range when the row has the wrong shape.
    if (row.size() == 2) counts.emplace_back(row[0], std::stoull(row[1]));
  }
  return counts;
}

TEST(ShippedStats, TextHeadAndSortedCountTables) {
  std::string out = out_of({"--stats"});
  // Category and pattern tables are pinned to the byte: 48 transactional against 39 master-data,
  // and 54 single-table against 33 master-detail, each sorted by count.
  EXPECT_EQ(out.rfind("Catalog Version : 1.0\n"
                      "Generated At    : 2026-05-20\n"
                      "Total Templates : 87\n"
                      "Total Tables    : 120\n"
                      "\n"
                      "Per Category\n"
                      "┌───────────────┬───────┐\n"
                      "│ Key           ┆ Count │\n"
                      "╞═══════════════╪═══════╡\n"
                      "│ transactional ┆ 48    │\n"
                      "├╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌┤\n"
                      "│ master-data   ┆ 39    │\n"
                      "└───────────────┴───────┘\n"
                      "\n"
                      "Per Pattern\n"
                      "┌───────────────┬───────┐\n"
                      "│ Key           ┆ Count │\n"
                      "╞═══════════════╪═══════╡\n"
                      "│ single-table  ┆ 54    │\n"
                      "├╌╌╌╌╌╌╌╌╌╌╌╌╌╌╌┼╌╌╌╌╌╌╌┤\n"
                      "│ master-detail ┆ 33    │\n"
                      "└───────────────┴───────┘\n"
                      "\n"
                      "Per Domain\n",
                      0),
            0u)
      << out;

  Counts domains = count_table(out, "Per Domain");
  EXPECT_EQ(domains, expected_domain_counts());
  ASSERT_GE(domains.size(), 3u);
  // After erp's 50, finance with 22 and generic with 19 lead.
  EXPECT_EQ(domains[0], (std::pair<std::string, std::uint64_t>{"erp", 50}));
  EXPECT_EQ(domains[1], (std::pair<std::string, std::uint64_t>{"finance", 22}));
  EXPECT_EQ(domains[2], (std::pair<std::string, std::uint64_t>{"generic", 19}));
  std::uint64_t entries = 0;
  for (const auto& [key, count] : domains) entries += count;
  // 223 exceeds the 87 templates because one template may list several domains; sales_order alone
  // counts toward three.
  EXPECT_EQ(entries, 223u);

  Counts sections = count_table(out, "Per Section");
  EXPECT_EQ(sections, expected_section_counts());
  // Tie order worked through: org-hr has 5, and the five sections with 4 follow in key order.
  Counts top(sections.begin(), sections.begin() + std::min<std::size_t>(6, sections.size()));
  EXPECT_EQ(top, (Counts{{"org-hr", 5},
                         {"communication-calendar", 4},
                         {"inventory-ops", 4},
                         {"production", 4},
                         {"purchase-cycle", 4},
                         {"sales-cycle", 4}}));
  // The statistics end with the last table's bottom line and then a blank line.
  EXPECT_EQ(out.substr(out.size() - std::string("┘\n\n").size()), "┘\n\n");
}

TEST(ShippedStats, PlainEqualsTableAndFiltersAreIgnored) {
  std::string table = out_of({"--stats"});
  // Plain format gives the same text as the table form.
  EXPECT_EQ(out_of({"--stats", "--format=plain"}), table);
  // Listing filters and the language option are ignored by the statistics.
  EXPECT_EQ(out_of({"--stats", "--domain=erp", "--table=sales*", "--lang=sql"}), table);
  EXPECT_EQ(out_of({"--stats", "--show"}), table);
}

// The members of one nested object of the statistics JSON, as a set.
std::map<std::string, std::uint64_t> json_counts(const std::string& json, const std::string& name) {
  std::map<std::string, std::uint64_t> counts;
  Texts lines = lines_of(json);
  // The nested object's opening line, at the two-blank indent of a top-level member.
  auto at = std::find(lines.begin(), lines.end(), "  \"" + name + "\": {");
  EXPECT_NE(at, lines.end()) << name;
  if (at == lines.end()) return counts;
  // Members run until the line starting with "  }", which closes the nested object.
  for (auto line = at + 1; line != lines.end() && line->rfind("  }", 0) != 0; ++line) {
    std::string member = *line;
    EXPECT_EQ(member.rfind("    \"", 0), 0u) << member;
    std::size_t colon = member.find("\": ");
    // The key starts after four blanks and a quote (offset 5) and ends before the closing quote
    // and ": ".
    std::string key = member.substr(5, colon - 5);
    std::string value = member.substr(colon + 3);
    // Every member but the last carries a trailing comma.
    if (!value.empty() && value.back() == ',') value.pop_back();
    // emplace returns false on a repeated key, so a duplicate member fails the test.
    EXPECT_TRUE(counts.emplace(key, std::stoull(value)).second) << key;
  }
  return counts;
}

TEST(ShippedStats, JsonCarriesTheSameNumbers) {
  std::string json = out_of({"--stats", "--format=json"});
  EXPECT_EQ(json.rfind("{\n"
                       "  \"version\": \"1.0\",\n"
                       "  \"generated_at\": \"2026-05-20\",\n"
                       "  \"total_templates\": 87,\n"
                       "  \"total_tables\": 120,\n"
                       "  \"by_category\": {\n",
                       0),
            0u)
      << json;
  // The last nested object closes, then the outer one.
  EXPECT_EQ(json.substr(json.size() - 6), "  }\n}\n");
  EXPECT_EQ(json_counts(json, "by_category"),
            (std::map<std::string, std::uint64_t>{{"master-data", 39}, {"transactional", 48}}));
  EXPECT_EQ(json_counts(json, "by_pattern"),
            (std::map<std::string, std::uint64_t>{{"single-table", 54}, {"master-detail", 33}}));
  Counts domains = expected_domain_counts(), sections = expected_section_counts();
  // Built as maps, so the comparison ignores member order.
  EXPECT_EQ(json_counts(json, "by_domain"), (std::map<std::string, std::uint64_t>(domains.begin(), domains.end())));
  EXPECT_EQ(json_counts(json, "by_section"), (std::map<std::string, std::uint64_t>(sections.begin(), sections.end())));
  // The member order of the nested objects may vary between runs; their sets may not.
  std::string again = out_of({"--stats", "--format=json"});
  // The second run must carry the same member sets as the first.
  for (const char* name : {"by_category", "by_pattern", "by_domain", "by_section"})
    EXPECT_EQ(json_counts(again, name), json_counts(json, name));
}

// ---- Listing ----

// Every shipped template as the listing describes it, in manifest order: name,
// category, pattern, section, then its domains and its tables, each joined with `separator`.
std::vector<Texts> expected_listing(const std::string& separator) {
  std::vector<Texts> rows;
  for (const auto& s : shipped_sections()) {
    for (const auto& t : s.templates) {
      // Every template's own name is its first table, so a master-detail template lists two
      // tables.
      Texts tables = {t.name};
      if (!t.item_table.empty()) tables.push_back(t.item_table);
      // Pattern follows from whether an item table exists. For sales_order with ", " this gives
      // domains "erp, e-commerce, pos" and tables "sales_order, sales_order_item".
      rows.push_back({t.name, s.category, t.item_table.empty() ? "single-table" : "master-detail", s.code,
                      joined(t.domains, separator), joined(tables, separator)});
    }
  }
  return rows;
}

TEST(ShippedListing, TableOfAllTemplatesThenTotal) {
  // With no arguments, the program prints the listing of all templates as a table.
  std::string out = out_of({});
  Texts lines = lines_of(out);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_EQ(lines.back(), "Total: 87 template");

  BoxTable table = read_box_table(out, 2);
  EXPECT_EQ(table.header, (Texts{"Name", "Category", "Pattern", "Section", "Domains", "Tables"}));
  EXPECT_EQ(table.rows, expected_listing(", "));
  auto order = std::find_if(table.rows.begin(), table.rows.end(),
                            [](const Texts& row) { return !row.empty() && row[0] == "sales_order"; });
  ASSERT_NE(order, table.rows.end());
  EXPECT_EQ(*order, (Texts{"sales_order", "transactional", "master-detail", "sales-cycle", "erp, e-commerce, pos",
                           "sales_order, sales_order_item"}));
  // With every cell one blank from its left border, the whole width pins each
  // column to its widest cell.
  EXPECT_EQ(unicode::display_width(table.top), 175u);
  // All row rules are identical.
  EXPECT_EQ(table.row_rules.size(), 1u);
  // --lang, --force and --path do not change the listing.
  EXPECT_EQ(out_of({"--lang=sql", "--force", "--path=somewhere"}), out);
}

TEST(ShippedListing, PlainLines) {
  std::string plain;
  // The plain form drops the last column (the tables) and joins domains with a bare comma.
  for (const Texts& row : expected_listing(",")) plain += joined(Texts(row.begin(), row.end() - 1), "\t") + "\n";
  std::string out = out_of({"--format=plain"});
  EXPECT_EQ(out, plain);
  Texts lines = lines_of(out);
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "sales_order\ttransactional\tmaster-detail\tsales-cycle\terp,e-commerce,pos"),
            lines.end());
}

TEST(ShippedListing, JsonWholeTemplates) {
  std::string json = out_of({"--format=json"});
  EXPECT_EQ(
      json.rfind("[\n  {\n    \"name\": \"simple\",\n    \"file\": \"master-data/simple.sql\",\n    "
                 "\"category\": \"master-data\",\n    \"pattern\": \"single-table\",\n    \"section\": \"basic\",\n"
                 "    \"domains\": [\n",
                 0),
      0u)
      << json.substr(0, 400);
  // The first "\n  },\n" ends the first object, the one for "simple".
  std::size_t simple_end = json.find("\n  },\n");
  ASSERT_NE(simple_end, std::string::npos);
  std::string simple = json.substr(0, simple_end);
  EXPECT_NE(simple.find("\n    \"primary_table\": \"simple\",\n    \"kelvo_files\": [\n      "
                        "\"kelvo/master-data/simple.js\"\n    ],\n    \"references\": []"),
            std::string::npos)
      << simple;
  Texts names;
  for (const std::string& line : lines_of(json))
    if (line.rfind("    \"name\": \"", 0) == 0) names.push_back(line.substr(13, line.size() - 15));
  EXPECT_EQ(names, shipped_template_names());
  // The last object closes without a comma, then the array.
  EXPECT_EQ(json.substr(json.size() - 6), "  }\n]\n");
}

TEST(ShippedListing, NoMatchInEveryForm) {
  EXPECT_EQ(out_of({"--domain=nope"}), kNoMatch);
  EXPECT_EQ(out_of({"--domain=nope", "--format=plain"}), kNoMatch);
  // The JSON form gives an empty array instead of the message.
  EXPECT_EQ(out_of({"--domain=nope", "--format=json"}), "[]\n");
}

TEST(ShippedListing, OneTemplateTable) {
  std::string out = out_of({"--table=simple"});
  BoxTable table = read_box_table(out, 2);
  // The only template whose tables match "simple" is the template itself.
  EXPECT_EQ(table.rows, (std::vector<Texts>{{"simple", "master-data", "single-table", "basic", "generic", "simple"}}));
  EXPECT_TRUE(table.row_rules.empty());
  Texts lines = lines_of(out);
  // Top, header, header rule, one row and bottom, then the blank line and the total: 7 lines, with
  // no row rule since there is a single row.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "Total: 1 template");
}

// ---- Filter through the listing ----

Texts master_data_names() {
  // Names of every template in master-data sections, in manifest order.
  Texts names;
  for (const auto& s : shipped_sections())
    if (s.category == "master-data")
      for (const auto& t : s.templates) names.push_back(t.name);
  return names;
}

struct FilterCase {
  // Used as the instantiated test's name suffix.
  std::string label;
  // Extra arguments; the test adds the plain format itself.
  Texts args;
  Texts names;  // empty: the no-match message
};

class ShippedFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(ShippedFilter, SelectsInManifestOrder) {
  Texts args = GetParam().args;
  // Plain format puts each name first on its line, so first_fields can read the selection.
  args.push_back("--format=plain");
  std::string out = out_of(args);
  if (GetParam().names.empty()) {
    EXPECT_EQ(out, kNoMatch);
  } else {
    EXPECT_EQ(first_fields(out), GetParam().names);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Listing, ShippedFilter,
    ::testing::Values(
        FilterCase{"sales_star", {"--table=sales*"}, {"sales_order", "sales_invoice", "sales_return"}},
        FilterCase{"recursive_then_sales", {"--table=**/sales*"}, {"sales_order", "sales_invoice", "sales_return"}},
        FilterCase{"recursive_alone", {"--table=**"}, shipped_template_names()},
        FilterCase{"recursive_then_star", {"--table=**/*"}, shipped_template_names()},
        // Two stars with their separator match only runs ending in one; no name does.
        FilterCase{"recursive_separator_last", {"--table=**/"}, {}},
        FilterCase{"recursive_twice_separator_last", {"--table=**/**/"}, {}},
        FilterCase{"recursive_twice_last_bare", {"--table=**/**"}, shipped_template_names()},
        FilterCase{"underscore_log", {"--table=*[_]log"}, {"audit_log", "activity_log", "login_log"}},
        FilterCase{"star_set", {"--table=[*]"}, {}}, FilterCase{"capitals", {"--table=SALES*"}, {}},
        FilterCase{"stars_after_letters", {"--table=sales**"}, {}}, FilterCase{"three_stars", {"--table=***"}, {}},
        FilterCase{"open_set", {"--table=[abc"}, {}},
        FilterCase{"category_capitals", {"--category=MASTER-DATA"}, master_data_names()},
        FilterCase{"category_leading_blank", {"--category= master-data"}, {}},
        FilterCase{"has_kelvo", {"--has-kelvo"}, shipped_template_names()}, FilterCase{"no_kelvo", {"--no-kelvo"}, {}},
        FilterCase{"domain_only_commas", {"--domain=, ,,"}, shipped_template_names()},
        FilterCase{"unknown_domain", {"--domain=nope"}, {}}),
    [](const auto& info) { return info.param.label; });

TEST(ShippedFilter, ItemTablesMatchThroughTheirTemplate) {
  // "*_item" matches item tables, so it selects master-detail templates through their second
  // table.
  Texts names = first_fields(out_of({"--table=*_item", "--format=plain"}));
  EXPECT_NE(std::find(names.begin(), names.end(), "quotation"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "sales_order"), names.end());
  // work_order's item table is work_order_step, which does not end in "_item".
  EXPECT_EQ(std::find(names.begin(), names.end(), "work_order"), names.end());
  // 29 follows from the inventory: of its 33 master-detail templates, the four whose item tables
  // are project_milestone, task_checklist, work_order_step and approval_step are excluded.
  EXPECT_EQ(names.size(), 29u);
}

TEST(ShippedFilter, DomainValuesAreNormalisedAndCombineWithOtherCriteria) {
  std::string two_values = out_of({"--domain=erp", "--domain=finance", "--format=plain"});
  // Repeated --domain options select the same templates as one comma-separated value given with
  // capitals and blanks.
  EXPECT_EQ(out_of({"--domain=Erp, Finance", "--format=plain"}), two_values);
  // At least erp's 50 templates.
  EXPECT_GE(lines_of(two_values).size(), 50u);

  Texts erp = first_fields(out_of({"--domain=erp", "--format=plain"}));
  EXPECT_EQ(erp.size(), 50u);
  Texts master = master_data_names(), expected;
  // The intersection keeps the order of erp's listing, which is manifest order, so the combined
  // filter must give it in the same order.
  for (const std::string& name : erp)
    if (std::find(master.begin(), master.end(), name) != master.end()) expected.push_back(name);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(first_fields(out_of({"--category=master-data", "--domain=erp", "--format=plain"})), expected);
}

}  // namespace
