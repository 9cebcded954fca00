// The identity report's JSON strings under the rules of both builds, with any
// texts in the record. Properties:
//   - the report is nine lines: "{", the seven keys in order, "}";
//   - each string value decodes back to the text it was made from: unchanged
//     in the Linux build (whose texts are always valid UTF-8), and in the macOS
//     build with one U+FFFD for each byte that is not part of valid UTF-8;
//   - the Linux build escapes nothing but the quote, the backslash and control
//     characters; the macOS build leaves no "<", ">", "&", U+2028 or U+2029 raw;
//   - the report is valid UTF-8.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/targets/check.h"
#include "tools/ferrow/main.h"
#include "unicode/text.h"

namespace {

using ferrow::OS;

constexpr std::string_view kKeys[] = {"environment", "cpuSerial", "motherboardUuid", "diskSerial",
                                      "vmUuid",      "platform",  "architecture"};

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;  // upper-case digits are never written
}

// Reads a JSON string that starts at `text[pos]` (the opening quote) and
// leaves `pos` after the closing quote. Checks the escapes it meets.
std::string decode_json_string(std::string_view text, std::size_t& pos, OS os) {
  FUZZ_CHECK(pos < text.size() && text[pos] == '"');
  ++pos;
  std::string out;
  for (;;) {
    FUZZ_CHECK(pos < text.size());
    char c = text[pos++];
    if (c == '"') return out;
    FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20);
    if (os == OS::Darwin) FUZZ_CHECK(c != '<' && c != '>' && c != '&');
    if (c != '\\') {
      out += c;
      continue;
    }
    FUZZ_CHECK(pos < text.size());
    char e = text[pos++];
    switch (e) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case 'b':
        out += '\b';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'f':
        out += '\f';
        break;
      case 'r':
        out += '\r';
        break;
      case 'u': {
        FUZZ_CHECK(pos + 4 <= text.size());
        char32_t cp = 0;
        for (int k = 0; k < 4; ++k) {
          int d = hex_digit(text[pos++]);
          FUZZ_CHECK(d >= 0);
          cp = (cp << 4) | static_cast<char32_t>(d);
        }
        // The short forms win where there is one; the rest is the build's own set.
        FUZZ_CHECK(cp != '\b' && cp != '\t' && cp != '\n' && cp != '\f' && cp != '\r');
        if (os == OS::Linux) {
          FUZZ_CHECK(cp < 0x20);
        } else {
          FUZZ_CHECK(cp < 0x20 || cp == '<' || cp == '>' || cp == '&' || cp == 0x2028 || cp == 0x2029 || cp == 0xFFFD);
        }
        unicode::append_utf8(out, cp);
        break;
      }
      default:
        FUZZ_CHECK(false);
    }
  }
}

// What the macOS build is to print for a text: each byte that does not start a
// valid UTF-8 character becomes U+FFFD, everything else stays. A character is
// the shortest valid prefix, judged by the shared UTF-8 check.
std::string darwin_view(std::string_view text) {
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t length = 1;
    while (length <= 4 && pos + length <= text.size() && !unicode::is_valid_utf8(text.substr(pos, length))) ++length;
    if (length <= 4 && pos + length <= text.size()) {
      out.append(text.substr(pos, length));
      pos += length;
    } else {
      out += "\xEF\xBF\xBD";
      ++pos;
    }
  }
  return out;
}

std::optional<std::string> maybe_text(FuzzedDataProvider& input, OS os) {
  if (input.ConsumeBool()) return std::nullopt;
  std::string text = input.ConsumeRandomLengthString(48);
  if (os == OS::Linux) text = unicode::replace_invalid_utf8(text);
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  OS os = input.ConsumeBool() ? OS::Darwin : OS::Linux;
  ferrow::HardwareInfo info;
  info.Environment = maybe_text(input, os).value_or("physical");
  info.CPUSerial = maybe_text(input, os);
  info.MotherboardUUID = maybe_text(input, os);
  info.DiskSerial = maybe_text(input, os);
  info.VMUuid = maybe_text(input, os);
  info.Platform = os == OS::Darwin ? "darwin" : "linux";
  info.Architecture = "amd64";
  const std::optional<std::string> values[] = {info.Environment, info.CPUSerial, info.MotherboardUUID, info.DiskSerial,
                                               info.VMUuid,      info.Platform,  info.Architecture};

  std::string report = ferrow::composeReport(info, os);
  FUZZ_CHECK(unicode::is_valid_utf8(report));
  if (os == OS::Darwin) {
    FUZZ_CHECK(report.find("\xE2\x80\xA8") == std::string::npos);
    FUZZ_CHECK(report.find("\xE2\x80\xA9") == std::string::npos);
  }

  std::string_view text = report;
  std::size_t pos = 0;
  auto expect = [&](std::string_view literal) {
    FUZZ_CHECK(text.substr(pos, literal.size()) == literal);
    pos += literal.size();
  };
  expect("{\n");
  for (std::size_t i = 0; i < std::size(kKeys); ++i) {
    expect("  \"");
    expect(kKeys[i]);
    expect("\": ");
    if (values[i]) {
      std::string decoded = decode_json_string(text, pos, os);
      FUZZ_CHECK(decoded == (os == OS::Darwin ? darwin_view(*values[i]) : *values[i]));
    } else {
      expect("null");
    }
    expect(i + 1 < std::size(kKeys) ? ",\n" : "\n");
  }
  expect("}\n");
  FUZZ_CHECK(pos == text.size());
  return 0;
}
