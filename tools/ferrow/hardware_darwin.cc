#include "tools/ferrow/hardware_darwin.h"

#include "tools/ferrow/metadata.h"
#include "unicode/text.h"

namespace ferrow::darwin_hw {
namespace {

constexpr std::string_view kVMVendorWords[] = {"vmware", "virtualbox"};

// A command line through the shell; the output keeps its bytes as they are,
// so a stray byte reaches the report and is escaped there.
OptionalText shellOutput(System& system, std::string_view commandLine) {
  auto result = system.run("sh", {"-c", std::string(commandLine)});
  if (!result || result->exitCode != 0) return std::nullopt;
  return stringPtr(unicode::trim(result->out));
}

}  // namespace

bool envVarNonEmpty(System& system, const std::string& name) {
  auto value = system.envVar(name);
  return value && !value->empty();
}

bool isVirtualMachine(System& system) {
  auto result = system.run("sysctl", {"-n", "machdep.cpu.brand_string"});
  if (!result || result->exitCode != 0) return false;
  // Stray bytes are made valid only for the word test; the words are ASCII, so
  // no match is made or lost by it.
  std::string brand = unicode::to_lower_simple(unicode::replace_invalid_utf8(unicode::trim(result->out)));
  for (std::string_view word : kVMVendorWords) {
    if (brand.find(word) != std::string::npos) return true;
  }
  return false;
}

OptionalText getCPUSerial(System& system) { return shellOutput(system, kSerialNumberCommand); }

OptionalText getMotherboardUUID(System& system) { return shellOutput(system, kPlatformUUIDCommand); }

OptionalText getDiskSerial(System& system) { return shellOutput(system, kMediaNameCommand); }

OptionalText getVMUUID(System& system) {
  auto answer = shellOutput(system, metadataCommandLine(kAwsInstanceID));
  if (acceptsAnswer(kAwsInstanceID, answer)) return answer;
  return getMotherboardUUID(system);
}

}  // namespace ferrow::darwin_hw

namespace ferrow {

const Build& darwinBuild() {
  static const Build build{
      OS::Darwin,
      "darwin",
      nullptr,
      darwin_hw::envVarNonEmpty,
      darwin_hw::isVirtualMachine,
      darwin_hw::getCPUSerial,
      darwin_hw::getMotherboardUUID,
      darwin_hw::getDiskSerial,
      darwin_hw::getVMUUID,
  };
  return build;
}

}  // namespace ferrow
