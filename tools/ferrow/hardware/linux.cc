/*
 * Holds the Linux build's container and virtual-machine tests and its four hardware probes, all
 * working only through the System interface, and bundles them into the Build that linuxBuild
 * returns. Command output passes through runCommand and file content through readText, so a failed
 * start, a nonzero exit, output that trims to nothing or a file that is not valid UTF-8 all become
 * no value. Each probe tries its sources in a fixed order and returns the first usable one, so
 * later commands start only when earlier ones gave nothing. The processor probe falls back to a
 * shortened SHA-256 of the first model-name line.
 */
#include "tools/ferrow/hardware/linux.h"

#include "tools/ferrow/metadata.h"
#include "tools/ferrow/sha256.h"
#include "unicode/text.h"

namespace ferrow::linux_hw {
namespace {

// Matched as case-sensitive substrings anywhere in the file, so "xcontainerdx" counts but "DOCKER"
// does not.
constexpr std::string_view kContainerCgroupWords[] = {"docker", "kubepods", "containerd"};
// Compared against the vendor name after trimming and lowering, so a name in capitals or one with
// the word inside a longer name still matches.
constexpr std::string_view kVMVendorWords[] = {"vmware", "virtualbox", "qemu", "xen", "amazon", "microsoft", "google"};
constexpr MetadataQuery kMetadataQueries[] = {kAwsInstanceID, kAzureVMID, kGoogleInstanceID};
constexpr std::string_view kModelNamePrefix = "model name";
constexpr std::string_view kProcessorIDLabel = "ID:";
// Sixteen hex digits are the first eight bytes of the 32-byte digest.
constexpr std::size_t kModelHashDigits = 16;

OptionalText nonEmptyTrimmed(std::string_view text) { return stringPtr(unicode::trim(text)); }

// The first line that begins with the model-name label and holds a colon.
std::optional<std::string_view> findModelName(std::string_view cpuInfo) {
  const std::vector<std::string_view> lines = unicode::split_lines(cpuInfo);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    // A line break is "\n" or "\r\n"; a "\r" at the very end stays.
    if (i + 1 < lines.size() && line.ends_with('\r')) line.remove_suffix(1);
    // The label is case-sensitive and must begin the line; text after the first colon is trimmed
    // and used even when empty, so a blank model is still hashed.
    if (line.starts_with(kModelNamePrefix)) {
      if (std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        return unicode::trim(line.substr(colon + 1));
      }
    }
  }
  return std::nullopt;
}

}  // namespace

OptionalText runCommand(System& system, const std::string& program, const std::vector<std::string>& args) {
  auto result = system.run(program, args);
  // A failed start and a nonzero exit are treated alike, so a failing command's output is ignored
  // even when it holds a usable word.
  if (!result || result->exitCode != 0) return std::nullopt;
  return nonEmptyTrimmed(unicode::replace_invalid_utf8(result->out));
}

OptionalText runShell(System& system, std::string_view commandLine) {
  return runCommand(system, "sh", {"-c", std::string(commandLine)});
}

OptionalText readText(System& system, const std::string& path) {
  auto content = system.readFile(path);
  // One invalid byte anywhere rejects the whole file, even when the line a caller wants is valid.
  if (!content || !unicode::is_valid_utf8(*content)) return std::nullopt;
  return content;
}

OptionalText readTrimmedFile(System& system, const std::string& path) {
  auto content = readText(system, path);
  if (!content) return std::nullopt;
  return nonEmptyTrimmed(*content);
}

bool envVarNonEmpty(System& system, const std::string& name) {
  auto value = system.envVar(name);
  // An empty value or one that is not valid UTF-8 counts the same as an unset variable.
  return value && !value->empty() && unicode::is_valid_utf8(*value);
}

bool isContainerCgroup(System& system) {
  auto groups = readText(system, std::string(kCgroupPath));
  if (!groups) return false;
  for (std::string_view word : kContainerCgroupWords) {
    if (groups->find(word) != std::string::npos) return true;
  }
  return false;
}

bool isVMVendor(System& system) {
  auto vendor = readTrimmedFile(system, std::string(kSysVendorPath));
  if (!vendor) return false;
  std::string lowered = unicode::to_lower(*vendor);
  for (std::string_view word : kVMVendorWords) {
    if (lowered.find(word) != std::string::npos) return true;
  }
  return false;
}

bool isVirtualMachine(System& system) {
  auto virt = runCommand(system, "systemd-detect-virt", {});
  // The trimmed output must equal "none" exactly to fall through; when the command fails, prints
  // only white space or says "none", the vendor file decides.
  if (virt && *virt != "none") return true;
  return isVMVendor(system);
}

OptionalText hashCPUModel(System& system) {
  auto cpuInfo = readText(system, std::string(kCpuInfoPath));
  if (!cpuInfo) return std::nullopt;
  auto model = findModelName(*cpuInfo);
  if (!model) return std::nullopt;
  std::string digits;
  // Each byte becomes two digits, high half first, e.g. a byte of 0xBA gives "ba".
  for (std::uint8_t byte : sha256(*model)) {
    digits += unicode::kHexDigits[byte >> 4];
    digits += unicode::kHexDigits[byte & 0xF];
  }
  return digits.substr(0, kModelHashDigits);
}

OptionalText getCPUSerial(System& system) {
  if (auto line = runShell(system, kProcessorIDCommand)) {
    if (std::size_t label = line->find(kProcessorIDLabel); label != std::string::npos) {
      std::string id(unicode::trim(std::string_view(*line).substr(label + kProcessorIDLabel.size())));
      // Only spaces are removed and tabs stay, e.g. "ab\t0C 1d" gives "ab\t0C1d".
      std::erase(id, ' ');
      if (!id.empty()) return id;
    }
  }
  return hashCPUModel(system);
}

OptionalText getMotherboardUUID(System& system) {
  if (auto uuid = readTrimmedFile(system, std::string(kProductUUIDPath))) return uuid;
  // Reached only when the file is missing, not UTF-8 or blank, so dmidecode never starts while the
  // file has a value.
  return runShell(system, kSystemUUIDCommand);
}

OptionalText getDiskSerial(System& system) {
  if (auto serial = runShell(system, kBlockSerialCommand)) return serial;
  return runShell(system, kDriveSerialCommand);
}

OptionalText getVMUUID(System& system) {
  // Queries run in array order and each starts only when the one before was not accepted; when
  // none is accepted, the motherboard UUID is used.
  for (const MetadataQuery& query : kMetadataQueries) {
    auto answer = runShell(system, metadataCommandLine(query));
    if (acceptsAnswer(query, answer)) return answer;
  }
  return getMotherboardUUID(system);
}

}  // namespace ferrow::linux_hw

namespace ferrow {

const Build& linuxBuild() {
  // Built once on the first call; every later call returns the same object by reference.
  static const Build build{
      OS::Linux,
      "linux",
      linux_hw::isContainerCgroup,
      linux_hw::envVarNonEmpty,
      linux_hw::isVirtualMachine,
      linux_hw::getCPUSerial,
      linux_hw::getMotherboardUUID,
      linux_hw::getDiskSerial,
      linux_hw::getVMUUID,
  };
  return build;
}

}  // namespace ferrow
