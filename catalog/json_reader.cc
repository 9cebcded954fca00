#include "catalog/json_reader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "catalog/json_number.h"
#include "unicode/text.h"

namespace catalog::json {

namespace {

// The value of a hex digit, or -1 for any other byte and for kEnd.
int hex_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The end of the run of plain string bytes that starts at `pos`: the offset of
// the first quote, backslash or control character, or the text's end. Clears
// `ascii` when the run may hold a byte above 0x7F. The manifest is read on
// every run and is mostly text inside strings, so the run is scanned eight
// bytes at a time, inline in the string loop.
[[gnu::always_inline]] inline std::size_t plain_run_end(std::string_view text, std::size_t pos, bool& ascii) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighs = 0x8080808080808080;
  // The high bit of each byte that is zero; a borrow can only mark bytes above
  // the first true zero, so the lowest mark is exact.
  auto zero_bytes = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
  std::uint64_t seen = 0;
  // The lowest mark is the first byte in text order only on a little-endian host.
  while (std::endian::native == std::endian::little && text.size() - pos >= 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + pos, 8);
    seen |= word;
    // Bytes below 0x20: subtracting 0x20 borrows into the high bit of a byte
    // that had it clear.
    std::uint64_t marks =
        zero_bytes(word ^ (kOnes * '"')) | zero_bytes(word ^ (kOnes * '\\')) | ((word - kOnes * 0x20) & ~word & kHighs);
    if (marks != 0) {
      if ((seen & kHighs) != 0) ascii = false;
      return pos + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
    }
    pos += 8;
  }
  if ((seen & kHighs) != 0) ascii = false;
  for (; pos < text.size(); ++pos) {
    unsigned char c = static_cast<unsigned char>(text[pos]);
    if (c == '"' || c == '\\' || c < 0x20) break;
    if (c >= 0x80) ascii = false;
  }
  return pos;
}

}  // namespace

int Reader::skip_whitespace() {
  for (;;) {
    int c = peek();
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      take();
    } else {
      return c;
    }
  }
}

bool Reader::fail_at(std::size_t offset, std::string_view text) {
  if (!fault_) fault_ = Fault{std::string(text), offset};
  return false;
}

bool Reader::fail_at_peek(std::string_view text) { return fail_at(std::min(text_.size(), index_ + 1), text); }

bool Reader::fail_here(std::string_view text) { return fail_at(index_, text); }

bool Reader::fail_unplaced(std::string text) {
  if (!fault_) fault_ = Fault{std::move(text), std::nullopt};
  return false;
}

void Reader::place_fault() {
  if (fault_ && !fault_->offset) fault_->offset = index_;
}

std::string Reader::fault_message() const {
  if (!fault_) return {};
  LineColumn place = line_column(text_, fault_->offset.value_or(index_));
  return fault_->text + " at line " + std::to_string(place.line) + " column " + std::to_string(place.column);
}

std::optional<std::string_view> Reader::take_literal() {
  std::string_view literal;
  switch (next_byte()) {
    case 'n':
      literal = "null";
      break;
    case 't':
      literal = "true";
      break;
    default:
      literal = "false";
      break;
  }
  for (char expected : literal.substr(1)) {
    int c = next_byte();
    if (c != static_cast<unsigned char>(expected)) {
      (void)fail_here(c == kEnd ? fault::kEofValue : fault::kExpectedIdent);
      return std::nullopt;
    }
  }
  return literal;
}

bool Reader::starts_number(int c) { return c == '-' || (c >= '0' && c <= '9'); }

// ---- strings ----
//
// A string is taken in runs of plain bytes between escapes. A run ends only at
// an ASCII byte (quote, backslash, control character), which never belongs to
// a multi-byte sequence, and an escape always decodes to whole characters; so
// checking each run's raw bytes as UTF-8 checks the whole value, and finds its
// faults in text order. An ASCII run, nearly every run of the manifest, needs
// no check. Skipped strings go through the same steps without keeping bytes.

bool Reader::read_string(std::string& out) {
  out.clear();
  return scan_string<true>(out);
}

bool Reader::skip_string() {
  std::string unused;
  return scan_string<false>(unused);
}

template <bool kKeep>
bool Reader::scan_string(std::string& out) {
  for (;;) {
    const std::size_t run_start = index_;
    bool ascii = true;
    index_ = plain_run_end(text_, index_, ascii);
    if (!ascii) {
      std::size_t bad = unicode::first_invalid_utf8(text_.substr(run_start, index_ - run_start));
      if (bad != std::string_view::npos) return fail_at(run_start + bad + 1, fault::kInvalidCodePoint);
    }
    if constexpr (kKeep) out.append(text_.data() + run_start, index_ - run_start);
    if (index_ == text_.size()) return fail_here(fault::kEofString);
    unsigned char c = static_cast<unsigned char>(text_[index_]);
    ++index_;
    if (c == '"') return true;
    if (c != '\\') return fail_here(fault::kControlCharacter);
    if (!scan_escape<kKeep>(out)) return false;
  }
}

