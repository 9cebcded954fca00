// The command line of kelvo-tools as data: the command, its eighteen long
// options and the two value sets. The argument parser reads these definitions
// to match words, to write the help and to word its usage errors.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "src/cli.h"

namespace kelvo {

inline constexpr std::string_view kCommandName = "kelvo-tools";

enum class OptionKind : unsigned char {
  flag,          // no value; at most once
  text,          // one value, any valid text; at most once
  list,          // one value per occurrence, split at ","; any number of times
  lang_value,    // one word of the Lang set; at most once
  format_value,  // one word of the Format set; at most once
  help,          // the parser's own -h / --help
  version,       // the parser's own -V / --version
};

// The Cli member an option fills; its type decides the option's kind. Nothing
// for the parser's own options.
using CliField = std::variant<std::monostate, std::vector<std::string> Cli::*, std::optional<std::string> Cli::*,
                              bool Cli::*, Lang Cli::*, Format Cli::*>;

struct OptionDef {
  std::string id;          // list_domains
  std::string long_name;   // list-domains
  std::string value_name;  // empty for options that take no value
  OptionKind kind = OptionKind::flag;
  CliField field;
  char short_name = '\0';  // only the parser's own options have one
  std::string help;        // shown by the short help
  std::string long_help;   // shown by the long help; empty: the same as `help`
  // The word used when the option is absent; shown as "[default: ...]".
  std::optional<std::string_view> default_word;
};

struct Command {
  std::string name;
  std::string version;
  std::string about;
  std::string long_about;
  // In display order, as the parser matches them: the command's own, then the
  // parser's help and, when the command has a version, version.
  std::vector<OptionDef> options;
};

// The bare command with the parser's defaults: only a name.
Command new_command(std::string_view name);

// Completes `command` with the eighteen options, the version, the two
// descriptions and the parser's own options. Every call yields the same
// definitions.
Command build_command(Command command);

// Appends the parser's own help and, when the command has a version, version.
// Their texts depend on the command's, so this comes once those are set.
void add_parser_options(Command& command);

// The words of the value sets in declared order; a value's number is its index.
const std::vector<std::string_view>& lang_values();
const std::vector<std::string_view>& format_values();
std::string_view lang_word(Lang lang);
std::string_view format_word(Format format);

bool takes_value(OptionKind kind);

// "--lang <LANG>" or "--show": how messages and usage lines name an option.
std::string display_form(const OptionDef& option);

}  // namespace kelvo
