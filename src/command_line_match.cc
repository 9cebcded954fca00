/*
 * Matches the command-line words against a Command's option definitions in one left-to-right pass,
 * then copies the matches into Cli. Matcher keeps three pieces of state while it walks the words:
 * pending_, an option still waiting for the next word as its value; trailing_, set by "--"; and
 * given_, the options named so far, in the order they first appeared, which feeds the usage line
 * of some errors. Each step returns false once the outcome is decided by a fault, help or version,
 * and run stops there; otherwise a still-pending option is reported and the defaults are applied.
 * fill_cli then visits each option's Cli member pointer and reports the first flag or value set
 * that holds no value of its type.
 */
#include "src/command_line_match.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "src/suggest.h"
#include "unicode/text.h"

namespace kelvo {
namespace {

using Kind = UsageError::Kind;
using Result = MatchOutcome::Result;

// fill_cli appends the option's id to this text, giving for example "...not provided: format".
constexpr std::string_view kRequiredNotProvided = "the following required argument was not provided: ";

// A word that is read as an option, never as a value: "-" followed by anything.
bool looks_like_option(std::string_view word) { return word.size() > 1 && word[0] == '-'; }

// One UTF-8 character at the start of `text` (valid text).
std::string_view first_character(std::string_view text) { return text.substr(0, unicode::decode_utf8(text, 0).length); }

class Matcher {
 public:
  // Only a reference to command.options is kept, so the Command must outlive the Matcher. Sizing
  // the matches up front makes every option index valid for outcome_.matches.
  Matcher(const Command& command, WordEncoding encoding) : options_(command.options), encoding_(encoding) {
    outcome_.matches.options.resize(options_.size());
  }

  // The outcome is moved out on every return, so a Matcher serves a single run.
  MatchOutcome run(const std::vector<std::string>& args) {
    for (const std::string& word : args) {
      if (!step(word)) return std::move(outcome_);
    }
    // A value-taking option as the last word ("--table") has no value.
    if (pending_) {
      fail(value_required(*pending_));
      return std::move(outcome_);
    }
    apply_defaults();
    return std::move(outcome_);
  }

 private:
  // Handles one word; false once the outcome is decided.
  bool step(const std::string& word) {
    // After "--", every later word is reported as an unknown argument with the full usage, a
    // second "--" included; a trailing "--" on its own changes nothing.
    if (trailing_) return fail(unknown_argument(display(word), std::nullopt, full_usage()));
    // A pending option takes the next word unless that word looks like an option. "--" does look
    // like one, so with "--table --" the "--" only sets trailing_, and run then reports the
    // missing value.
    if (pending_ && !looks_like_option(word)) {
      std::size_t option = *pending_;
      pending_.reset();
      return deliver(option, word);
    }
    if (word == "--") {
      trailing_ = true;
      return true;
    }
    // With "--=x" the name is empty, no option matches it, and the subject becomes "--".
    if (word.size() > 2 && word.compare(0, 2, "--") == 0) return long_option(word);
    if (looks_like_option(word)) return short_options(word);
    return fail(unknown_argument(display(word), std::nullopt, full_usage()));
  }

