// The command line of kelvo-tools as data: the command, its eighteen long
// options and the two value sets. The argument parser reads these definitions
// to match words, to write the help and to word its usage errors.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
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

struct OptionDef {
  std::string id;          // list_domains
  std::string long_name;   // list-domains
  std::string value_name;  // empty for options that take no value
  OptionKind kind = OptionKind::flag;
  char short_name = '\0';  // only the parser's own options have one
  std::string help;        // shown by the short help
  std::string long_help;   // shown by the long help; empty: the same as `help`
  // The word used when the option is absent; shown as "[default: ...]".
  const std::string* default_word = nullptr;
  std::size_t display_order = 0;
};

struct Command {
  std::string name;
  std::string version;
  std::string about;
  std::string long_about;
  std::string group;  // the id of the group naming every option
  std::vector<std::string> group_members;
  std::vector<OptionDef> options;  // in display order
};

// The bare command with the parser's defaults: only a name.
Command new_command(std::string_view name);

// Completes `command` with the group, the eighteen options, the version and
// the two descriptions. Every call yields the same definitions.
Command build_command(Command command);

// The default words of --lang and --format. Made once, on first use, and
// shared by every build of the definitions.
const std::string& default_lang_text();
const std::string& default_format_text();

// The words of the value sets in declared order; a value's number is its index.
const std::vector<std::string_view>& lang_values();
const std::vector<std::string_view>& format_values();
std::string_view lang_word(Lang lang);
std::string_view format_word(Format format);

bool takes_value(OptionKind kind);

// The options as the parser matches them: those of the command in display
// order, then its own help and, when the command has a version, version.
std::vector<OptionDef> parser_options(const Command& command);

// "--lang <LANG>" or "--show": how messages and usage lines name an option.
std::string display_form(const OptionDef& option);

}  // namespace kelvo
