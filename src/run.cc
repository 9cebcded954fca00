/*
 * Reads the catalog, picks exactly one mode by a fixed priority and runs it, returning any failure
 * as a Status rather than printing it. The list modes and stats come first, then show, then a lone
 * --example is rejected, then generate, and the filtered listing runs when no mode flag is set.
 * Template texts are built only inside show and generate, through a lambda, so the other modes
 * never touch the template search. report_error_and_exit is the single failure path: it flushes
 * standard output, writes the error chain to standard error and exits with 1.
 */
#include "src/run.h"

#include <string_view>
#include <utility>

#include "catalog/manifest_reader.h"
#include "catalog/template_texts.h"
#include "platform/file_system.h"
#include "platform/output.h"
#include "src/extract/show_example.h"
#include "src/filter.h"
#include "src/generate.h"
#include "src/listing.h"
#include "src/lists.h"
#include "src/show.h"
#include "src/stats.h"

namespace kelvo {
namespace {

// Option checks, in the order run applies them.
constexpr std::string_view kShowNeedsTable = "--show membutuhkan --table=<nama_tabel_spesifik>";
// A wildcard here is any '*' or '?', the two characters has_wildcard looks for.
constexpr std::string_view kShowNoWildcard =
    "--show tidak mendukung wildcard. Gunakan nama tabel spesifik (e.g. --table=sales_order)";
constexpr std::string_view kExampleNeedsShow =
    "--example hanya valid bersama --show. Contoh: kelvo-tools --table=<nama> --show --example";
constexpr std::string_view kGenerateNeedsTable = "--generate membutuhkan --table=<nama_tabel_spesifik>";
constexpr std::string_view kGenerateNeedsPath = "--generate membutuhkan --path=<directory_atau_file>";
constexpr std::string_view kGenerateNoWildcard =
    "--generate tidak mendukung wildcard. Gunakan nama tabel spesifik (e.g. --table=sales_order)";
constexpr std::string_view kKelvoFlagsConflict = "--has-kelvo dan --no-kelvo tidak boleh dipakai bersamaan";

// Copies the view into an owned string, because base::Error is built from std::string.
base::Error check_error(std::string_view message) { return base::Error(std::string(message)); }

// For example, "sales_*" or "sales_?rder" counts as a wildcard. Show and generate reject such
// names, while the listing passes them on to its filter.
bool has_wildcard(const std::string& table) {
  return table.find('*') != std::string::npos || table.find('?') != std::string::npos;
}

// The checks run in a fixed order: a missing table, then a wildcard, then --example. With
// --example the sample-data extract runs and the language option is ignored.
base::Status run_show(const catalog::Catalog& catalog, const catalog::TemplateTexts& texts, const Cli& cli) {
  if (!cli.table) return check_error(kShowNeedsTable);
  if (has_wildcard(*cli.table)) return check_error(kShowNoWildcard);
  if (cli.example) return show_example(catalog.templates, *cli.table, texts);
  return show_template(catalog.templates, *cli.table, cli.lang, texts);
}

base::Status run_generate(const catalog::Catalog& catalog, const catalog::TemplateTexts& texts,
                          platform::FileSystem& files, const Cli& cli) {
  // The table is checked before the path, so when both are missing the user sees only the table
  // message.
  if (!cli.table) return check_error(kGenerateNeedsTable);
  if (!cli.path) return check_error(kGenerateNeedsPath);
  if (has_wildcard(*cli.table)) return check_error(kGenerateNoWildcard);
  return generate_files(catalog.templates, *cli.table, *cli.path, cli.lang, cli.force, texts, files);
}

// Takes cli by non-const reference because table, category, pattern and section are moved out of
// it; those fields must not be read after this call.
base::Status run_listing(const catalog::Catalog& catalog, Cli& cli) {
  // The conflicting kelvo flags are rejected before anything is printed.
  if (cli.has_kelvo && cli.no_kelvo) return check_error(kKelvoFlagsConflict);
  TemplateFilter filter;
  // The raw domain option goes through normalize_domain_list before it is matched.
  filter.domains = normalize_domain_list(cli.domain);
  filter.table = std::move(cli.table);
  filter.category = std::move(cli.category);
  filter.pattern = std::move(cli.pattern);
  filter.section = std::move(cli.section);
  filter.has_kelvo = cli.has_kelvo;
  filter.no_kelvo = cli.no_kelvo;
  // This mode has no failure path of its own, so it always reports success.
  list_templates(catalog.templates, filter, cli.format);
  return base::Status::success();
}

}  // namespace

base::Status run(Cli cli) {
  base::Result<catalog::Catalog> read = catalog::read_catalog();
  // A failed catalog read ends the run before any mode, including the list modes and stats.
  if (!read.ok()) return read.error();
  const catalog::Catalog& catalog = read.value();
  // The one place that reads the process for the template search and hands
  // the machine's file system down; only the modes that load a text do so.
  platform::FileSystem& files = platform::real_file_system();
  // The lambda defers building TemplateTexts until a mode calls it, and only show and generate do.
  auto texts = [&files] { return catalog::TemplateTexts(files, catalog::process_search_origins()); };

  // The first flag that is set wins. For example, --list-domains with --show prints the domains
  // and silently ignores --show.
  if (cli.list_domains) {
    print_domains(catalog.domains, cli.format);
    return base::Status::success();
  }
  if (cli.list_categories) {
    print_categories(catalog.categories, cli.format);
    return base::Status::success();
  }
  if (cli.list_sections) {
    print_sections(catalog.sections, cli.format);
    return base::Status::success();
  }
  if (cli.stats) {
    print_stats(catalog, cli.format);
    return base::Status::success();
  }
  if (cli.show) return run_show(catalog, texts(), cli);
  // This line is reached only when --show is absent. If a list or stats flag was also set, an
  // earlier branch returns first and --example passes without an error.
  if (cli.example) return check_error(kExampleNeedsShow);
  if (cli.generate) return run_generate(catalog, texts(), files, cli);
  // Fallback when no mode flag is set.
  return run_listing(catalog, cli);
}

void report_error_and_exit(const base::Error& error) {
  // Whatever the mode printed before it failed stays printed, ahead of the report.
  platform::flush_stdout();
  platform::write_stderr_or_fault("Error: " + error.chain_text() + "\n");
  platform::exit_process(1);
}

}  // namespace kelvo
