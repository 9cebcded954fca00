// The table wildcard: any pattern compiles or is refused, and matching any text
// ends quickly (the input holds the pattern, a zero byte, then the texts, one
// per line). Properties that must hold whatever the bytes are:
//   - a text written as a wildcard of literals (with `*`, `?` and `[` as
//     one-character sets) compiles and matches that text;
//   - "*" and "**" compile and match every text;
//   - a wildcard W that compiles and neither begins nor ends with `*` still
//     compiles as "*" W "*", and that matches every text W matches.
#include "src/wildcard.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/targets/check.h"

namespace {

std::string as_literal_wildcard(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '*' || c == '?' || c == '[') {
      out += '[';
      out += c;
      out += ']';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t zero = input.find('\0');
  std::string_view pattern = input.substr(0, zero);
  std::vector<std::string_view> texts;
  if (zero != std::string_view::npos) {
    std::string_view rest = input.substr(zero + 1);
    for (;;) {
      std::size_t nl = rest.find('\n');
      texts.push_back(rest.substr(0, nl));
      if (nl == std::string_view::npos) break;
      rest.remove_prefix(nl + 1);
    }
  }
  // The pattern itself is a text worth matching too.
  texts.push_back(pattern);

  std::optional<kelvo::Wildcard> compiled = kelvo::Wildcard::compile(pattern);
  std::optional<kelvo::Wildcard> wrapped;
  if (compiled && !pattern.empty() && pattern.front() != '*' && pattern.back() != '*') {
    wrapped = kelvo::Wildcard::compile("*" + std::string(pattern) + "*");
    FUZZ_CHECK(wrapped.has_value());
  }
  static const std::optional<kelvo::Wildcard> any_run = kelvo::Wildcard::compile("*");
  static const std::optional<kelvo::Wildcard> recursive = kelvo::Wildcard::compile("**");
  FUZZ_CHECK(any_run && recursive);

  for (std::string_view text : texts) {
    if (compiled && compiled->matches(text) && wrapped) FUZZ_CHECK(wrapped->matches(text));
    FUZZ_CHECK(any_run->matches(text));
    FUZZ_CHECK(recursive->matches(text));
    std::optional<kelvo::Wildcard> literal = kelvo::Wildcard::compile(as_literal_wildcard(text));
    FUZZ_CHECK(literal.has_value());
    FUZZ_CHECK(literal->matches(text));
  }
  return 0;
}
