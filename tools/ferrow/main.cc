/*
 * Gathers a machine's identity record through one build's probes and turns it into a fixed
 * nine-line JSON report on standard output. runReporter calls collectHardwareInfo, which decides
 * container, vm or physical and runs only the probes that environment needs. It then calls
 * composeReport, whose string escaping differs between the two builds, and finally writeStdout.
 * The Build's function pointers supply every platform-specific test and probe, and the System
 * carries all file, environment, process and stream access, so tests can swap in a fake. A failure
 * to compose or to write is reported on standard error with a build-specific message and exit
 * status.
 */
#include "tools/ferrow/main.h"

#include <cstring>
#include <exception>

#include "unicode/text.h"

namespace ferrow {
namespace {

constexpr std::string_view kEncodingFailure = "Error encoding JSON: ";
constexpr std::string_view kPrintingFailure = "failed printing to stdout: ";
// The exit status the Linux build returns for a failed write; the macOS build returns 1 instead.
constexpr int kPrintingFailureStatus = 101;

void appendUnicodeEscape(std::string& out, char32_t cp) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += unicode::kHexDigits[(cp >> shift) & 0xF];
}

// Both builds escape the quote, the backslash and control characters. The macOS
// build also escapes the characters that are unsafe inside HTML or JavaScript,
// and writes every byte that is not UTF-8 as the replacement character.
void appendJsonString(std::string& out, std::string_view text, OS os) {
  out += '"';
  std::size_t pos = 0;
  while (pos < text.size()) {
    // The byte is read as unsigned so that bytes of 0x80 and above compare as large values, not as
    // negative ones.
    unsigned char byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      switch (byte) {
        case '"':
          out += "\\\"";
          break;
        case '\\':
          out += "\\\\";
          break;
        case '\b':
          out += "\\b";
          break;
        case '\t':
          out += "\\t";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\f':
          out += "\\f";
          break;
        case '\r':
          out += "\\r";
          break;
        default:
          if (byte < 0x20 || (os == OS::Darwin && (byte == '<' || byte == '>' || byte == '&'))) {
            appendUnicodeEscape(out, byte);
          } else {
            out += static_cast<char>(byte);
          }
      }
      ++pos;
      continue;
    }
    // The Linux build copies each non-ASCII byte one at a time with no UTF-8 check.
    if (os == OS::Linux) {
      out += static_cast<char>(byte);
      ++pos;
      continue;
    }
    unicode::DecodedChar scalar = unicode::decode_utf8(text, pos);
    // An invalid sequence consumes only its first byte, so each following byte is tested again on
    // its own. For example, the cut-off "\xe2\x82" becomes two replacement escapes.
    if (!scalar.valid) {
      appendUnicodeEscape(out, unicode::kReplacementCharacter);
      ++pos;  // one escape per stray byte
    } else if (scalar.code_point == 0x2028 || scalar.code_point == 0x2029) {
      appendUnicodeEscape(out, scalar.code_point);
      pos += scalar.length;
    } else {
      out.append(text.substr(pos, scalar.length));
      pos += scalar.length;
    }
  }
  out += '"';
}

// Writes one report line: two spaces, the quoted key, then the escaped value or null. A comma
// follows unless this is the last field.
void appendField(std::string& out, std::string_view key, const OptionalText& value, OS os, bool last) {
  out += "  \"";
  out += key;
  out += "\": ";
  if (value) {
    appendJsonString(out, *value, os);
  } else {
    out += "null";
  }
  out += last ? "\n" : ",\n";
}

// The macOS build reports a failed write like an encoding failure; the Linux
// build names the stream and the operating-system error.
int reportWriteFailure(System& system, OS os, int error) {
  // On macOS only the first ASCII capital of the system message is lowered, so "No space left on
  // device" becomes "no space left on device".
  std::string reason = std::strerror(error);
  if (os == OS::Darwin) {
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    system.writeStderr(std::string(kEncodingFailure) + "write /dev/stdout: " + reason + "\n");
    return 1;
  }
  system.writeStderr(std::string(kPrintingFailure) + reason + " (os error " + std::to_string(error) + ")\n");
  return kPrintingFailureStatus;
}

}  // namespace

OptionalText stringPtr(std::string_view text) {
  // Empty probe output becomes null in the report rather than "".
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

bool isContainer(System& system, const Build& build) {
  // The checks run from cheapest to costliest: the marker file, then the build's control-group
  // test if it has one, then each variable. The first check that matches decides.
  if (system.fileExists(std::string(kContainerMarker))) return true;
  if (build.isContainerCgroup != nullptr && build.isContainerCgroup(system)) return true;
  for (std::string_view name : kContainerVariables) {
    if (build.envVarNonEmpty(system, std::string(name))) return true;
  }
  return false;
}

std::string detectEnvironment(System& system, const Build& build) {
  // A container wins over a virtual machine. In a container the VM test, and any process it would
  // start, never runs.
  if (isContainer(system, build)) return std::string(kContainer);
  if (build.isVirtualMachine(system)) return std::string(kVirtualMachine);
  return std::string(kPhysical);
}

HardwareInfo collectHardwareInfo(System& system, const Build& build) {
  HardwareInfo info;
  info.Environment = detectEnvironment(system, build);
  info.Platform = build.platform;
  info.Architecture = kArchitecture;
  // A physical machine gets three probes. A VM gets the instance id, plus the board only when that
  // id is missing. A container gets no probes, so its four fields stay null.
  if (info.Environment == kPhysical) {
    info.CPUSerial = build.getCPUSerial(system);
    info.MotherboardUUID = build.getMotherboardUUID(system);
    info.DiskSerial = build.getDiskSerial(system);
  } else if (info.Environment == kVirtualMachine) {
    info.VMUuid = build.getVMUUID(system);
    // When the build's getVMUUID already falls back to the board probe, a board that gives nothing
    // is probed twice.
    if (!info.VMUuid) info.MotherboardUUID = build.getMotherboardUUID(system);
  }
  return info;
}

// Fields are written in a fixed order. With "{" and "}" that makes nine lines, and escaping keeps
// any line feed inside a value from adding more.
std::string composeReport(const HardwareInfo& info, OS os) {
  std::string out = "{\n";
  appendField(out, "environment", info.Environment, os, false);
  appendField(out, "cpuSerial", info.CPUSerial, os, false);
  appendField(out, "motherboardUuid", info.MotherboardUUID, os, false);
  appendField(out, "diskSerial", info.DiskSerial, os, false);
  appendField(out, "vmUuid", info.VMUuid, os, false);
  appendField(out, "platform", info.Platform, os, false);
  appendField(out, "architecture", info.Architecture, os, true);
  out += "}\n";
  return out;
}

int runReporter(System& system, const Build& build) {
  HardwareInfo info = collectHardwareInfo(system, build);
  std::string report;
  // Any std::exception raised while composing is reported with the encoding-failure prefix and
  // exit status 1, and nothing is written to standard output.
  try {
    report = composeReport(info, build.os);
  } catch (const std::exception& e) {
    system.writeStderr(std::string(kEncodingFailure) + e.what() + "\n");
    return 1;
  }
  // writeStdout returns an errno value, and 0 means the whole report was written.
  if (int error = system.writeStdout(report); error != 0) return reportWriteFailure(system, build.os, error);
  return 0;
}

}  // namespace ferrow
