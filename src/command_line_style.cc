/*
 * Builds styled text as a list of pieces, each a style and its text, and renders it with or
 * without ANSI sequences through the console layer. Adjacent plain pieces are merged as they are
 * added, while styled pieces stay separate.
 */
#include "src/command_line_style.h"

namespace kelvo {

StyledText& StyledText::add(std::string_view text, TextStyle style) {
  if (text.empty()) return *this;
  // Only plain text merges: add("a") then add("b") gives one piece "ab", while two literal adds
  // give two pieces.
  if (!pieces_.empty() && pieces_.back().style == style && style == TextStyle::plain) {
    pieces_.back().text.append(text);
  } else {
    pieces_.push_back({style, std::string(text)});
  }
  return *this;
}

StyledText& StyledText::add(const StyledText& other) {
  for (const StyledPiece& piece : other.pieces_) add(piece.text, piece.style);
  return *this;
}

void StyledText::trim_end() {
  // A piece that is all blanks is dropped and the one before it is trimmed in turn: the pieces "x
  // " and "\n" become the single piece "x".
  while (!pieces_.empty()) {
    std::string& text = pieces_.back().text;
    std::size_t end = text.find_last_not_of(" \t\r\n");
    if (end != std::string::npos) {
      text.resize(end + 1);
      return;
    }
    pieces_.pop_back();
  }
}

std::string_view ansi_sequence(TextStyle style) {
  switch (style) {
    case TextStyle::error:
      return "\x1b[1m\x1b[31m";
    case TextStyle::heading:
      return "\x1b[1m\x1b[4m";
    case TextStyle::literal:
      return "\x1b[1m";
    case TextStyle::invalid:
      return "\x1b[33m";
    case TextStyle::valid:
      return "\x1b[32m";
    case TextStyle::plain:
    case TextStyle::placeholder:
    case TextStyle::context:
      break;
  }
  return "";
}

std::vector<platform::ColouredPiece> StyledText::coloured_pieces() const {
  std::vector<platform::ColouredPiece> pieces;
  pieces.reserve(pieces_.size());
  for (const StyledPiece& piece : pieces_) pieces.push_back({piece.text, ansi_sequence(piece.style)});
  return pieces;
}

std::string StyledText::render(bool colour) const { return platform::render_coloured(coloured_pieces(), colour); }

}  // namespace kelvo