  bool long_option(std::string_view word) {
    std::string_view name = word.substr(2);
    std::optional<std::string_view> attached;
    // The split is at the first '=', so "--table=a=b" gives the value "a=b".
    if (std::size_t eq = name.find('='); eq != std::string_view::npos) {
      attached = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    std::optional<std::size_t> found = find_long(name);
    // The unknown name is checked before a pending option, so "--table --tabel" reports "--tabel"
    // and not the missing value.
    if (!found) return unknown_long(display(name));
    // A known option while another still waits for its value: that one has none.
    if (pending_) return fail(value_required(*pending_));
    const OptionDef& option = options_[*found];
    // Any attached value on a flag is rejected, the empty one in "--show=" included. The usage
    // line names the options given so far, then this one.
    if (!takes_value(option.kind)) {
      if (attached) {
        UsageError error = with_subject(Kind::unexpected_value, display(*attached), *found);
        error.usage = named_usage(*found);
        return fail(std::move(error));
      }
      return take_effect(*found, true);
    }
    // An attached value is delivered even when empty: "--table=" gives "", and "--format=" fails
    // to parse and becomes value_required.
    if (attached) return deliver(*found, *attached);
    pending_ = *found;
    return true;
  }

  bool short_options(std::string_view word) {
    // Display text is used, so an invalid byte shows as its replacement ("-\xFF" reports "-"
    // followed by kFffd). A multi-byte character never matches, because short names are single
    // chars.
    std::string text = display(word.substr(1));
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::string_view character = first_character(std::string_view(text).substr(pos));
      std::optional<std::size_t> found = character.size() == 1 ? find_short(character[0]) : std::nullopt;
      if (!found) {
        std::string subject(1, '-');
        subject.append(character);
        // Only the first unknown character is named: "-erp" reports "-e".
        return fail(unknown_argument(std::move(subject), std::nullopt, full_usage()));
      }
      // "--table -h" reports the table's missing value instead of showing help.
      if (pending_) return fail(value_required(*pending_));
      // Only the parser's own options have short forms, and each of them ends the matching.
      if (!take_effect(*found, false)) return false;
      pos += character.size();
    }
    return true;
  }

  // Suggests among all long names and keeps the usage line naming the options given so far, adding
  // the suggested option once. For example, "--stats --formt" gives [--stats, --format], while
  // "--table=x --tabel" gives only [--table].
  bool unknown_long(const std::string& name) {
    std::vector<std::string_view> candidates;
    for (const OptionDef& option : options_) candidates.push_back(option.long_name);
    std::optional<std::string> suggestion = suggest(name, candidates);
    UsageLine usage;
    usage.shown = true;
    usage.options = given_;
    if (suggestion) {
      // The suggestion is a bare long name taken from the candidates, so find_long finds it; the
      // "--" is added only after this lookup.
      std::size_t suggested = *find_long(*suggestion);
      if (std::find(usage.options.begin(), usage.options.end(), suggested) == usage.options.end())
        usage.options.push_back(suggested);
      *suggestion = "--" + *suggestion;
    }
    return fail(unknown_argument("--" + name, std::move(suggestion), std::move(usage)));
  }

  // A flag, help or version met without a value; help is long when named in full.
  bool take_effect(std::size_t index, bool long_form) {
    const OptionDef& option = options_[index];
    switch (option.kind) {
      case OptionKind::help:
        outcome_.result = long_form ? Result::long_help : Result::short_help;
        return false;
      case OptionKind::version:
        outcome_.result = Result::version;
        return false;
      default:
        break;
    }
    OptionMatch& match = outcome_.matches.options[index];
    // A second use of a flag is a repeat error, and the error carries the full usage line.
    if (match.given) return fail(repeated(index));
    note_given(index);
    match.flag = true;
    return true;
  }

  // A value for an option that takes one.
  bool deliver(std::size_t index, std::string_view value) {
    const OptionDef& option = options_[index];
    OptionMatch& match = outcome_.matches.options[index];
    // Only list options may come again, and the repeat is checked before the value is read:
    // "--lang sql --lang bogus" is a repeat error, not an invalid value.
    if (match.given && option.kind != OptionKind::list) return fail(repeated(index));
    note_given(index);
    switch (option.kind) {
      case OptionKind::text:
        // The stored value is the raw word, not its display text.
        if (!word_is_valid_text(value)) return fail(invalid_utf8());
        match.values.emplace_back(value);
        return true;
      // Splits at every comma and keeps empty pieces: "a,,b" gives "a", "", "b"; "a," gives "a",
      // ""; an empty value gives one empty piece. An invalid piece fails the whole option.
      case OptionKind::list: {
        std::size_t start = 0;
        for (;;) {
          std::size_t comma = value.find(',', start);
          std::string_view piece = value.substr(start, comma == std::string_view::npos ? comma : comma - start);
          if (!word_is_valid_text(piece)) return fail(invalid_utf8());
          match.values.emplace_back(piece);
          if (comma == std::string_view::npos) return true;
          start = comma + 1;
        }
      }
      // Value sets store their parsed value in match.parsed, and an invalid word becomes an
      // invalid_value error.
      case OptionKind::lang_value:
      case OptionKind::format_value: {
        std::optional<InvalidValue> error = parse_value(index, value, match.parsed);
        if (error) return fail(invalid_value(index, std::move(*error)));
        return true;
      }
      // Kinds not listed here are marked as given and keep no value.
      default:
        return true;
    }
  }

