#include "src/options.h"

#include <utility>

namespace kelvo {
namespace {

constexpr std::string_view kVersion = "1.1.6";
constexpr std::string_view kAbout = "Kelvo tools - CLI untuk filter dan inspect SQL template";
constexpr std::string_view kLongAbout =
    "kelvo-tools adalah CLI untuk mengelola koleksi template SQL Korvenzo.\n"
    "Mendukung filter berdasarkan domain, kategori, pattern, section,\n"
    "dan menampilkan contoh data atau full SQL dari template tertentu.";

struct OptionSpec {
  std::string_view id;
  OptionKind kind;
  std::string_view help;
};

// Display order is declaration order.
constexpr OptionSpec kOptions[] = {
    {"domain", OptionKind::list, "Filter berdasarkan domain (csv). Contoh: --domain=erp,inventory"},
    {"table", OptionKind::text, "Filter berdasarkan nama tabel (wildcard). Contoh: --table=sales*"},
    {"category", OptionKind::text, "Filter berdasarkan category (master-data | transactional)"},
    {"pattern", OptionKind::text, "Filter berdasarkan pattern (single-table | master-detail)"},
    {"section", OptionKind::text, "Filter berdasarkan section (lihat --list-sections)"},
    {"example", OptionKind::flag,
     "Khusus dengan --show: cetak hanya section CONTOH DATA (narasi + sample data, tanpa struktur DDL)"},
    {"show", OptionKind::flag, "Cetak schema template. Wajib bersama --table=<nama-tabel-spesifik>"},
    {"generate", OptionKind::flag, "Generate file template ke filesystem. Wajib bersama --table dan --path"},
    {"path", OptionKind::text, "Path destination untuk --generate (directory atau file path)"},
    {"force", OptionKind::flag, "Force overwrite file destination jika sudah ada"},
    {"list_domains", OptionKind::flag, "List semua domain aplikasi yang tersedia"},
    {"list_categories", OptionKind::flag, "List semua category yang tersedia"},
    {"list_sections", OptionKind::flag, "List semua section yang tersedia"},
    {"stats", OptionKind::flag, "Tampilkan statistik koleksi template"},
    {"format", OptionKind::format_value, "Format output: table (default) | plain | json"},
    {"lang", OptionKind::lang_value, "Bahasa schema: kelvo (default) | sql. Berpengaruh ke --show dan --generate"},
    {"has_kelvo", OptionKind::flag, "Filter hanya template yang sudah memiliki versi KELVO"},
    {"no_kelvo", OptionKind::flag, "Filter hanya template yang belum memiliki versi KELVO (gap analysis)"},
};

// The parser's own entries.
constexpr std::string_view kHelpShort = "Print help (see more with '--help')";
constexpr std::string_view kHelpLong = "Print help (see a summary with '-h')";
constexpr std::string_view kHelpPlain = "Print help";
constexpr std::string_view kVersionHelp = "Print version";

OptionDef make_option(const OptionSpec& spec, std::size_t order) {
  OptionDef option;
  option.id = std::string(spec.id);
  option.long_name = option.id;
  for (char& c : option.long_name)
    if (c == '_') c = '-';
  if (takes_value(spec.kind)) {
    option.value_name = option.id;
    for (char& c : option.value_name)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  option.kind = spec.kind;
  option.help = std::string(spec.help);
  if (spec.kind == OptionKind::lang_value) option.default_word = &default_lang_text();
  if (spec.kind == OptionKind::format_value) option.default_word = &default_format_text();
  option.display_order = order;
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
  command.group = "Cli";
  for (const OptionSpec& spec : kOptions) command.group_members.emplace_back(spec.id);
  for (const OptionSpec& spec : kOptions) command.options.push_back(make_option(spec, command.options.size()));
  command.version = std::string(kVersion);
  command.about = std::string(kAbout);
  command.long_about = std::string(kLongAbout);
  return command;
}

const std::string& default_lang_text() {
  static const std::string* const text = new std::string(lang_word(Lang::kelvo));
  return *text;
}

const std::string& default_format_text() {
  static const std::string* const text = new std::string(format_word(Format::table));
  return *text;
}

const std::vector<std::string_view>& lang_values() {
  static const std::vector<std::string_view> words = {"sql", "kelvo"};
  return words;
}

const std::vector<std::string_view>& format_values() {
  static const std::vector<std::string_view> words = {"table", "plain", "json"};
  return words;
}

std::string_view lang_word(Lang lang) { return lang_values()[static_cast<std::size_t>(lang)]; }

std::string_view format_word(Format format) { return format_values()[static_cast<std::size_t>(format)]; }

std::vector<OptionDef> parser_options(const Command& command) {
  std::vector<OptionDef> options = command.options;
  OptionDef help;
  help.id = "help";
  help.long_name = "help";
  help.kind = OptionKind::help;
  help.short_name = 'h';
  // The pointer to the long form is only worth giving when there is more to see.
  bool has_long_text = !command.long_about.empty();
  help.help = std::string(has_long_text ? kHelpShort : kHelpPlain);
  help.long_help = std::string(has_long_text ? kHelpLong : kHelpPlain);
  help.display_order = options.size();
  options.push_back(std::move(help));
  if (!command.version.empty()) {
    OptionDef version;
    version.id = "version";
    version.long_name = "version";
    version.kind = OptionKind::version;
    version.short_name = 'V';
    version.help = std::string(kVersionHelp);
    version.display_order = options.size();
    options.push_back(std::move(version));
  }
  return options;
}

std::string display_form(const OptionDef& option) {
  std::string form = "--" + option.long_name;
  if (!option.value_name.empty()) form += " <" + option.value_name + ">";
  return form;
}

}  // namespace kelvo
