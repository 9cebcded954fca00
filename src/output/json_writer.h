// Pretty JSON as kelvo-tools prints it: two blanks per level, every element and
// member on a line of its own, ": " after a key, "[]" and "{}" for empty
// containers, no line break after the document. Members come out in the order
// the caller writes them, which is how records keep their declared key order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo::output {

class JsonWriter {
 public:
  void begin_object();
  void end_object();
  void begin_array();
  void end_array();

  // The member's key; the next value written is its value.
  void key(std::string_view name);

  void string(std::string_view text);
  void number(std::uint64_t count);

  // Shorthands for the common member shapes.
  void member(std::string_view name, std::string_view text);
  void member(std::string_view name, std::uint64_t count);
  void member(std::string_view name, const std::vector<std::string>& texts);

  // The document written so far; the writer is empty afterwards.
  std::string take();

 private:
  // Starts a value: a line break and indentation when it is an element or
  // member of a container, nothing after a key or at the top level.
  void begin_value();
  void close(char bracket);

  struct Level {
    bool empty = true;
  };
  std::string out_;
  std::vector<Level> levels_;
  bool after_key_ = false;
};

// The text as a JSON string, quotes included. Only the quotation mark, the
// backslash and U+0000..U+001F are escaped; everything else stays as it is.
std::string json_quote(std::string_view text);

}  // namespace kelvo::output
