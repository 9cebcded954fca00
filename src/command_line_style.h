// Styled text of the argument parser's help and usage errors, and the
// decision whether a stream gets colour.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

enum class TextStyle : unsigned char {
  plain,
  error,        // red, bold: "error:"
  heading,      // bold, underlined: "Usage:", "Options:"
  literal,      // bold: program and option names
  placeholder,  // value names, "[OPTIONS]"
  invalid,      // yellow: what the user got wrong
  valid,        // green: possible words, "tip:", suggestions
  context,      // the default and possible-values notes of the help
};

struct StyledPiece {
  TextStyle style;
  std::string text;
};

class StyledText {
 public:
  StyledText& add(std::string_view text, TextStyle style = TextStyle::plain);
  StyledText& add(const StyledText& other);

  // Removes blanks and line breaks at the very end.
  void trim_end();

  const std::vector<StyledPiece>& pieces() const { return pieces_; }

  // The text alone, or with each styled piece between its ANSI select graphic
  // rendition sequences and a reset.
  std::string render(bool colour) const;

 private:
  std::vector<StyledPiece> pieces_;
};

// The ANSI sequences that switch a style on; empty for styles that show as plain.
std::string_view ansi_sequence(TextStyle style);
inline constexpr std::string_view kAnsiReset = "\x1b[0m";

// What decides colour for one stream. A variable is nothing when unset.
struct ColourEnvironment {
  std::optional<std::string> no_color;
  std::optional<std::string> clicolor_force;
  std::optional<std::string> clicolor;
  std::optional<std::string> term;
  std::optional<std::string> ci;
  bool stream_is_terminal = false;
};

bool colour_enabled(const ColourEnvironment& environment);

}  // namespace kelvo
