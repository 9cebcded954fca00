// A strict, single-pass JSON reader over a byte text. It gives the manifest
// reader the building blocks (whitespace, strings, numbers, list and object
// punctuation, skipping of whole values) and keeps the first fault with the
// byte offset where reading stopped, so the message can name line and column.
//
// Position rule: a syntax fault found while looking at a byte counts that byte;
// a fault found at the end of the text points at the end. A fault about the
// shape of the data is raised "unplaced" and gets the reader's offset at the
// moment the enclosing value has finished taking its characters; a duplicate
// key, the one shape fault found before its value, points at the key's end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace catalog::json {

// The reader's own fault texts.
namespace fault {
inline constexpr std::string_view kEofValue = "EOF while parsing a value";
inline constexpr std::string_view kEofObject = "EOF while parsing an object";
inline constexpr std::string_view kEofList = "EOF while parsing a list";
inline constexpr std::string_view kEofString = "EOF while parsing a string";
inline constexpr std::string_view kExpectedColon = "expected `:`";
inline constexpr std::string_view kExpectedObjectCommaOrEnd = "expected `,` or `}`";
inline constexpr std::string_view kExpectedListCommaOrEnd = "expected `,` or `]`";
inline constexpr std::string_view kKeyMustBeString = "key must be a string";
inline constexpr std::string_view kTrailingComma = "trailing comma";
inline constexpr std::string_view kExpectedValue = "expected value";
inline constexpr std::string_view kExpectedIdent = "expected ident";
inline constexpr std::string_view kInvalidNumber = "invalid number";
inline constexpr std::string_view kNumberOutOfRange = "number out of range";
inline constexpr std::string_view kControlCharacter =
    "control character (\\u0000-\\u001F) found while parsing a string";
inline constexpr std::string_view kInvalidEscape = "invalid escape";
inline constexpr std::string_view kUnexpectedEndOfHexEscape = "unexpected end of hex escape";
inline constexpr std::string_view kLoneLeadingSurrogate = "lone leading surrogate in hex escape";
inline constexpr std::string_view kInvalidCodePoint = "invalid unicode code point";
inline constexpr std::string_view kTrailingCharacters = "trailing characters";
}  // namespace fault

inline constexpr int kEnd = -1;  // "no more bytes"

struct Fault {
  std::string text;
  std::optional<std::size_t> offset;  // nothing while unplaced
};

// Where a list is: before its first element or after one.
struct ListCursor {
  bool first = true;
};

// Where an object is: before its first member or after one.
struct ObjectCursor {
  bool first = true;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Takes whitespace (space, tab, line feed, carriage return) and returns the
  // next byte without taking it, or kEnd.
  int skip_whitespace();
  // Takes one byte.
  void take() { ++index_; }

  // Each fail_* records the fault (when none is recorded yet) and returns false,
  // so a reading step can end with `return reader.fail_...`.
  bool fail_at_peek(std::string_view text);  // counts the byte under the reader
  bool fail_here(std::string_view text);     // counts only what was taken
  bool fail_unplaced(std::string text);      // placed by place_fault()
  // Gives an unplaced fault the current offset.
  void place_fault();

  // The first fault as "<fault> at line L column C".
  std::string fault_message() const;

  // A string whose opening quote the caller has taken: decoded into `out`,
  // escapes checked strictly, the value required to be valid UTF-8.
  bool read_string(std::string& out);

  // Skips one whole JSON value of any depth, checking it as a read value is
  // checked, strings included; only a number's range does not matter, and a
  // comma before a closing bracket or brace is no value or key there.
  bool skip_value();

  // The colon between a key and its value.
  bool take_colon();

  // Inside a list whose opening bracket is taken: sets `more` when another
  // element follows (the reader then stands at it).
  bool next_element(ListCursor& cursor, bool& more);
  // Inside an object whose opening brace is taken: sets `more` and reads the
  // key when another member follows (the reader then stands before its colon).
  bool next_key(ObjectCursor& cursor, bool& more, std::string& key);

  // The closing bracket or brace of a list or object read element by element.
  bool end_list();
  bool end_object();
  // After a fault inside a list or object read element by element: takes its
  // closing bracket or brace when it is there, then places the fault.
  void close_list_after_fault();
  void close_object_after_fault();

  // Only whitespace may follow the top-level value.
  bool end_text();

  // The value under the reader is not of the type `expected` names: reads the
  // found value far enough to name it and fails with
  // "invalid type: <found>, expected <expected>".
  bool fail_wrong_type(std::string_view expected);

 private:
  struct Number {
    enum class Kind { kUnsigned, kSigned, kFloat } kind = Kind::kUnsigned;
    std::uint64_t unsigned_value = 0;
    std::int64_t signed_value = 0;
    double float_value = 0;
  };

  int peek() const { return index_ < text_.size() ? static_cast<unsigned char>(text_[index_]) : kEnd; }
  int peek_or_null() const { return index_ < text_.size() ? static_cast<unsigned char>(text_[index_]) : 0; }
  int next_byte() { return index_ < text_.size() ? static_cast<unsigned char>(text_[index_++]) : kEnd; }
  bool fail_at(std::size_t offset, std::string_view text);

  // null, true or false, from its first letter on; nothing, with the fault
  // set, when the letters that follow are not the rest of it.
  std::optional<std::string_view> take_literal();
  static bool starts_number(int c);

  // A string after its opening quote, checked by one set of rules whether it
  // is read or skipped; only a read one (kKeep) appends its value to `out`.
  template <bool kKeep>
  bool scan_string(std::string& out);
  template <bool kKeep>
  bool scan_escape(std::string& out);
  template <bool kKeep>
  bool scan_unicode_escape(std::string& out);
  bool read_hex4(std::uint16_t& value);
  bool skip_string();

  // A number from its minus or first digit. With `out` its value is kept and
  // its range checked; without, only its syntax is.
  bool scan_number(Number* out);

  static std::string number_text(const Number& number);

  std::string_view text_;
  std::size_t index_ = 0;
  std::optional<Fault> fault_;
};

// A text between double quotes with quote, backslash and control characters
// escaped: \" \\ \0 \t \r \n, others as \u{1b}.
std::string quoted_debug_text(std::string_view text);

// The 1-based line and the byte column of `offset`, the column counting the
// bytes of its line up to the offset.
struct LineColumn {
  std::size_t line;
  std::size_t column;
};
LineColumn line_column(std::string_view text, std::size_t offset);

}  // namespace catalog::json
