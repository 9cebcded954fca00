#include "catalog/json_reader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "unicode/text.h"

namespace catalog::json {

namespace {

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// True when `value * 10 + digit` would exceed `limit`.
template <typename T>
bool overflows(T value, T digit, T limit) {
  return value >= limit / 10 && (value > limit / 10 || digit > limit % 10);
}

// The value of a hex digit, or -1 for any other byte and for kEnd.
int hex_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes the UTF-8 sequence at `i`; returns its length, or 0 when it is not
// well-formed (overlong forms, surrogates and values above U+10FFFF included).
std::size_t utf8_sequence(std::string_view text, std::size_t i, std::uint32_t& code_point) {
  auto byte = [&](std::size_t k) -> unsigned { return static_cast<unsigned char>(text[k]); };
  auto continuation = [&](std::size_t k) { return k < text.size() && (byte(k) & 0xC0) == 0x80; };
  unsigned lead = byte(i);
  if (lead < 0x80) {
    code_point = lead;
    return 1;
  }
  std::size_t length;
  unsigned low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + 1 >= text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!continuation(i + k)) return 0;
  }
  code_point = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) code_point = (code_point << 6) | (byte(i + k) & 0x3F);
  return length;
}

// The offset of the first byte of the first ill-formed sequence, or npos.
std::size_t first_invalid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t code_point;
    std::size_t length = utf8_sequence(text, i, code_point);
    if (length == 0) return i;
    i += length;
  }
  return std::string_view::npos;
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

bool Reader::take_ident(std::string_view rest) {
  for (char expected : rest) {
    int c = next_byte();
    if (c == kEnd) return fail_here(fault::kEofValue);
    if (c != static_cast<unsigned char>(expected)) return fail_here(fault::kExpectedIdent);
  }
  return true;
}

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
      std::size_t bad = first_invalid_utf8(text_.substr(run_start, index_ - run_start));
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

// ---- numbers ----
//
// A number is kept as an unsigned or signed 64-bit integer while it fits and
// has neither fraction nor exponent; otherwise it becomes the double nearest to
// its decimal text. Read and skipped numbers share one scan, so their syntax
// faults are the same; only a read number's range is checked.

bool Reader::scan_number(Number* out) {
  const std::size_t start = index_;
  const bool negative = peek() == '-';
  if (negative) take();
  const int first = next_byte();
  if (first == kEnd) return fail_here(fault::kEofValue);
  if (!is_digit(first)) return fail_here(fault::kInvalidNumber);

  bool integer = true;  // neither fraction nor exponent
  bool fits = true;     // every digit went into `significand`
  std::uint64_t significand = static_cast<std::uint64_t>(first - '0');
  // Whether a digit is not 0, and the decimal exponent of the first such digit
  // before the exponent part applies: what tells an overflow from an underflow.
  bool nonzero = first != '0';
  std::int64_t leading_exponent = 0;
  if (first == '0') {
    // Only one leading zero.
    if (is_digit(peek_or_null())) return fail_at_peek(fault::kInvalidNumber);
  } else {
    for (int c; is_digit(c = peek_or_null()); take()) {
      std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
      if (fits && overflows<std::uint64_t>(significand, digit, std::numeric_limits<std::uint64_t>::max())) {
        fits = false;
      }
      if (fits) significand = significand * 10 + digit;
      ++leading_exponent;
    }
  }

  if (peek_or_null() == '.') {
    take();
    integer = false;
    // At least one digit must follow the point.
    if (!is_digit(peek_or_null())) return fail_at_peek(peek() == kEnd ? fault::kEofValue : fault::kInvalidNumber);
    std::int64_t place = 0;
    for (int c; is_digit(c = peek_or_null()); take()) {
      --place;
      if (!nonzero && c != '0') {
        nonzero = true;
        leading_exponent = place;
      }
    }
  }

  std::int64_t exponent = 0;
  if (int e = peek_or_null(); e == 'e' || e == 'E') {
    take();
    integer = false;
    const int sign = peek_or_null();
    if (sign == '+' || sign == '-') take();
    const int lead = next_byte();
    if (lead == kEnd) return fail_here(fault::kEofValue);
    if (!is_digit(lead)) return fail_here(fault::kInvalidNumber);
    std::int32_t magnitude = lead - '0';
    for (int c; is_digit(c = peek_or_null());) {
      take();
      std::int32_t digit = c - '0';
      if (overflows<std::int32_t>(magnitude, digit, std::numeric_limits<std::int32_t>::max())) {
        // No double has such an exponent: the value is out of range at this
        // digit, unless it is zero or the exponent negative, when it is zero.
        if (out != nullptr && nonzero && sign != '-') return fail_here(fault::kNumberOutOfRange);
        while (is_digit(peek_or_null())) take();
        if (out != nullptr) {
          out->kind = Number::Kind::kFloat;
          out->float_value = negative ? -0.0 : 0.0;
        }
        return true;
      }
      magnitude = magnitude * 10 + digit;
    }
    exponent = sign == '-' ? -std::int64_t{magnitude} : std::int64_t{magnitude};
  }

  if (out == nullptr) return true;  // a skipped number's range does not matter
  if (integer && fits) {
    if (!negative) {
      out->kind = Number::Kind::kUnsigned;
      out->unsigned_value = significand;
      return true;
    }
    std::int64_t negated = static_cast<std::int64_t>(0 - significand);
    if (negated < 0) {
      out->kind = Number::Kind::kSigned;
      out->signed_value = negated;
      return true;
    }
    // Below the signed range, or minus zero: a double.
  }
  double value = 0;
  if (std::from_chars(text_.data() + start, text_.data() + index_, value).ec == std::errc::result_out_of_range) {
    if (nonzero && leading_exponent + exponent >= 0) return fail_here(fault::kNumberOutOfRange);
    value = negative ? -0.0 : 0.0;  // too small for a subnormal
  }
  out->kind = Number::Kind::kFloat;
  out->float_value = value;
  return true;
}

