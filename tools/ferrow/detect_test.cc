// The environment decision of both builds: the order of the tests, which
// tests start a child, and the letter-case rules.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/ferrow/fake_system.h"
#include "tools/ferrow/hardware/linux.h"
#include "tools/ferrow/hardware_darwin.h"
#include "tools/ferrow/main.h"

namespace {

using ferrow::OS;
using ferrow_test::exits;
using ferrow_test::FakeSystem;
using ferrow_test::prints;

// The command texts FakeSystem records and answers for each build's probe, built as the program
// followed by each argument after one space; any other spacing leaves the probe unanswered.
const std::string kDetectVirt = "systemd-detect-virt";
const std::string kBrandQuery = "sysctl -n machdep.cpu.brand_string";

// The builds a case is run on.
enum class Builds { Linux, Darwin, Both };

// What the decision starts: nothing, or the build's one machine probe
// (systemd-detect-virt on Linux, the processor-brand query on macOS).
enum class Starts { Nothing, Probe };

// One row of the decision table: the builds it runs on, a name that also becomes part of the test
// name, a setup that scripts the fake machine, the word detectEnvironment must return, and whether
// the build's probe must be the one child started.
struct DecisionCase {
  Builds builds;
  std::string name;
  std::function<void(FakeSystem&)> machine;
  std::string word;
  Starts starts;
};

// One case on one build.
struct BuildCase {
  OS os;
  DecisionCase decision;
};

// Any OS other than Darwin is named Linux; the name starts both failure messages and generated
// test names, e.g. "Darwin_BrandVirtualBoxCapitals".
std::string buildName(OS os) { return os == OS::Darwin ? "Darwin" : "Linux"; }

// For failure messages: GoogleTest would print the case's bytes.
void PrintTo(const BuildCase& c, std::ostream* out) { *out << buildName(c.os) << " " << c.decision.name; }

// Each row keeps the table's order, and a Both case gives a Linux row then a Darwin row; e.g.
// cases marked Both, Linux and Darwin give four rows.
std::vector<BuildCase> onEachBuild(const std::vector<DecisionCase>& cases) {
  std::vector<BuildCase> rows;
  for (const DecisionCase& c : cases) {
    if (c.builds != Builds::Darwin) rows.push_back({OS::Linux, c});
    if (c.builds != Builds::Linux) rows.push_back({OS::Darwin, c});
  }
  return rows;
}

class Decision : public ::testing::TestWithParam<BuildCase> {};

// Checks both the returned word and the whole list of started commands, so an extra child such as
// a shell line fails the case as surely as a wrong word.
TEST_P(Decision, FirstHoldingTestDecides) {
  const auto& [os, c] = GetParam();
  FakeSystem fake;
  c.machine(fake);
  const ferrow::Build& build = os == OS::Darwin ? ferrow::darwinBuild() : ferrow::linuxBuild();
  EXPECT_EQ(ferrow::detectEnvironment(fake, build), c.word);
  std::vector<std::string> started;
  // The expected list holds the build's own probe or nothing; a case marked Nothing therefore
  // proves that an earlier test decided before the probe could start.
  if (c.starts == Starts::Probe) started.push_back(os == OS::Darwin ? kBrandQuery : kDetectVirt);
  EXPECT_EQ(fake.started, started);
}

// Both builds' machine probes name a hypervisor.
void probesSayVirtual(FakeSystem& fake) {
  // Both probes are scripted so one helper serves either build; the build under test starts only
  // its own command, and the other answer goes unused.
  fake.program(kDetectVirt, prints("kvm\n"));
  fake.program(kBrandQuery, prints("VMware Virtual Platform"));
}

// Every later test holds too: only the order keeps the machine probe from
// starting and saying "vm".
void everythingElseHolds(FakeSystem& fake) {
  // The cgroup line names a container, but only the Linux build reads this file (see
  // NoControlGroupTest), so on Darwin the variable set next is the first test that holds after the
  // marker.
  fake.files["/proc/1/cgroup"] = "0::/system.slice/docker-1.scope\n";
  fake.env["KUBERNETES_SERVICE_HOST"] = "10.96.0.1";
  probesSayVirtual(fake);
  // The vendor file is the Linux fallback after systemd-detect-virt, so even a silent probe would
  // still lead to "vm".
  fake.files["/sys/class/dmi/id/sys_vendor"] = "QEMU\n";
}

// Each row is named build_case, e.g. Linux_CgroupKubepods; GoogleTest needs these names to be
// unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Detect, Decision,
    ::testing::ValuesIn(onEachBuild({
        // The marker file.
        {Builds::Both, "MarkerBeatsEverything",
         [](FakeSystem& f) {
           everythingElseHolds(f);
           // The marker is added only as an existing path with no content, which is enough because
           // fileExists counts a path found in either existing or files.
           f.existing.insert("/.dockerenv");
         },
         "container", Starts::Nothing},

        // The control group of the first process: Linux only.
        {Builds::Linux, "CgroupDocker", everythingElseHolds, "container", Starts::Nothing},
        {Builds::Linux, "CgroupKubepods",
         [](FakeSystem& f) { f.files["/proc/1/cgroup"] = "12:pids:/kubepods/besteffort/pod1\n"; }, "container",
         Starts::Nothing},
        {Builds::Linux, "CgroupContainerdAnywhere",
         [](FakeSystem& f) { f.files["/proc/1/cgroup"] = "0::/system.slice/xcontainerdx.service"; }, "container",
         Starts::Nothing},
        {Builds::Linux, "CgroupWordsInCapitalsDoNotCount",
         [](FakeSystem& f) { f.files["/proc/1/cgroup"] = "0::/DOCKER/Kubepods/ContainerD\n"; }, "physical",
         Starts::Probe},
        {Builds::Linux, "CgroupNotUtf8DoesNotCount",
         [](FakeSystem& f) { f.files["/proc/1/cgroup"] = "0::/docker/\xff\n"; }, "physical", Starts::Probe},
        {Builds::Darwin, "NoControlGroupTest", [](FakeSystem& f) { f.files["/proc/1/cgroup"] = "0::/docker/1\n"; },
         "physical", Starts::Probe},

        // The orchestrator's variables.
        {Builds::Both, "ServiceHostVariable",
         [](FakeSystem& f) {
           // The probes say virtual here too, yet the case expects "container" and no starts,
           // showing that the variable test runs before the probe on both builds.
           f.env["KUBERNETES_SERVICE_HOST"] = "10.96.0.1";
           probesSayVirtual(f);
         },
         "container", Starts::Nothing},
        {Builds::Both, "PortVariable", [](FakeSystem& f) { f.env["KUBERNETES_PORT"] = "tcp://10.96.0.1:443"; },
         "container", Starts::Nothing},
        {Builds::Both, "EmptyVariablesDoNotCount",
         [](FakeSystem& f) {
           // Set but empty variables count as unset; with nothing else scripted the probe starts
           // and gets no answer, so both builds end at "physical".
           f.env["KUBERNETES_SERVICE_HOST"] = "";
           f.env["KUBERNETES_PORT"] = "";
         },
         "physical", Starts::Probe},
        {Builds::Linux, "VariableNotUtf8DoesNotCount", [](FakeSystem& f) { f.env["KUBERNETES_PORT"] = "\xff"; },
         "physical", Starts::Probe},
        {Builds::Darwin, "VariableBytesAreNotChecked", [](FakeSystem& f) { f.env["KUBERNETES_PORT"] = "\xff"; },
         "container", Starts::Nothing},

        // Linux: systemd-detect-virt, then the vendor file.
        {Builds::Linux, "DetectVirtNamesAnyHypervisor",
         [](FakeSystem& f) {
           // Output is trimmed before it is compared, so any word other than "none" means a
           // virtual machine; the vendor file holds no listed word, so the probe alone decided
           // here.
           f.program(kDetectVirt, prints("  something-new \n"));
           f.files["/sys/class/dmi/id/sys_vendor"] = "Dell Inc.";
         },
         "vm", Starts::Probe},
        {Builds::Linux, "DetectVirtNoneGoesOnToVendor",
         [](FakeSystem& f) {
           // An answer of "none" does not end the search: the vendor file is still read, and its
           // listed word gives "vm".
           f.program(kDetectVirt, prints("none\n"));
           f.files["/sys/class/dmi/id/sys_vendor"] = "QEMU\n";
         },
         "vm", Starts::Probe},
        {Builds::Linux, "DetectVirtFailingWithAWordGoesOnToVendor",
         [](FakeSystem& f) {
           // A nonzero exit discards the output even though it names a hypervisor, so the vendor
           // file, which holds no listed word, decides "physical".
           f.program(kDetectVirt, exits(1, "kvm\n"));
           f.files["/sys/class/dmi/id/sys_vendor"] = "Dell Inc.\n";
         },
         "physical", Starts::Probe},
        {Builds::Linux, "VendorWordInsideLongerName",
         [](FakeSystem& f) { f.files["/sys/class/dmi/id/sys_vendor"] = "Amazon EC2\n"; }, "vm", Starts::Probe},
        {Builds::Linux, "VendorInCapitals",
         [](FakeSystem& f) { f.files["/sys/class/dmi/id/sys_vendor"] = "MICROSOFT CORPORATION"; }, "vm",
         Starts::Probe},
        {Builds::Linux, "VendorGoogle", [](FakeSystem& f) { f.files["/sys/class/dmi/id/sys_vendor"] = "Google\n"; },
         "vm", Starts::Probe},
        {Builds::Linux, "VendorXen", [](FakeSystem& f) { f.files["/sys/class/dmi/id/sys_vendor"] = "Xen"; }, "vm",
         Starts::Probe},
        {Builds::Linux, "VendorVMwareMixedCase",
         [](FakeSystem& f) { f.files["/sys/class/dmi/id/sys_vendor"] = "VMware, Inc."; }, "vm", Starts::Probe},
        {Builds::Linux, "VendorVirtualBox",
         [](FakeSystem& f) { f.files["/sys/class/dmi/id/sys_vendor"] = "VirtualBox"; }, "vm", Starts::Probe},
        // The full mapping gives the dotted capital I a second character, so no word matches.
        {Builds::Linux, "VendorDottedCapitalIKeepsItsDot",
         [](FakeSystem& f) { f.files["/sys/class/dmi/id/sys_vendor"] = "V\u0130RTUALBOX\n"; }, "physical",
         Starts::Probe},
        {Builds::Linux, "OtherVendorIsPhysical",
         [](FakeSystem& f) { f.files["/sys/class/dmi/id/sys_vendor"] = "LENOVO\n"; }, "physical", Starts::Probe},

        // macOS: the processor brand.
        {Builds::Darwin, "BrandVMwareMixedCase",
         [](FakeSystem& f) { f.program(kBrandQuery, prints("  VmWaRe Virtual CPU\n")); }, "vm", Starts::Probe},
        {Builds::Darwin, "BrandVirtualBoxCapitals",
         [](FakeSystem& f) { f.program(kBrandQuery, prints("VIRTUALBOX\n")); }, "vm", Starts::Probe},
        // The simple mapping gives the dotted capital I a plain i.
        {Builds::Darwin, "BrandDottedCapitalIMatches",
         [](FakeSystem& f) { f.program(kBrandQuery, prints("V\u0130RTUALBOX CPU\n")); }, "vm", Starts::Probe},
        {Builds::Darwin, "BrandWithStrayByteStillMatches",
         [](FakeSystem& f) {
           // Bytes that are not UTF-8 around the brand do not stop the match on this build, unlike
           // the Linux cgroup and variable tests, which reject such bytes.
           f.program(kBrandQuery, prints("\xff"
                                         "VMware\xfe"));
         },
         "vm", Starts::Probe},
        {Builds::Darwin, "OtherHypervisorIsPhysical",
         [](FakeSystem& f) { f.program(kBrandQuery, prints("QEMU Virtual CPU version 2.5+\n")); }, "physical",
         Starts::Probe},
        {Builds::Darwin, "BrandFailingWithAWordIsPhysical",
         [](FakeSystem& f) { f.program(kBrandQuery, exits(1, "VMware")); }, "physical", Starts::Probe},

        // Nothing to read and no probe that starts.
        {Builds::Both, "NothingAnswersIsPhysical", [](FakeSystem&) {}, "physical", Starts::Probe},
    })),
    [](const auto& info) { return buildName(info.param.os) + "_" + info.param.decision.name; });

}  // namespace
