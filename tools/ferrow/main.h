// The identity record, the environment decision, the probe plan and the report,
// shared by the macOS and the Linux build; a `Build` names what differs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/ferrow/system.h"

namespace ferrow {

using OptionalText = std::optional<std::string>;

inline constexpr std::string_view kContainer = "container";
inline constexpr std::string_view kVirtualMachine = "vm";
inline constexpr std::string_view kPhysical = "physical";
inline constexpr std::string_view kArchitecture = "amd64";
inline constexpr std::string_view kContainerMarker = "/.dockerenv";
inline constexpr std::string_view kContainerVariables[] = {"KUBERNETES_SERVICE_HOST", "KUBERNETES_PORT"};

struct HardwareInfo {
  std::string Environment;
  OptionalText CPUSerial;
  OptionalText MotherboardUUID;
  OptionalText DiskSerial;
  OptionalText VMUuid;
  std::string Platform;
  std::string Architecture;
};

enum class OS { Darwin, Linux };

// One build's word, its own tests and its four probes.
struct Build {
  OS os;
  std::string_view platform;
  bool (*isContainerCgroup)(System&);  // null in a build without the control-group test
  bool (*envVarNonEmpty)(System&, const std::string& name);
  bool (*isVirtualMachine)(System&);
  OptionalText (*getCPUSerial)(System&);
  OptionalText (*getMotherboardUUID)(System&);
  OptionalText (*getDiskSerial)(System&);
  OptionalText (*getVMUUID)(System&);
};

// Nothing for the empty text, else a copy of it.
OptionalText stringPtr(std::string_view text);

bool isContainer(System& system, const Build& build);
std::string detectEnvironment(System& system, const Build& build);

// Decides the environment and runs the probes it calls for.
HardwareInfo collectHardwareInfo(System& system, const Build& build);

// The whole report: nine lines, each ending with a line feed.
std::string composeReport(const HardwareInfo& info, OS os);

// The program: decide, probe, compose, write. Returns the exit status.
int runReporter(System& system, const Build& build);

}  // namespace ferrow
