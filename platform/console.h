#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Stream { standard_output, standard_error };

// True when standard output is a terminal (decided once per process).
bool stdout_is_terminal();

// True when standard error is a terminal.
bool stderr_is_terminal();

// Width in columns of the terminal's visible window behind standard output,
// or nothing when it is not a terminal or the size cannot be read.
std::optional<std::size_t> stdout_terminal_width();

// A piece of text and the ANSI select graphic rendition sequences that switch
// its style on; empty for a plain piece.
struct ColouredPiece {
  std::string_view text;
  std::string_view ansi_start;
};

inline constexpr std::string_view kAnsiReset = "\x1b[0m";

// The pieces as bytes: with colour, each styled piece between its sequences
// and a reset; without, the text alone.
std::string render_coloured(const std::vector<ColouredPiece>& pieces, bool colour);

// What a console behind the stream is made to do before coloured pieces.
enum class ConsoleSetup {
  none,     // the sequences are written as they are; the console reads them or not
  colours,  // escape sequences switched on first, text attributes where they cannot be
};

// Writes the pieces to `stream` (standard output through its buffer, as
// write_stdout). Outside a Windows console this is the rendered bytes, whatever
// the setup.
void write_coloured(Stream stream, const std::vector<ColouredPiece>& pieces, bool colour, ConsoleSetup setup);

// The colour number 0-7 (red, green and blue in bits 0, 1 and 2) of the last
// foreground colour (30-37) that `sequences` select, if any.
std::optional<unsigned> ansi_foreground_colour(std::string_view sequences);

}  // namespace platform
