// "Did you mean" for mistyped option names and values.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// A similarity as an exact fraction. Rounded doubles would put values such as
// (3/5 + 3/6 + 1) / 3 on either side of 0.7 and part ties that are equal.
struct Similarity {
  std::uint64_t numerator = 0;
  std::uint64_t denominator = 1;  // never 0

  friend std::strong_ordering operator<=>(Similarity a, Similarity b);
  friend bool operator==(Similarity a, Similarity b) { return (a <=> b) == 0; }
};

// Jaro similarity of two UTF-8 texts over their characters, case-sensitive:
// 1 for two empty texts, 0 when only one is empty or nothing matches. Exact
// for texts of up to 2^20 characters each.
Similarity jaro_similarity(std::string_view a, std::string_view b);

// The candidate most similar to `given`, when one is similar enough (above
// 0.7); among equally similar candidates the later one wins.
std::optional<std::string> suggest(std::string_view given, const std::vector<std::string_view>& candidates);

}  // namespace kelvo