  // The display form (such as "--lang <LANG>") is handed to the parser for its error text. On
  // success the Lang or Format is written into `into` and nullopt is returned.
  std::optional<InvalidValue> parse_value(std::size_t index, std::string_view word, ParsedValue& into) {
    const OptionDef& option = options_[index];
    std::string form = display_form(option);
    if (option.kind == OptionKind::lang_value) {
      auto parsed = parse_lang_value(form, word, encoding_);
      if (auto* error = std::get_if<InvalidValue>(&parsed)) return std::move(*error);
      into = std::get<Lang>(parsed);
    } else {
      auto parsed = parse_format_value(form, word, encoding_);
      if (auto* error = std::get_if<InvalidValue>(&parsed)) return std::move(*error);
      into = std::get<Format>(parsed);
    }
    return std::nullopt;
  }

  // Runs only after the words are matched without a fault. An unset flag becomes false, so
  // fill_cli finds a value in it. A value set that was not given parses its default word. Text and
  // list options get nothing.
  void apply_defaults() {
    for (std::size_t i = 0; i < options_.size(); ++i) {
      const OptionDef& option = options_[i];
      OptionMatch& match = outcome_.matches.options[i];
      if (option.kind == OptionKind::flag && !match.flag) match.flag = false;
      if ((option.kind == OptionKind::lang_value || option.kind == OptionKind::format_value) && !match.given &&
          option.default_word) {
        // A default that does not parse leaves the value empty; filling reports it.
        (void)parse_value(i, *option.default_word, match.parsed);
      }
    }
  }

  // A linear search in which the first option with that long name wins. Names are compared
  // exactly, so "--Show" is unknown.
  std::optional<std::size_t> find_long(std::string_view name) const {
    for (std::size_t i = 0; i < options_.size(); ++i)
      if (options_[i].long_name == name) return i;
    return std::nullopt;
  }

  // Options without a short form hold '\0', which is skipped here, so a '\0' byte never matches
  // one of them.
  std::optional<std::size_t> find_short(char c) const {
    for (std::size_t i = 0; i < options_.size(); ++i)
      if (options_[i].short_name != '\0' && options_[i].short_name == c) return i;
    return std::nullopt;
  }

  // Each option enters given_ once, at its first appearance, even when a list option is given
  // again.
  void note_given(std::size_t index) {
    outcome_.matches.options[index].given = true;
    if (std::find(given_.begin(), given_.end(), index) == given_.end()) given_.push_back(index);
  }

  // Converts a raw word for messages according to encoding_; the tests show invalid bytes replaced
  // by kFffd.
  std::string display(std::string_view word) const { return word_display_text(word, encoding_); }

  // An empty option list stands for the full form "[OPTIONS]".
  UsageLine full_usage() const { return UsageLine{true, {}}; }

  // The options given so far, then `last`.
  UsageLine named_usage(std::size_t last) const {
    UsageLine usage{true, given_};
    if (std::find(usage.options.begin(), usage.options.end(), last) == usage.options.end())
      usage.options.push_back(last);
    return usage;
  }

  UsageError with_subject(Kind kind, std::string subject, std::size_t index) const {
    UsageError error;
    error.kind = kind;
    error.subject = std::move(subject);
    error.option = display_form(options_[index]);
    return error;
  }

  UsageError unknown_argument(std::string word, std::optional<std::string> suggestion, UsageLine usage) const {
    UsageError error;
    error.kind = Kind::unknown_argument;
    error.subject = std::move(word);
    error.suggestion = std::move(suggestion);
    error.usage = std::move(usage);
    return error;
  }

