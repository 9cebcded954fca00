#include "src/wildcard.h"

#include <cstdint>

#include "unicode/text.h"

namespace kelvo {
namespace {

// Stand-in code points for bytes that are not valid UTF-8: above the Unicode
// range, so such a byte only ever matches the same byte.
constexpr char32_t kInvalidByteBase = 0x110000;

std::vector<char32_t> decode(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unicode::DecodedChar d = unicode::decode_utf8(text, i);
    if (d.valid) {
      out.push_back(d.code_point);
      i += d.length;
    } else {
      out.push_back(kInvalidByteBase + static_cast<unsigned char>(text[i]));
      ++i;
    }
  }
  return out;
}

bool is_separator(char32_t c) { return c == U'/' || c == U'\\'; }

}  // namespace

std::optional<Wildcard> Wildcard::compile(std::string_view text) {
  std::vector<char32_t> cps = decode(text);
  std::size_t n = cps.size();
  Wildcard wildcard;
  std::vector<Element>& elements = wildcard.elements_;
  std::size_t i = 0;
  while (i < n) {
    char32_t c = cps[i];
    if (c == U'?') {
      elements.push_back(Element(Kind::any_char));
      ++i;
    } else if (c == U'*') {
      std::size_t run = 0;
      while (i + run < n && cps[i + run] == U'*') ++run;
      if (run >= 3) return std::nullopt;
      if (run == 1) {
        elements.push_back(Element(Kind::any_run));
        ++i;
        continue;
      }
      // Two stars form a whole component: nothing but a separator (or the
      // text's edge) on either side. The separator after them is theirs.
      std::size_t after = i + 2;
      bool starts_component = i == 0 || is_separator(cps[i - 1]);
      bool ends_component = after == n || is_separator(cps[after]);
      if (!starts_component || !ends_component) return std::nullopt;
      i = after == n ? n : after + 1;
      // Runs in a row match what one does; the last decides whether the
      // whole ends with a separator ("**/**" does not, "**/**/" does).
      if (elements.empty() || elements.back().kind != Kind::recursive_run)
        elements.push_back(Element(Kind::recursive_run));
      elements.back().took_separator = after < n;
    } else if (c == U'[') {
      bool negated = i + 1 < n && cps[i + 1] == U'!';
      std::size_t body = i + (negated ? 2 : 1);
      if (body >= n) return std::nullopt;
      // The body holds at least one character, so a `]` right after the
      // opening belongs to it.
      std::size_t close = body + 1;
      while (close < n && cps[close] != U']') ++close;
      if (close >= n) return std::nullopt;
      Element set{negated ? Kind::negated_set : Kind::set};
      for (std::size_t k = body; k < close;) {
        if (k + 2 < close && cps[k + 1] == U'-') {
          set.ranges.emplace_back(cps[k], cps[k + 2]);
          k += 3;
        } else if (is_separator(cps[k])) {
          set.ranges.emplace_back(U'/', U'/');
          set.ranges.emplace_back(U'\\', U'\\');
          ++k;
        } else {
          set.ranges.emplace_back(cps[k], cps[k]);
          ++k;
        }
      }
      elements.push_back(std::move(set));
      i = close + 1;
    } else {
      Element literal{Kind::literal};
      literal.literal = c;
      elements.push_back(std::move(literal));
      ++i;
    }
  }
  return wildcard;
}

bool Wildcard::set_admits(const Element& element, char32_t c) {
  for (const auto& [first, last] : element.ranges)
    if (first <= c && c <= last) return true;
  return false;
}

bool Wildcard::element_matches_char(const Element& element, char32_t c) {
  switch (element.kind) {
    case Kind::literal:
      return element.literal == c || (is_separator(element.literal) && is_separator(c));
    case Kind::any_char:
      return true;
    case Kind::set:
      return set_admits(element, c);
    case Kind::negated_set:
      return !set_admits(element, c);
    case Kind::any_run:
    case Kind::recursive_run:
      break;
  }
  return false;
}

bool Wildcard::matches(std::string_view text) const {
  std::vector<char32_t> cps = decode(text);
  std::size_t n = cps.size();
  std::size_t count = elements_.size();
  // rest[t]: elements e.. match cps[t..]; filled from the last element back,
  // which keeps the cost at elements times characters, however many stars.
  std::vector<bool> rest(n + 1, false);
  rest[n] = true;  // no elements left: only the end of the text
  for (std::size_t e = count; e-- > 0;) {
    const Element& element = elements_[e];
    std::vector<bool> here(n + 1, false);
    switch (element.kind) {
      case Kind::any_run:
        for (std::size_t t = n + 1; t-- > 0;) here[t] = rest[t] || (t < n && here[t + 1]);
        break;
      case Kind::recursive_run:
        if (!element.took_separator) {
          // Bare stars end the wildcard: whatever is left.
          here.assign(n + 1, true);
        } else {
          // Nothing, or a run that ends with a separator, also at the end.
          bool after_separator = false;
          for (std::size_t t = n + 1; t-- > 0;) {
            if (t < n) after_separator = after_separator || (is_separator(cps[t]) && rest[t + 1]);
            here[t] = rest[t] || after_separator;
          }
        }
        break;
      default:
        for (std::size_t t = 0; t < n; ++t) here[t] = rest[t + 1] && element_matches_char(element, cps[t]);
        break;
    }
    rest = std::move(here);
  }
  return rest[0];
}

}  // namespace kelvo
