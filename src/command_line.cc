// Interim reader of the eighteen long options; the full parser replaces it.
#include "src/command_line.h"

#include <cstring>
#include <string>

#include "platform/output.h"

namespace kelvo {
namespace {

[[noreturn]] void usage_error(const std::string& message) {
  platform::write_stderr("error: " + message + "\n");
  platform::exit_process(2);
}

}  // namespace

Cli parse_command_line(int argc, char** argv) {
  Cli cli;
  struct Flag { const char* name; bool* field; };
  struct Text { const char* name; std::optional<std::string>* field; };
  const Flag flags[] = {{"example", &cli.example}, {"show", &cli.show}, {"generate", &cli.generate},
                        {"force", &cli.force}, {"list-domains", &cli.list_domains},
                        {"list-categories", &cli.list_categories}, {"list-sections", &cli.list_sections},
                        {"stats", &cli.stats}, {"has-kelvo", &cli.has_kelvo}, {"no-kelvo", &cli.no_kelvo}};
  const Text texts[] = {{"table", &cli.table}, {"category", &cli.category}, {"pattern", &cli.pattern},
                        {"section", &cli.section}, {"path", &cli.path}};
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    if (word.rfind("--", 0) != 0) usage_error("unexpected argument '" + word + "'");
    std::string name = word.substr(2);
    std::optional<std::string> value;
    if (auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    auto take_value = [&]() -> std::string {
      if (value) return *value;
      if (i + 1 >= argc) usage_error("a value is required for '--" + name + "'");
      return argv[++i];
    };
    bool matched = false;
    for (const Flag& f : flags)
      if (name == f.name) *f.field = matched = true;
    for (const Text& t : texts)
      if (name == t.name) {
        *t.field = take_value();
        matched = true;
      }
    if (name == "domain") {
      std::string v = take_value();
      std::size_t start = 0;
      for (std::size_t comma; (comma = v.find(',', start)) != std::string::npos; start = comma + 1)
        cli.domain.push_back(v.substr(start, comma - start));
      cli.domain.push_back(v.substr(start));
      matched = true;
    } else if (name == "format") {
      std::string v = take_value();
      if (v == "table") cli.format = Format::table;
      else if (v == "plain") cli.format = Format::plain;
      else if (v == "json") cli.format = Format::json;
      else usage_error("invalid value '" + v + "' for '--format <FORMAT>'");
      matched = true;
    } else if (name == "lang") {
      std::string v = take_value();
      if (v == "sql") cli.lang = Lang::sql;
      else if (v == "kelvo") cli.lang = Lang::kelvo;
      else usage_error("invalid value '" + v + "' for '--lang <LANG>'");
      matched = true;
    }
    if (!matched) usage_error("unexpected argument '" + word + "' found");
  }
  return cli;
}

}  // namespace kelvo
