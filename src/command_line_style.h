// Styled text of the argument parser's help and usage errors. Whether a stream
// gets colour is decided in src/output/colour_rules.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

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

  // The pieces with the ANSI sequences of their styles, for the console layer.
  std::vector<platform::ColouredPiece> coloured_pieces() const;

  // The text alone, or with each styled piece between its ANSI select graphic
  // rendition sequences and a reset.
  std::string render(bool colour) const;

 private:
  std::vector<StyledPiece> pieces_;
};

// The ANSI sequences that switch a style on; empty for styles that show as plain.
std::string_view ansi_sequence(TextStyle style);

}  // namespace kelvo