std::string Reader::number_text(const Number& number) {
  switch (number.kind) {
    case Number::Kind::kUnsigned:
      return "integer `" + std::to_string(number.unsigned_value) + "`";
    case Number::Kind::kSigned:
      return "integer `" + std::to_string(number.signed_value) + "`";
    case Number::Kind::kFloat:
      break;
  }
  return "floating point `" + shortest_float_text(number.float_value) + "`";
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
        take();
        if (!take_ident("ull")) return false;
        break;
      case 't':
        take();
        if (!take_ident("rue")) return false;
        break;
      case 'f':
        take();
        if (!take_ident("alse")) return false;
        break;
      case '-':
      case '0':
      case '1':
      case '2':
      case '3':
      case '4':
      case '5':
      case '6':
      case '7':
      case '8':
      case '9':
        if (!scan_number(nullptr)) return false;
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
        return fail_at_peek(fault::kExpectedValue);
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
      take();
      if (!take_ident("ull")) return false;
      found = "null";
      break;
    case 't':
      take();
      if (!take_ident("rue")) return false;
      found = "boolean `true`";
      break;
    case 'f':
      take();
      if (!take_ident("alse")) return false;
      found = "boolean `false`";
      break;
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9': {
      Number number;
      if (!scan_number(&number)) return false;
      found = number_text(number);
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
    default:
      return fail_at_peek(fault::kExpectedValue);
  }
  fail_unplaced("invalid type: " + found + ", expected " + std::string(expected));
  place_fault();
  return false;
}

// ---- texts ----

std::string shortest_float_text(double value) {
  if (std::isnan(value)) return "NaN";
  std::string text = std::signbit(value) ? "-" : "";
  double magnitude = std::fabs(value);
  if (std::isinf(magnitude)) return text + "inf";
  if (magnitude == 0.0) return text + "0.0";

  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
  std::size_t e = scientific.find('e');
  std::string digits;
  for (char ch : scientific.substr(0, e)) {
    if (ch != '.') digits += ch;
  }
  std::string_view exponent_text = scientific.substr(e + 1);
  bool negative_exponent = exponent_text.front() == '-';
  if (exponent_text.front() == '+' || exponent_text.front() == '-') exponent_text.remove_prefix(1);
  int exponent10 = 0;
  std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent10);
  if (negative_exponent) exponent10 = -exponent10;

  // The value is 0.DIGITS times 10^point.
  const int length = static_cast<int>(digits.size());
  const int point = exponent10 + 1;
  const int last_digit_exponent = point - length;
  if (last_digit_exponent >= 0 && point <= 16) {
    text += digits;
    text.append(static_cast<std::size_t>(last_digit_exponent), '0');
    text += ".0";
  } else if (point > 0 && point <= 16) {
    text += digits.substr(0, static_cast<std::size_t>(point));
    text += '.';
    text += digits.substr(static_cast<std::size_t>(point));
  } else if (point > -5 && point <= 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-point), '0');
    text += digits;
  } else {
    text += digits[0];
    if (length > 1) {
      text += '.';
      text += digits.substr(1);
    }
    text += 'e';
    text += std::to_string(point - 1);
  }
  return text;
}

std::string quoted_debug_text(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  auto unicode_escape = [](std::uint32_t code_point) {
    std::string digits;
    do {
      digits.insert(digits.begin(), kHex[code_point & 0xF]);
      code_point >>= 4;
    } while (code_point != 0);
    return "\\u{" + digits + "}";
  };
  std::string quoted = "\"";
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t code_point;
    std::size_t length = utf8_sequence(text, i, code_point);
    if (length == 0) {  // not reachable for a decoded value; kept as it is
      quoted += text[i++];
      continue;
    }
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
