// The macOS build: its virtual-machine test and its four probes.
#pragma once

#include <string>
#include <string_view>

#include "tools/ferrow/main.h"

namespace ferrow::darwin_hw {

inline constexpr std::string_view kSerialNumberCommand =
    "system_profiler SPHardwareDataType | grep 'Serial Number (system)' | awk '{print $NF}'";
inline constexpr std::string_view kPlatformUUIDCommand =
    "ioreg -rd1 -c IOPlatformExpertDevice | grep IOPlatformUUID | awk '{print $NF}' | tr -d '\"'";
inline constexpr std::string_view kMediaNameCommand =
    "diskutil info disk0 | grep 'Device / Media Name' | awk -F: '{print $2}'";

// Unlike the Linux build, the value's bytes are not checked.
bool envVarNonEmpty(System& system, const std::string& name);
// The processor brand string names VMware or VirtualBox.
bool isVirtualMachine(System& system);

OptionalText getCPUSerial(System& system);
OptionalText getMotherboardUUID(System& system);
OptionalText getDiskSerial(System& system);
OptionalText getVMUUID(System& system);

}  // namespace ferrow::darwin_hw

namespace ferrow {
const Build& darwinBuild();
}
