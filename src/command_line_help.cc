/*
 * Builds the texts for help, version and usage errors as StyledText pieces tagged with styles.
 * help_text lays out one entry per option in a short or long form. It measures display widths to
 * choose between a help column beside the options and help placed below each option.
 * usage_error_report assembles the error sentence, any possible values, a tip, a usage line from
 * usage_line and a closing pointer to --help. command_for_error wraps a plain message in that same
 * report.
 */
#include "src/command_line_help.h"

#include <algorithm>

#include "unicode/text.h"

namespace kelvo {
namespace {

using Kind = UsageError::Kind;

constexpr std::string_view kUsageHeading = "Usage:";
constexpr std::string_view kOptionsHeading = "Options:";
constexpr std::string_view kAllOptions = "[OPTIONS]";
constexpr std::string_view kErrorLabel = "error:";
constexpr std::string_view kTipLabel = "tip:";
constexpr std::string_view kMoreInformation = "For more information, try '";
constexpr std::string_view kHelpFlag = "--help";

// The help layout works on a fixed width and never wraps: a help text starts in
// a column after the widest option, unless the options are so wide that some
// help text could not fit beside them; then every help text goes below its option.
constexpr std::size_t kLayoutWidth = 100;
constexpr std::string_view kEntryIndent = "  ";
constexpr std::size_t kShortPartWidth = 4;  // "-h, " or four blanks
constexpr std::size_t kGap = 2;             // between the widest option and its help
// Ten blanks, used both for help placed below its option and for the continuation lines of a help
// text that spans several lines.
constexpr std::string_view kNextLineIndent = "          ";

std::size_t width(std::string_view text) { return unicode::display_width(text); }

void add_option_name(StyledText& out, const OptionDef& option) {
  out.add("--" + option.long_name, TextStyle::literal);
  if (!option.value_name.empty()) {
    out.add(" ", TextStyle::placeholder);
    out.add("<" + option.value_name + ">", TextStyle::placeholder);
  }
}

// Only these two kinds list their allowed words in a possible-values note.
bool is_value_set(const OptionDef& option) {
  return option.kind == OptionKind::lang_value || option.kind == OptionKind::format_value;
}

// "[default: ...]" and "[possible values: ...]", where the option has them.
std::vector<std::string> notes_of(const OptionDef& option) {
  std::vector<std::string> notes;
  // A default is shown only for options that take a value.
  if (option.default_word && takes_value(option.kind))
    notes.push_back("[default: " + std::string(*option.default_word) + "]");
  if (is_value_set(option)) {
    const auto& words = option.kind == OptionKind::lang_value ? lang_values() : format_values();
    notes.push_back("[possible values: " + unicode::join(words, ", ") + "]");
  }
  return notes;
}

// Adds `text` with `indent` after each of its line breaks.
void add_indented(StyledText& out, std::string_view text, std::string_view indent, TextStyle style) {
  bool first = true;
  for (std::string_view line : unicode::split_lines(text)) {
    if (!first) out.add("\n").add(indent);
    out.add(line, style);
    first = false;
  }
}

StyledText help_text(const Command& command, std::string_view program, bool long_form) {
  const std::vector<OptionDef>& options = command.options;

  std::size_t widest = 0;
  for (const OptionDef& option : options) widest = std::max(widest, width(display_form(option)));
  const std::size_t help_column = kEntryIndent.size() + kShortPartWidth + widest + kGap;

  bool next_line = long_form;
  // Example: with the widest display form 20 columns wide, help_column = 2 + 4 + 20 + 2 = 28. That
  // is not above 40 (40% of 100), so help goes beside the options with no further check. With the
  // widest form 40 wide the column is 48. If any option's help plus its notes, each note counted
  // with one blank, exceeds 100 - 48 = 52 columns, every help goes below its option. The long form
  // always puts help below.
  if (!next_line && help_column > kLayoutWidth * 40 / 100) {
    for (const OptionDef& option : options) {
      std::size_t text_width = width(option.help);
      for (const std::string& note : notes_of(option)) text_width += 1 + width(note);
      if (text_width > kLayoutWidth - help_column) next_line = true;
    }
  }

  StyledText out;
  // The long form prefers long_about. Otherwise about is used, and long_about only when about is
  // empty. If both are empty, no about paragraph is written.
  const std::string& about = long_form && !command.long_about.empty() ? command.long_about
                             : !command.about.empty()                 ? command.about
                                                                      : command.long_about;
  if (!about.empty()) out.add(about).add("\n\n");
  out.add(usage_line(command, program)).add("\n\n");
  out.add(kOptionsHeading, TextStyle::heading).add("\n");

  bool first = true;
  for (const OptionDef& option : options) {
    // Long-form entries are separated by a blank line; short-form entries follow one another
    // directly.
    if (!first) out.add(long_form ? "\n\n" : "\n");
    first = false;

    out.add(kEntryIndent);
    if (option.short_name != '\0') {
      out.add(std::string("-") + option.short_name, TextStyle::literal).add(", ");
    } else {
      out.add(std::string(kShortPartWidth, ' '));
    }
    add_option_name(out, option);

    const std::string& help = long_form && !option.long_help.empty() ? option.long_help : option.help;
    const std::vector<std::string> notes = notes_of(option);
    if (next_line) {
      out.add("\n").add(kNextLineIndent);
    } else {
      // The padding brings each help text to the same column. widest is the maximum over these
      // same options, so the subtraction cannot go below zero.
      out.add(std::string(widest + kGap - width(display_form(option)), ' '));
    }
    // A help text of several lines keeps its later lines under the same indent used for help
    // placed below.
    add_indented(out, help, kNextLineIndent, TextStyle::plain);
    if (notes.empty()) continue;
    if (long_form) {
      // The notes stand apart from the help text, each on a line of its own.
      if (!help.empty()) out.add("\n").add(kNextLineIndent).add("\n").add(kNextLineIndent);
      for (std::size_t i = 0; i < notes.size(); ++i) {
        if (i > 0) out.add("\n").add(kNextLineIndent);
        out.add(notes[i], TextStyle::context);
      }
    } else {
      for (std::size_t i = 0; i < notes.size(); ++i) {
        // In the short form the notes stay on the help's line, separated by single blanks; with
        // empty help, the first note gets no leading blank.
        if (i > 0 || !help.empty()) out.add(" ");
        out.add(notes[i], TextStyle::context);
      }
    }
  }
  out.trim_end();
  out.add("\n");
  return out;
}

void add_quoted(StyledText& out, std::string_view text, TextStyle style) { out.add("'").add(text, style).add("'"); }

}  // namespace

// Without named option indexes the usage line shows [OPTIONS]. Otherwise it lists the named
// options in the given order, each with its long name and value placeholder. at() throws
// std::out_of_range for an index beyond the options.
StyledText usage_line(const Command& command, std::string_view program, const std::vector<std::size_t>& named) {
  const std::vector<OptionDef>& options = command.options;
  StyledText out;
  out.add(kUsageHeading, TextStyle::heading).add(" ");
  out.add(program, TextStyle::literal);
  if (named.empty()) {
    out.add(" ").add(kAllOptions, TextStyle::placeholder);
    return out;
  }
  for (std::size_t index : named) {
    out.add(" ");
    add_option_name(out, options.at(index));
  }
  return out;
}

StyledText short_help(const Command& command, std::string_view program) { return help_text(command, program, false); }

StyledText long_help(const Command& command, std::string_view program) { return help_text(command, program, true); }

std::string version_line(const Command& command) { return command.name + " " + command.version + "\n"; }

StyledText usage_error_report(const UsageError& error, const Command& command, std::string_view program) {
  StyledText out;
  out.add(kErrorLabel, TextStyle::error).add(" ");
  switch (error.kind) {
    case Kind::unknown_argument:
      out.add("unexpected argument ");
      add_quoted(out, error.subject, TextStyle::invalid);
      out.add(" found");
      break;
    case Kind::value_required:
      out.add("a value is required for ");
      add_quoted(out, error.option, TextStyle::literal);
      out.add(" but none was supplied");
      break;
    case Kind::invalid_value:
      out.add("invalid value ");
      add_quoted(out, error.subject, TextStyle::invalid);
      out.add(" for ");
      add_quoted(out, error.option, TextStyle::literal);
      break;
    case Kind::unexpected_value:
      out.add("unexpected value ");
      add_quoted(out, error.subject, TextStyle::invalid);
      out.add(" for ");
      add_quoted(out, error.option, TextStyle::literal);
      out.add(" found; no more were expected");
      break;
    case Kind::repeated_option:
      out.add("the argument ");
      add_quoted(out, error.option, TextStyle::invalid);
      out.add(" cannot be used multiple times");
      break;
    case Kind::invalid_utf8:
      out.add("invalid UTF-8 was detected in one or more arguments");
      break;
    case Kind::message:
      out.add(error.subject);
      break;
  }

  // Possible values are listed only for a missing or an invalid value, on a line of their own.
  if (!error.possible_values.empty() && (error.kind == Kind::value_required || error.kind == Kind::invalid_value)) {
    out.add("\n  [possible values: ");
    for (std::size_t i = 0; i < error.possible_values.size(); ++i) {
      if (i > 0) out.add(", ");
      out.add(error.possible_values[i], TextStyle::valid);
    }
    out.add("]");
  }

  if (error.suggestion) {
    out.add("\n\n  ").add(kTipLabel, TextStyle::valid);
    // The tip speaks of a value for invalid_value and of an argument for every other kind.
    out.add(error.kind == Kind::invalid_value ? " a similar value exists: " : " a similar argument exists: ");
    add_quoted(out, *error.suggestion, TextStyle::valid);
  }

  // usage.options chooses the options shown in the usage line; an empty list gives [OPTIONS].
  if (error.usage.shown) out.add("\n\n").add(usage_line(command, program, error.usage.options));

  out.add("\n\n").add(kMoreInformation).add(kHelpFlag, TextStyle::literal).add("'.\n");
  return out;
}

StyledText command_for_error(std::string_view message) {
  // A fresh Command is built because none is passed in, and command.name is used as the program
  // name rather than the word the process was invoked with.
  const Command command = build_command(new_command(kCommandName));
  UsageError error;
  error.kind = Kind::message;
  error.subject = std::string(message);
  error.usage.shown = true;
  return usage_error_report(error, command, command.name);
}

}  // namespace kelvo
