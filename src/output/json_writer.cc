/*
 * Builds indented JSON in one string. Every value call first runs begin_value, which writes the
 * comma, line break and indentation its place needs. It uses a stack of levels that records
 * whether each open container already has an element, and a flag marking that a key was just
 * written. Closing a container pops its level and puts the bracket on its own line only when the
 * container held something, so empty ones come out as [] or {}. take hands over the text and
 * resets all of this state.
 */
#include "src/output/json_writer.h"

#include "unicode/text.h"

namespace kelvo::output {
namespace {

void append_indent(std::string& out, std::size_t depth) { out.append(2 * depth, ' '); }

}  // namespace

std::string json_quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('"');
  for (char c : text) {
    // Unsigned, so bytes of 0x80 and above fail the 0x20 test and pass through untouched, which
    // keeps multi-byte UTF-8 sequences whole.
    auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out.append("\\\"");
        break;
      case '\\':
        out.append("\\\\");
        break;
      case '\b':
        out.append("\\b");
        break;
      case '\t':
        out.append("\\t");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\f':
        out.append("\\f");
        break;
      case '\r':
        out.append("\\r");
        break;
      default:
        if (byte < 0x20) {
          out.append("\\u00");
          out.push_back(unicode::kHexDigits[byte >> 4]);
          out.push_back(unicode::kHexDigits[byte & 0x0f]);
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
  return out;
}

void JsonWriter::begin_value() {
  // A value after a key stays on the key's line after ": "; the key itself already counted as the
  // level's first member.
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& level = levels_.back();
  if (!level.empty) out_.push_back(',');
  level.empty = false;
  out_.push_back('\n');
  // Indentation is two blanks per open level: a member of an object inside an array sits at depth
  // 2, so four blanks.
  append_indent(out_, levels_.size());
}

void JsonWriter::begin_object() {
  begin_value();
  out_.push_back('{');
  levels_.push_back(Level{});
}

void JsonWriter::begin_array() {
  begin_value();
  out_.push_back('[');
  levels_.push_back(Level{});
}

void JsonWriter::close(char bracket) {
  // Read before popping; the closing bracket is then indented one level shallower. Each close must
  // match an open begin_object or begin_array.
  bool empty = levels_.back().empty;
  levels_.pop_back();
  if (!empty) {
    out_.push_back('\n');
    append_indent(out_, levels_.size());
  }
  out_.push_back(bracket);
}

void JsonWriter::end_object() { close('}'); }
void JsonWriter::end_array() { close(']'); }

void JsonWriter::key(std::string_view name) {
  begin_value();
  out_.append(json_quote(name));
  out_.append(": ");
  after_key_ = true;
}

void JsonWriter::string(std::string_view text) {
  begin_value();
  out_.append(json_quote(text));
}

void JsonWriter::number(std::uint64_t count) {
  begin_value();
  out_.append(std::to_string(count));
}

void JsonWriter::member(std::string_view name, std::string_view text) {
  key(name);
  string(text);
}

void JsonWriter::member(std::string_view name, std::uint64_t count) {
  key(name);
  number(count);
}

void JsonWriter::member(std::string_view name, const std::vector<std::string>& texts) {
  key(name);
  begin_array();
  for (const std::string& text : texts) string(text);
  end_array();
}

std::string JsonWriter::take() {
  std::string doc = std::move(out_);
  // A moved-from string has an unspecified value, so it is cleared before the next document.
  out_.clear();
  levels_.clear();
  after_key_ = false;
  return doc;
}

}  // namespace kelvo::output
