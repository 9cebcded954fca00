// The Linux build: the probe runner and file reads its tests and probes share,
// its container and virtual-machine tests and its four probes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/ferrow/main.h"

namespace ferrow::linux_hw {

inline constexpr std::string_view kProcessorIDCommand = "dmidecode -t processor 2>/dev/null | grep 'ID:' | head -1";
inline constexpr std::string_view kSystemUUIDCommand = "dmidecode -s system-uuid 2>/dev/null";
inline constexpr std::string_view kBlockSerialCommand =
    "lsblk -o NAME,SERIAL -n 2>/dev/null | grep '^sda' | awk '{print $2}'";
inline constexpr std::string_view kDriveSerialCommand =
    "hdparm -I /dev/sda 2>/dev/null | grep 'Serial Number' | awk '{print $NF}'";
inline constexpr std::string_view kCgroupPath = "/proc/1/cgroup";
inline constexpr std::string_view kCpuInfoPath = "/proc/cpuinfo";
inline constexpr std::string_view kSysVendorPath = "/sys/class/dmi/id/sys_vendor";
inline constexpr std::string_view kProductUUIDPath = "/sys/class/dmi/id/product_uuid";

// The trimmed standard output of a program that ended with exit code 0 and
// printed more than white space; invalid UTF-8 becomes U+FFFD.
OptionalText runCommand(System& system, const std::string& program, const std::vector<std::string>& args);
OptionalText runShell(System& system, std::string_view commandLine);
// A whole file that is valid UTF-8, untrimmed.
OptionalText readText(System& system, const std::string& path);
OptionalText readTrimmedFile(System& system, const std::string& path);
bool envVarNonEmpty(System& system, const std::string& name);

bool isContainerCgroup(System& system);
bool isVMVendor(System& system);
bool isVirtualMachine(System& system);

OptionalText hashCPUModel(System& system);
OptionalText getCPUSerial(System& system);
OptionalText getMotherboardUUID(System& system);
OptionalText getDiskSerial(System& system);
OptionalText getVMUUID(System& system);

}  // namespace ferrow::linux_hw

namespace ferrow {
const Build& linuxBuild();
}
