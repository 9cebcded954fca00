// The box-drawn text table: one header row, then the body rows, every column
// padded by one blank on each side and aligned left. Widths are display columns
// over grapheme clusters, so wide characters take two.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kelvo::output {

// The rendered table as lines joined by "\n", without a final line break.
//
// Without `available_width` every column is as wide as its widest content line
// and nothing wraps. With it, a table that fits is left as it is; otherwise the
// columns whose content fits their share keep their width, the rest split what
// is left evenly and wrap at blanks, a word longer than its column being cut.
// Where the split leaves a column narrower than its longest word, the columns
// with more content give up the difference when they can.
std::string render_table(const std::vector<std::string>& titles, const std::vector<std::vector<std::string>>& rows,
                         std::optional<std::size_t> available_width);

}  // namespace kelvo::output