template <bool kKeep>
bool Reader::scan_escape(std::string& out) {
  char decoded;
  switch (next_byte()) {
    case kEnd:
      return fail_here(fault::kEofString);
    case '"':
      decoded = '"';
      break;
    case '\\':
      decoded = '\\';
      break;
    case '/':
      decoded = '/';
      break;
    case 'b':
      decoded = '\b';
      break;
    case 'f':
      decoded = '\f';
      break;
    case 'n':
      decoded = '\n';
      break;
    case 'r':
      decoded = '\r';
      break;
    case 't':
      decoded = '\t';
      break;
    case 'u':
      return scan_unicode_escape<kKeep>(out);
    default:
      return fail_here(fault::kInvalidEscape);
  }
  if constexpr (kKeep) out += decoded;
  return true;
}

// Four hex digits. The escape ends early at the first byte that is not one,
// the closing quote included, which is taken and counted; or at the end of
// the text.
bool Reader::read_hex4(std::uint16_t& value) {
  unsigned result = 0;
  for (int k = 0; k < 4; ++k) {
    int digit = hex_value(next_byte());
    if (digit < 0) return fail_here(fault::kUnexpectedEndOfHexEscape);
    result = (result << 4) | static_cast<unsigned>(digit);
  }
  value = static_cast<std::uint16_t>(result);
  return true;
}

template <bool kKeep>
bool Reader::scan_unicode_escape(std::string& out) {
  std::uint16_t first = 0;
  if (!read_hex4(first)) return false;
  if (first >= 0xDC00 && first <= 0xDFFF) return fail_here(fault::kLoneLeadingSurrogate);
  std::uint32_t code_point = first;
  if (first >= 0xD800 && first <= 0xDBFF) {
    // A leading surrogate must be followed at once by an escaped trailing one.
    for (char expected : std::string_view("\\u")) {
      if (next_byte() != expected) return fail_here(fault::kUnexpectedEndOfHexEscape);
    }
    std::uint16_t second = 0;
    if (!read_hex4(second)) return false;
    if (second < 0xDC00 || second > 0xDFFF) return fail_here(fault::kLoneLeadingSurrogate);
    code_point = ((static_cast<std::uint32_t>(first - 0xD800) << 10) | (second - 0xDC00)) + 0x10000;
  }
  if constexpr (kKeep) unicode::append_utf8(out, code_point);
  return true;
}

// ---- whole values ----

bool Reader::skip_value() {
  // Open containers below the current one, innermost last; the current one is
  // `enclosing` while its next member or element is read.
  std::string outer_frames;
  std::optional<char> enclosing;
  for (;;) {
    int c = skip_whitespace();
    std::optional<char> opened;
    switch (c) {
      case kEnd:
        return fail_at_peek(fault::kEofValue);
      case 'n':
      case 't':
      case 'f':
        if (!take_literal()) return false;
        break;
      case '"':
        take();
        if (!skip_string()) return false;
        break;
      case '[':
      case '{':
        if (enclosing) outer_frames += *enclosing;
        enclosing.reset();
        take();
        opened = static_cast<char>(c);
        break;
      default:
        if (!starts_number(c)) return fail_at_peek(fault::kExpectedValue);
        if (!scan_number(nullptr)) return false;
        break;
    }

    bool accept_comma;
    char frame;
    if (opened) {
      accept_comma = false;
      frame = *opened;
    } else if (enclosing) {
      accept_comma = true;
      frame = *enclosing;
      enclosing.reset();
    } else if (!outer_frames.empty()) {
      accept_comma = true;
      frame = outer_frames.back();
      outer_frames.pop_back();
    } else {
      return true;  // a lone scalar
    }

    // Close every container that ends here; stop before the next member or element.
    bool after_comma = false;
    for (;;) {
      int next = skip_whitespace();
      if (next == ',' && accept_comma) {
        take();
        after_comma = true;
        break;
      }
      if ((next == ']' && frame == '[') || (next == '}' && frame == '{')) {
        take();
        if (outer_frames.empty()) return true;
        frame = outer_frames.back();
        outer_frames.pop_back();
        accept_comma = true;
        continue;
      }
      if (next == kEnd) return fail_at_peek(frame == '[' ? fault::kEofList : fault::kEofObject);
      if (accept_comma) {
        return fail_at_peek(frame == '[' ? fault::kExpectedListCommaOrEnd : fault::kExpectedObjectCommaOrEnd);
      }
      break;
    }

    if (frame == '{') {
      int next = skip_whitespace();
      if (next == kEnd) return fail_at_peek(after_comma ? fault::kEofValue : fault::kEofObject);
      if (next != '"') return fail_at_peek(fault::kKeyMustBeString);
      take();
      if (!skip_string()) return false;
      next = skip_whitespace();
      if (next == kEnd) return fail_at_peek(fault::kEofObject);
      if (next != ':') return fail_at_peek(fault::kExpectedColon);
      take();
    }
    enclosing = frame;
  }
}

bool Reader::take_colon() {
  int c = skip_whitespace();
  if (c == ':') {
    take();
    return true;
  }
  return fail_at_peek(c == kEnd ? fault::kEofObject : fault::kExpectedColon);
}

