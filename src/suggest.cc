#include "src/suggest.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "unicode/text.h"

namespace kelvo {
namespace {

// Above 0.7 strictly.
constexpr Similarity kThreshold{7, 10};

}  // namespace

std::strong_ordering operator<=>(Similarity a, Similarity b) {
  // Continued fractions: the whole parts decide, else the reciprocals of the
  // remainders do, in reverse. No products, so nothing can overflow.
  std::uint64_t p = a.numerator, q = a.denominator, r = b.numerator, s = b.denominator;
  bool reversed = false;
  for (;;) {
    std::uint64_t whole_a = p / q, whole_b = r / s;
    if (whole_a != whole_b) return reversed ? whole_b <=> whole_a : whole_a <=> whole_b;
    p %= q;
    r %= s;
    if (p == 0 || r == 0) return reversed ? r <=> p : p <=> r;
    std::swap(p, q);
    std::swap(r, s);
    reversed = !reversed;
  }
}

Similarity jaro_similarity(std::string_view a_text, std::string_view b_text) {
  const std::u32string a = unicode::code_points(a_text);
  const std::u32string b = unicode::code_points(b_text);
  if (a.empty() && b.empty()) return {1, 1};
  if (a.empty() || b.empty()) return {0, 1};

  std::size_t range = std::max(a.size(), b.size()) / 2;
  range = range > 0 ? range - 1 : 0;
  std::vector<bool> a_matched(a.size(), false), b_matched(b.size(), false);
  std::size_t matches = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::size_t low = i > range ? i - range : 0;
    std::size_t high = std::min(b.size(), i + range + 1);
    for (std::size_t j = low; j < high; ++j) {
      if (!b_matched[j] && a[i] == b[j]) {
        a_matched[i] = b_matched[j] = true;
        ++matches;
        break;
      }
    }
  }
  if (matches == 0) return {0, 1};

  std::size_t out_of_place = 0;
  std::size_t j = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!a_matched[i]) continue;
    while (!b_matched[j]) ++j;
    if (a[i] != b[j]) ++out_of_place;
    ++j;
  }
  // (m/la + m/lb + (m - t)/m) / 3 over the common denominator 3·la·lb·m.
  const std::uint64_t m = matches, t = out_of_place / 2, la = a.size(), lb = b.size();
  return {m * m * lb + m * m * la + (m - t) * la * lb, 3 * la * lb * m};
}

std::optional<std::string> suggest(std::string_view given, const std::vector<std::string_view>& candidates) {
  std::optional<std::string> best;
  Similarity best_score;
  for (std::string_view candidate : candidates) {
    Similarity score = jaro_similarity(given, candidate);
    if (score <= kThreshold) continue;
    // ">=": a later candidate as similar as the best so far takes its place.
    if (!best || score >= best_score) {
      best = std::string(candidate);
      best_score = score;
    }
  }
  return best;
}

}  // namespace kelvo
