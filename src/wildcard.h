// The table wildcard of the listing: `?`, `*`, `**` as a whole path component,
// `[...]` and `[!...]` sets with ranges. `/` and `\` are both separators and
// match each other; there is no escape character (a literal `*`, `?` or `[` is
// written as a one-character set). Matching is case-sensitive, by code point,
// over the whole text.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvo {

class Wildcard {
 public:
  // Nothing when the text breaks a rule: a run of three or more stars, `**`
  // that is not a whole component, or a `[` that opens no complete set.
  static std::optional<Wildcard> compile(std::string_view text);

  bool matches(std::string_view text) const;

 private:
  enum class Kind { literal, any_char, any_run, recursive_run, set, negated_set };
  struct Element {
    explicit Element(Kind k) : kind(k) {}
    Kind kind;
    char32_t literal = 0;
    // A recursive run that took the separator after it ends with one.
    bool took_separator = false;
    // Inclusive code point ranges of a set; a single character is a range of one.
    std::vector<std::pair<char32_t, char32_t>> ranges;
  };

  static bool set_admits(const Element& element, char32_t c);
  static bool element_matches_char(const Element& element, char32_t c);

  std::vector<Element> elements_;
};

}  // namespace kelvo
