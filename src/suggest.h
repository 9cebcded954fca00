// "Did you mean" for mistyped option names and values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// Jaro similarity of two UTF-8 texts over their characters, case-sensitive:
// 1 for two empty texts, 0 when only one is empty or nothing matches.
double jaro_similarity(std::string_view a, std::string_view b);

// The candidate most similar to `given`, when one is similar enough (above
// 0.7); among equally similar candidates the later one wins.
std::optional<std::string> suggest(std::string_view given, const std::vector<std::string_view>& candidates);

}  // namespace kelvo
