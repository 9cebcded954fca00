#include "catalog/json_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>

#include "catalog/json_reader.h"

namespace catalog::json {

namespace {

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// True when `value * 10 + digit` would exceed `limit`.
template <typename T>
bool overflows(T value, T digit, T limit) {
  return value >= limit / 10 && (value > limit / 10 || digit > limit % 10);
}

}  // namespace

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
  // Whether a digit is not 0, and the decimal exponent of the first such digit
  // before the exponent part applies: what tells an overflow from an underflow.
  bool nonzero = first != '0';
  std::int64_t leading_exponent = 0;
  if (first == '0') {
    // Only one leading zero.
    if (is_digit(peek_or_null())) return fail_at_peek(fault::kInvalidNumber);
  } else {
    for (; is_digit(peek_or_null()); take()) ++leading_exponent;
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
  const char* const first_char = text_.data() + start;
  const char* const last_char = text_.data() + index_;
  if (integer) {
    if (!negative) {
      if (std::from_chars(first_char, last_char, out->unsigned_value).ec == std::errc{}) {
        out->kind = Number::Kind::kUnsigned;
        return true;
      }
    } else if (std::from_chars(first_char, last_char, out->signed_value).ec == std::errc{} && out->signed_value != 0) {
      out->kind = Number::Kind::kSigned;
      return true;
    }
    // Past the 64-bit range, or minus zero: a double.
  }
  double value = 0;
  if (std::from_chars(first_char, last_char, value).ec == std::errc::result_out_of_range) {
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

}  // namespace catalog::json
