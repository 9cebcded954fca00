/*
 * Builds the command-line definition that the argument parser reads. Each row of a fixed table
 * gives an option's id, the Cli member it fills and its help text, and make_option derives the
 * rest: the kind from the member's type, the long name by turning underscores into dashes, the
 * upper-case value name, and the default word from a freshly built Cli. build_command appends the
 * rows in table order, sets the version and the two descriptions, and only then adds the parser's
 * own help and version options, whose texts depend on those fields. The value sets map enum values
 * to words by index.
 */
#include "src/options.h"

#include <cstddef>
#include <utility>

namespace kelvo {
namespace {

constexpr std::string_view kVersion = "1.1.6";
constexpr std::string_view kAbout = "Kelvo tools - CLI untuk filter dan inspect SQL template";
constexpr std::string_view kLongAbout =
    "kelvo-tools adalah CLI untuk mengelola koleksi template SQL Korvenzo.\n"
    "Mendukung filter berdasarkan domain, kategori, pattern, section,\n"
    "dan menampilkan contoh data atau full SQL dari template tertentu.";

// One table row: the option id written with underscores, the Cli member it fills, and its short
// help text.
struct OptionSpec {
  std::string_view id;
  CliField field;
  std::string_view help;
};

// Display order is declaration order.
constexpr OptionSpec kOptions[] = {
    {"domain", &Cli::domain, "Filter berdasarkan domain (csv). Contoh: --domain=erp,inventory"},
    {"table", &Cli::table, "Filter berdasarkan nama tabel (wildcard). Contoh: --table=sales*"},
    {"category", &Cli::category, "Filter berdasarkan category (master-data | transactional)"},
    {"pattern", &Cli::pattern, "Filter berdasarkan pattern (single-table | master-detail)"},
    {"section", &Cli::section, "Filter berdasarkan section (lihat --list-sections)"},
    {"example", &Cli::example,
     "Khusus dengan --show: cetak hanya section CONTOH DATA (narasi + sample data, tanpa struktur DDL)"},
    {"show", &Cli::show, "Cetak schema template. Wajib bersama --table=<nama-tabel-spesifik>"},
    {"generate", &Cli::generate, "Generate file template ke filesystem. Wajib bersama --table dan --path"},
    {"path", &Cli::path, "Path destination untuk --generate (directory atau file path)"},
    {"force", &Cli::force, "Force overwrite file destination jika sudah ada"},
    {"list_domains", &Cli::list_domains, "List semua domain aplikasi yang tersedia"},
    {"list_categories", &Cli::list_categories, "List semua category yang tersedia"},
    {"list_sections", &Cli::list_sections, "List semua section yang tersedia"},
    {"stats", &Cli::stats, "Tampilkan statistik koleksi template"},
    {"format", &Cli::format, "Format output: table (default) | plain | json"},
    {"lang", &Cli::lang, "Bahasa schema: kelvo (default) | sql. Berpengaruh ke --show dan --generate"},
    {"has_kelvo", &Cli::has_kelvo, "Filter hanya template yang sudah memiliki versi KELVO"},
    {"no_kelvo", &Cli::no_kelvo, "Filter hanya template yang belum memiliki versi KELVO (gap analysis)"},
};

// The parser's own entries.
constexpr std::string_view kHelpShort = "Print help (see more with '--help')";
constexpr std::string_view kHelpLong = "Print help (see a summary with '-h')";
constexpr std::string_view kHelpPlain = "Print help";
constexpr std::string_view kVersionHelp = "Print version";

template <typename... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The kind follows from the type of the member filled.
OptionKind kind_of(const CliField& field) {
  // Each alternative of CliField maps to one kind, and monostate, which only the parser's own
  // options use, falls back to flag. If a new member type is added to CliField, it needs a case
  // here or std::visit will not compile.
  return std::visit(
      Overloaded{[](std::monostate) { return OptionKind::flag; },
                 [](std::vector<std::string> Cli::*) { return OptionKind::list; },
                 [](std::optional<std::string> Cli::*) { return OptionKind::text; },
                 [](bool Cli::*) { return OptionKind::flag; }, [](Lang Cli::*) { return OptionKind::lang_value; },
                 [](Format Cli::*) { return OptionKind::format_value; }},
      field);
}

// A value set's default is the word of what a fresh Cli holds.
std::optional<std::string_view> default_word_of(const CliField& field) {
  // Defaults are read off a default-constructed Cli, so changing Cli's initial values also changes
  // the "[default: ...]" text.
  const Cli fresh;
  if (const auto* lang = std::get_if<Lang Cli::*>(&field)) return lang_word(fresh.*(*lang));
  if (const auto* format = std::get_if<Format Cli::*>(&field)) return format_word(fresh.*(*format));
  // Text, list and flag options show no default.
  return std::nullopt;
}

OptionDef make_option(const OptionSpec& spec) {
  OptionDef option;
  option.id = std::string(spec.id);
  option.long_name = option.id;
  // For example, the id list_domains becomes the long name list-domains.
  for (char& c : option.long_name)
    if (c == '_') c = '-';
  option.kind = kind_of(spec.field);
  option.field = spec.field;
  // Only options that take a value get a placeholder, for example lang becomes LANG in "--lang
  // <LANG>". Flags keep value_name empty, and display_form relies on that to omit the placeholder.
  if (takes_value(option.kind)) {
    option.value_name = option.id;
    for (char& c : option.value_name)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  option.help = std::string(spec.help);
  option.default_word = default_word_of(spec.field);
  return option;
}

}  // namespace

bool takes_value(OptionKind kind) {
  return kind == OptionKind::text || kind == OptionKind::list || kind == OptionKind::lang_value ||
         kind == OptionKind::format_value;
}

Command new_command(std::string_view name) {
  Command command;
  command.name = std::string(name);
  return command;
}

Command build_command(Command command) {
  // The order of kOptions is both the display order and the matching order, and the parser's own
  // options come after all of them.
  for (const OptionSpec& spec : kOptions) command.options.push_back(make_option(spec));
  command.version = std::string(kVersion);
  command.about = std::string(kAbout);
  command.long_about = std::string(kLongAbout);
  // This call must come after version and long_about are set, because add_parser_options reads
  // both.
  add_parser_options(command);
  return command;
}

const std::vector<std::string_view>& lang_values() {
  // The word at index n is the word for the Lang whose numeric value is n, so this order has to
  // follow the enum's.
  static const std::vector<std::string_view> words = {"sql", "kelvo"};
  return words;
}

const std::vector<std::string_view>& format_values() {
  // As with lang_values, the index of each word must equal the numeric value of its Format.
  static const std::vector<std::string_view> words = {"table", "plain", "json"};
  return words;
}

// Precondition: the numeric value of lang must be below the list's size, because it is used
// directly as the index.
std::string_view lang_word(Lang lang) { return lang_values()[static_cast<std::size_t>(lang)]; }

std::string_view format_word(Format format) { return format_values()[static_cast<std::size_t>(format)]; }

void add_parser_options(Command& command) {
  OptionDef help;
  help.id = "help";
  help.long_name = "help";
  help.kind = OptionKind::help;
  help.short_name = 'h';
  // The pointer to the long form is only worth giving when there is more to see.
  bool has_long_text = !command.long_about.empty();
  // With a long description, -h and --help get different texts that each point to the other.
  // Without one, both read "Print help".
  help.help = std::string(has_long_text ? kHelpShort : kHelpPlain);
  help.long_help = std::string(has_long_text ? kHelpLong : kHelpPlain);
  command.options.push_back(std::move(help));
  // A command whose version is empty gets no -V/--version option at all.
  if (!command.version.empty()) {
    OptionDef version;
    version.id = "version";
    version.long_name = "version";
    version.kind = OptionKind::version;
    version.short_name = 'V';
    version.help = std::string(kVersionHelp);
    command.options.push_back(std::move(version));
  }
}

// For example, "--format <FORMAT>" for an option that takes a value, and "--show" for a flag.
std::string display_form(const OptionDef& option) {
  std::string form = "--" + option.long_name;
  if (!option.value_name.empty()) form += " <" + option.value_name + ">";
  return form;
}

}  // namespace kelvo