bool Reader::next_element(ListCursor& cursor, bool& more) {
  more = false;
  int c = skip_whitespace();
  if (c == kEnd) return fail_at_peek(fault::kEofList);
  if (c == ']') return true;
  if (cursor.first) {
    cursor.first = false;
    more = true;
    return true;
  }
  if (c != ',') return fail_at_peek(fault::kExpectedListCommaOrEnd);
  take();
  int next = skip_whitespace();
  if (next == ']') return fail_at_peek(fault::kTrailingComma);
  if (next == kEnd) return fail_at_peek(fault::kEofValue);
  more = true;
  return true;
}

bool Reader::next_key(ObjectCursor& cursor, bool& more, std::string& key) {
  more = false;
  int c = skip_whitespace();
  int key_start;
  if (c == '}') {
    return true;
  } else if (c == ',' && !cursor.first) {
    take();
    key_start = skip_whitespace();
  } else if (c == kEnd) {
    return fail_at_peek(fault::kEofObject);
  } else if (cursor.first) {
    cursor.first = false;
    key_start = c;
  } else {
    return fail_at_peek(fault::kExpectedObjectCommaOrEnd);
  }
  if (key_start == '"') {
    take();
    more = true;
    return read_string(key);
  }
  if (key_start == '}') return fail_at_peek(fault::kTrailingComma);
  if (key_start == kEnd) return fail_at_peek(fault::kEofValue);
  return fail_at_peek(fault::kKeyMustBeString);
}

bool Reader::end_list() {
  int c = skip_whitespace();
  if (c == ']') {
    take();
    return true;
  }
  if (c == ',') {
    take();
    int next = skip_whitespace();
    if (next == ']') return fail_at_peek(fault::kTrailingComma);
    return fail_at_peek(next == kEnd ? fault::kEofValue : fault::kTrailingCharacters);
  }
  return fail_at_peek(c == kEnd ? fault::kEofList : fault::kExpectedListCommaOrEnd);
}

bool Reader::end_object() {
  int c = skip_whitespace();
  if (c == '}') {
    take();
    return true;
  }
  if (c == ',') return fail_at_peek(fault::kTrailingComma);
  return fail_at_peek(c == kEnd ? fault::kEofObject : fault::kTrailingCharacters);
}

// The closing step still runs, taking the bracket when it is there, so that a
// fault about the list's or object's content points at its end. Its own fault,
// if any, is not the first one and is dropped.
void Reader::close_list_after_fault() {
  (void)end_list();
  place_fault();
}

void Reader::close_object_after_fault() {
  (void)end_object();
  place_fault();
}

bool Reader::end_text() {
  if (skip_whitespace() != kEnd) return fail_at_peek(fault::kTrailingCharacters);
  return true;
}

bool Reader::fail_wrong_type(std::string_view expected) {
  std::string found;
  int c = peek_or_null();
  switch (c) {
    case 'n':
    case 't':
    case 'f': {
      std::optional<std::string_view> literal = take_literal();
      if (!literal) return false;
      found = *literal == "null" ? std::string(*literal) : "boolean `" + std::string(*literal) + "`";
      break;
    }
    case '"': {
      take();
      std::string value;
      if (!read_string(value)) return false;
      found = "string " + quoted_debug_text(value);
      break;
    }
    case '[':
      found = "sequence";  // not taken: the place is before the bracket
      break;
    case '{':
      found = "map";
      break;
    default: {
      if (!starts_number(c)) return fail_at_peek(fault::kExpectedValue);
      Number number;
      if (!scan_number(&number)) return false;
      found = number_text(number);
      break;
    }
  }
  fail_unplaced("invalid type: " + found + ", expected " + std::string(expected));
  place_fault();
  return false;
}

// ---- texts ----

std::string quoted_debug_text(std::string_view text) {
  auto unicode_escape = [](char32_t code_point) {
    std::string digits;
    do {
      digits.insert(digits.begin(), unicode::kHexDigits[code_point & 0xF]);
      code_point >>= 4;
    } while (code_point != 0);
    return "\\u{" + digits + "}";
  };
  std::string quoted = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const unicode::DecodedChar decoded = unicode::decode_utf8(text, i);
    if (!decoded.valid) {  // not reachable for a decoded value; kept as it is
      quoted += text[i++];
      continue;
    }
    const char32_t code_point = decoded.code_point;
    const std::size_t length = decoded.length;
    switch (code_point) {
      case 0:
        quoted += "\\0";
        break;
      case '\t':
        quoted += "\\t";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      default:
        if (code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F)) {
          quoted += unicode_escape(code_point);
        } else {
          quoted.append(text.substr(i, length));
        }
    }
    i += length;
  }
  quoted += '"';
  return quoted;
}

LineColumn line_column(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::string_view before = text.substr(0, offset);
  std::size_t line_start = before.rfind('\n');
  line_start = line_start == std::string_view::npos ? 0 : line_start + 1;
  std::size_t line = 1;
  for (std::size_t i = 0; i < line_start; ++i) {
    if (text[i] == '\n') ++line;
  }
  return {line, offset - line_start};
}

}  // namespace catalog::json