  // The subject stays empty. For value sets, the report lists the words that would have been
  // accepted.
  UsageError value_required(std::size_t index) const {
    UsageError error = with_subject(Kind::value_required, "", index);
    error.possible_values = possible_words(options_[index].kind);
    return error;
  }

  UsageError invalid_value(std::size_t index, InvalidValue value) const {
    // An empty rejected word is reported as a missing value, not as an invalid one.
    if (value.word.empty()) return value_required(index);
    UsageError error = with_subject(Kind::invalid_value, std::move(value.word), index);
    error.possible_values = std::move(value.possible);
    error.suggestion = std::move(value.suggestion);
    return error;
  }

  // A repeat carries the full usage line, not the list of given options.
  UsageError repeated(std::size_t index) const {
    UsageError error = with_subject(Kind::repeated_option, "", index);
    error.usage = full_usage();
    return error;
  }

  UsageError invalid_utf8() const {
    UsageError error;
    error.kind = Kind::invalid_utf8;
    error.usage = full_usage();
    return error;
  }

  // Copies the value-set words into strings; any other kind gets an empty list.
  static std::vector<std::string> possible_words(OptionKind kind) {
    const std::vector<std::string_view>* words = kind == OptionKind::lang_value     ? &lang_values()
                                                 : kind == OptionKind::format_value ? &format_values()
                                                                                    : nullptr;
    if (words == nullptr) return {};
    return std::vector<std::string>(words->begin(), words->end());
  }

  // Always returns false, so callers can write "return fail(...)" and the matching stops at the
  // first fault.
  bool fail(UsageError error) {
    outcome_.result = Result::usage_error;
    outcome_.error = std::move(error);
    return false;
  }

  const std::vector<OptionDef>& options_;
  const WordEncoding encoding_;
  MatchOutcome outcome_;
  std::vector<std::size_t> given_;  // options that took effect, in order of first appearance
  // The index of the value-taking option that is waiting for the next word.
  std::optional<std::size_t> pending_;
  bool trailing_ = false;
};

}  // namespace

// A fresh Matcher is made for each call, so no state carries over from one call to the next.
MatchOutcome match_arguments(const Command& command, const std::vector<std::string>& args, WordEncoding encoding) {
  return Matcher(command, encoding).run(args);
}

// Each option's field is a variant holding a Cli member pointer or monostate. A string vector
// takes all the values, an optional string takes the first one, a bool needs a set flag, and any
// other type takes match.parsed if it holds that type. The first option that fails ends the fill,
// reported by its id.
std::variant<Cli, std::string> fill_cli(const Command& command, Matches matches) {
  Cli cli;
  for (std::size_t i = 0; i < command.options.size(); ++i) {
    OptionMatch absent;
    // When the matches are shorter than the options, the missing entries count as absent: lists
    // get empty values, and flags and value sets fail.
    OptionMatch& match = i < matches.options.size() ? matches.options[i] : absent;
    // False when a flag or a value set holds no value of its type.
    bool filled = std::visit(
        [&]<typename Field>(Field field) {
          if constexpr (std::is_same_v<Field, std::vector<std::string> Cli::*>) {
            cli.*field = std::move(match.values);
          } else if constexpr (std::is_same_v<Field, std::optional<std::string> Cli::*>) {
            // Only the first value is used; a text option cannot be given twice, so a match from
            // the matcher holds at most one.
            if (!match.values.empty()) cli.*field = std::move(match.values.front());
          } else if constexpr (std::is_same_v<Field, bool Cli::*>) {
            if (!match.flag) return false;
            cli.*field = *match.flag;
          } else if constexpr (!std::is_same_v<Field, std::monostate>) {
            using Value = std::remove_reference_t<decltype(cli.*field)>;
            // A parsed value of the wrong type counts as missing; for example, a Lang held for the
            // format option fails here.
            if (!std::holds_alternative<Value>(match.parsed)) return false;
            cli.*field = std::get<Value>(match.parsed);
          }
          return true;
        },
        command.options[i].field);
    if (!filled) return std::string(kRequiredNotProvided) + command.options[i].id;
  }
  return cli;
}

}  // namespace kelvo
