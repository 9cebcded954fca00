/*
 * Shared colour helpers: turning pieces into bytes, and reading back the foreground colour a run
 * of escape sequences selects, which the Windows attribute fallback needs.
 */
#include "platform/console.h"

namespace platform {

std::string render_coloured(const std::vector<ColouredPiece>& pieces, bool colour) {
  std::string out;
  for (const ColouredPiece& piece : pieces) {
    std::string_view on = colour ? piece.ansi_start : std::string_view();
    out.append(on);
    out.append(piece.text);
    // Only a piece that wrote a start sequence gets a reset, so plain pieces and colour off add
    // nothing.
    if (!on.empty()) out.append(kAnsiReset);
  }
  return out;
}

std::optional<unsigned> ansi_foreground_colour(std::string_view sequences) {
  std::optional<unsigned> colour;
  constexpr std::string_view kIntroducer = "\x1b[";
  // A later 30-37 overrides an earlier one: "\x1b[31m\x1b[1;32m" yields 1, then 2.
  for (std::size_t at = sequences.find(kIntroducer); at != std::string_view::npos;
       at = sequences.find(kIntroducer, at)) {
    at += kIntroducer.size();
    std::size_t end = sequences.find('m', at);
    // An introducer with no closing 'm' ends the scan and keeps any colour already found.
    if (end == std::string_view::npos) break;
    // The parameters, separated by ';'.
    std::string_view parameters = sequences.substr(at, end - at);
    while (true) {
      std::size_t semicolon = parameters.find(';');
      std::string_view number = parameters.substr(0, semicolon);
      if (number.size() == 2 && number[0] == '3' && number[1] >= '0' && number[1] <= '7')
        colour = static_cast<unsigned>(number[1] - '0');
      if (semicolon == std::string_view::npos) break;
      parameters.remove_prefix(semicolon + 1);
    }
    at = end + 1;
  }
  return colour;
}

}  // namespace platform
