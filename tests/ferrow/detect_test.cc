// The environment decision of both builds: the order of the tests, which
// tests start a child, and the letter-case rules.
#include <gtest/gtest.h>

#include <functional>

#include "tests/ferrow/fake_system.h"
#include "tools/ferrow/hardware/linux.h"
#include "tools/ferrow/hardware_darwin.h"
#include "tools/ferrow/main.h"

namespace {

using ferrow_test::exits;
using ferrow_test::FakeSystem;
using ferrow_test::prints;

// The name FakeSystem records in `started` when the Linux build runs its detection tool; a case
// expects it in `started` only if the decision got past the marker, control-group and variable
// tests.
const std::string kDetectVirt = "systemd-detect-virt";
// The macOS build's brand query is recorded as one string with its arguments, so the Darwin cases
// list this whole text in `started`.
const std::string kBrandQuery = "sysctl -n machdep.cpu.brand_string";

// One decision case: how the fake machine is set up, the word detectEnvironment must return, and
// every program it must have started, in order; an empty `started` means the decision was made
// without any child.
struct DecisionCase {
  std::string name;
  // Fills the fake's files, environment, existing paths and program answers before the decision
  // runs; whatever it leaves out counts as absent or unreadable.
  std::function<void(FakeSystem&)> machine;
  std::string word;
  // Compared with fake.started as a whole vector, so both the order and the number of starts
  // matter.
  std::vector<std::string> started;
};

// Gives each instance the case's own name in gtest's output, so names must be unique and usable as
// identifiers.
std::string caseName(const ::testing::TestParamInfo<DecisionCase>& info) { return info.param.name; }

class LinuxDecision : public ::testing::TestWithParam<DecisionCase> {};

// The fake starts empty, so a case sets only the sources it needs; NothingReadableIsPhysical shows
// that an empty machine ends at physical after one start.
TEST_P(LinuxDecision, FirstHoldingTestDecides) {
  FakeSystem fake;
  GetParam().machine(fake);
  EXPECT_EQ(ferrow::detectEnvironment(fake, ferrow::linuxBuild()), GetParam().word);
  // This check shows which tests start a child. In the container cases the list is empty, so the
  // marker, control-group and variable tests all decide without starting anything.
  EXPECT_EQ(fake.started, GetParam().started);
}

// Every later test would say something else, so only the order can give the word.
void everythingElseHolds(FakeSystem& fake) {
  // A runtime word in lower case in the first process's control-group file; CgroupDocker needs
  // nothing more than this setup to give container with no start.
  fake.files["/proc/1/cgroup"] = "0::/system.slice/docker-1.scope\n";
  fake.env["KUBERNETES_SERVICE_HOST"] = "10.96.0.1";
  // This would give vm if the decision ever reached the detection tool; because the container
  // cases expect no start, reaching it would show up in `started`.
  fake.program(kDetectVirt, prints("kvm\n"));
  // The vendor file is the last source, and this one names a hypervisor.
  fake.files["/sys/class/dmi/id/sys_vendor"] = "QEMU\n";
}

// The Linux cases follow the decision's order: the marker file; control-group words matched
// anywhere, in lower case only, and only when the file is valid UTF-8; the two variables, counted
// only when non-empty and valid UTF-8; the detection tool; then the vendor file, searched without
// regard to letter case for a known word anywhere in its text.
INSTANTIATE_TEST_SUITE_P(
    Detect, LinuxDecision,
    ::testing::Values(
        DecisionCase{"MarkerBeatsEverything",
                     [](FakeSystem& f) {
                       // The marker is added on top of every other positive source, and the result
                       // is still container with nothing started.
                       everythingElseHolds(f);
                       f.existing.insert("/.dockerenv");
                     },
                     "container",
                     {}},
        DecisionCase{"CgroupDocker", [](FakeSystem& f) { everythingElseHolds(f); }, "container", {}},
        DecisionCase{"CgroupKubepods",
                     [](FakeSystem& f) { f.files["/proc/1/cgroup"] = "12:pids:/kubepods/besteffort/pod1\n"; },
                     "container",
                     {}},
        DecisionCase{"CgroupContainerdAnywhere",
                     [](FakeSystem& f) { f.files["/proc/1/cgroup"] = "0::/system.slice/xcontainerdx.service"; },
                     "container",
                     {}},
        DecisionCase{"CgroupWordsInCapitalsDoNotCount",
                     [](FakeSystem& f) { f.files["/proc/1/cgroup"] = "0::/DOCKER/Kubepods/ContainerD\n"; },
                     "physical",
                     {kDetectVirt}},
        DecisionCase{"CgroupNotUtf8DoesNotCount",
                     [](FakeSystem& f) { f.files["/proc/1/cgroup"] = "0::/docker/\xff\n"; },
                     "physical",
                     {kDetectVirt}},
        DecisionCase{"ServiceHostVariable",
                     [](FakeSystem& f) {
                       // Only the service-host variable says container. The detection tool is set
                       // to answer kvm, yet `started` stays empty, so the variables are checked
                       // before any child is started.
                       f.env["KUBERNETES_SERVICE_HOST"] = "10.96.0.1";
                       f.program(kDetectVirt, prints("kvm"));
                     },
                     "container",
                     {}},
        DecisionCase{
            "PortVariable", [](FakeSystem& f) { f.env["KUBERNETES_PORT"] = "tcp://10.96.0.1:443"; }, "container", {}},
        DecisionCase{"EmptyVariablesDoNotCount",
                     [](FakeSystem& f) {
                       // Both variables are present but empty and count as absent, so the decision
                       // moves on to the detection tool, which the fake doesn't provide, and ends
                       // at physical.
                       f.env["KUBERNETES_SERVICE_HOST"] = "";
                       f.env["KUBERNETES_PORT"] = "";
                     },
                     "physical",
                     {kDetectVirt}},
        DecisionCase{"VariableNotUtf8DoesNotCount",
                     [](FakeSystem& f) { f.env["KUBERNETES_PORT"] = "\xff"; },
                     "physical",
                     {kDetectVirt}},
        DecisionCase{"DetectVirtNamesAnyHypervisor",
                     [](FakeSystem& f) {
                       // Any answer other than none names a hypervisor, even a word no list holds,
                       // and spaces around it don't prevent that; the result is vm before the
                       // vendor file, which names no hypervisor, is used.
                       f.program(kDetectVirt, prints("  something-new \n"));
                       f.files["/sys/class/dmi/id/sys_vendor"] = "Dell Inc.";
                     },
                     "vm",
                     {kDetectVirt}},
        DecisionCase{"DetectVirtNoneGoesOnToVendor",
                     [](FakeSystem& f) {
                       // An answer of none means the tool found no hypervisor, so the vendor file
                       // decides, and it gives vm here.
                       f.program(kDetectVirt, prints("none\n"));
                       f.files["/sys/class/dmi/id/sys_vendor"] = "QEMU\n";
                     },
                     "vm",
                     {kDetectVirt}},
        DecisionCase{"DetectVirtFailingWithAWordGoesOnToVendor",
                     [](FakeSystem& f) {
                       // The tool exits with 1 while printing a hypervisor word. A failed run's
                       // output is ignored, and the vendor file, which names no hypervisor, gives
                       // physical.
                       f.program(kDetectVirt, exits(1, "kvm\n"));
                       f.files["/sys/class/dmi/id/sys_vendor"] = "Dell Inc.\n";
                     },
                     "physical",
                     {kDetectVirt}},
        DecisionCase{"VendorWordInsideLongerName",
                     [](FakeSystem& f) { f.files["/sys/class/dmi/id/sys_vendor"] = "Amazon EC2\n"; },
                     "vm",
                     {kDetectVirt}},
        DecisionCase{"VendorInCapitals",
                     [](FakeSystem& f) { f.files["/sys/class/dmi/id/sys_vendor"] = "MICROSOFT CORPORATION"; },
                     "vm",
                     {kDetectVirt}},
        DecisionCase{"VendorGoogle",
                     [](FakeSystem& f) { f.files["/sys/class/dmi/id/sys_vendor"] = "Google\n"; },
                     "vm",
                     {kDetectVirt}},
        DecisionCase{
            "VendorXen", [](FakeSystem& f) { f.files["/sys/class/dmi/id/sys_vendor"] = "Xen"; }, "vm", {kDetectVirt}},
        DecisionCase{"VendorVMwareMixedCase",
                     [](FakeSystem& f) { f.files["/sys/class/dmi/id/sys_vendor"] = "VMware, Inc."; },
                     "vm",
                     {kDetectVirt}},
        DecisionCase{"VendorVirtualBox",
                     [](FakeSystem& f) { f.files["/sys/class/dmi/id/sys_vendor"] = "VirtualBox"; },
                     "vm",
                     {kDetectVirt}},
        // The full mapping gives the dotted capital I a second character, so no word matches.
        DecisionCase{"VendorDottedCapitalIKeepsItsDot",
                     [](FakeSystem& f) { f.files["/sys/class/dmi/id/sys_vendor"] = "V\u0130RTUALBOX\n"; },
                     "physical",
                     {kDetectVirt}},
        DecisionCase{"OtherVendorIsPhysical",
                     [](FakeSystem& f) { f.files["/sys/class/dmi/id/sys_vendor"] = "LENOVO\n"; },
                     "physical",
                     {kDetectVirt}},
        DecisionCase{"NothingReadableIsPhysical", [](FakeSystem&) {}, "physical", {kDetectVirt}}),
    caseName);

// Like LinuxDecision, this fixture holds no state of its own.
class DarwinDecision : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(DarwinDecision, FirstHoldingTestDecides) {
  FakeSystem fake;
  GetParam().machine(fake);
  // The same detectEnvironment runs on the same kind of fake; only the build value differs, and it
  // alone changes which tests run and how letter case is folded.
  EXPECT_EQ(ferrow::detectEnvironment(fake, ferrow::darwinBuild()), GetParam().word);
  EXPECT_EQ(fake.started, GetParam().started);
}

// The macOS order: the marker file, then the variables, which only need to be non-empty and whose
// bytes aren't checked, then the brand query. There is no control-group test. A brand is matched
// without regard to letter case, using the simple mapping, and a hypervisor name outside the
// build's list gives physical.
INSTANTIATE_TEST_SUITE_P(
    Detect, DarwinDecision,
    ::testing::Values(
        DecisionCase{"MarkerBeatsEverything",
                     [](FakeSystem& f) {
                       // The marker sits beside a variable and a brand that names a hypervisor;
                       // the result is still container with no start.
                       f.existing.insert("/.dockerenv");
                       f.env["KUBERNETES_SERVICE_HOST"] = "10.96.0.1";
                       f.program(kBrandQuery, prints("VMware Virtual Platform"));
                     },
                     "container",
                     {}},
        DecisionCase{"ServiceHostVariable",
                     [](FakeSystem& f) {
                       // The variable decides before the brand query is started, although the
                       // query would answer with a hypervisor.
                       f.env["KUBERNETES_SERVICE_HOST"] = "10.96.0.1";
                       f.program(kBrandQuery, prints("VMware Virtual Platform"));
                     },
                     "container",
                     {}},
        DecisionCase{
            "PortVariable", [](FakeSystem& f) { f.env["KUBERNETES_PORT"] = "tcp://10.96.0.1:443"; }, "container", {}},
        DecisionCase{
            "VariableBytesAreNotChecked", [](FakeSystem& f) { f.env["KUBERNETES_PORT"] = "\xff"; }, "container", {}},
        DecisionCase{"EmptyVariableDoesNotCount",
                     [](FakeSystem& f) { f.env["KUBERNETES_SERVICE_HOST"] = ""; },
                     "physical",
                     {kBrandQuery}},
        DecisionCase{"NoControlGroupTest",
                     [](FakeSystem& f) { f.files["/proc/1/cgroup"] = "0::/docker/1\n"; },
                     "physical",
                     {kBrandQuery}},
        DecisionCase{"BrandVMwareMixedCase",
                     [](FakeSystem& f) { f.program(kBrandQuery, prints("  VmWaRe Virtual CPU\n")); },
                     "vm",
                     {kBrandQuery}},
        DecisionCase{"BrandVirtualBoxCapitals",
                     [](FakeSystem& f) { f.program(kBrandQuery, prints("VIRTUALBOX\n")); },
                     "vm",
                     {kBrandQuery}},
        // The simple mapping gives the dotted capital I a plain i.
        DecisionCase{"BrandDottedCapitalIMatches",
                     [](FakeSystem& f) { f.program(kBrandQuery, prints("V\u0130RTUALBOX CPU\n")); },
                     "vm",
                     {kBrandQuery}},
        DecisionCase{"BrandWithStrayByteStillMatches",
                     [](FakeSystem& f) {
                       // Invalid bytes on either side of the word don't stop the match, whereas in
                       // the Linux build invalid UTF-8 voids a whole control-group file or
                       // variable.
                       f.program(kBrandQuery, prints("\xff"
                                                     "VMware\xfe"));
                     },
                     "vm",
                     {kBrandQuery}},
        DecisionCase{"OtherHypervisorIsPhysical",
                     [](FakeSystem& f) { f.program(kBrandQuery, prints("QEMU Virtual CPU version 2.5+\n")); },
                     "physical",
                     {kBrandQuery}},
        DecisionCase{"BrandFailingWithAWordIsPhysical",
                     [](FakeSystem& f) { f.program(kBrandQuery, exits(1, "VMware")); },
                     "physical",
                     {kBrandQuery}},
        DecisionCase{"SysctlMissingIsPhysical", [](FakeSystem&) {}, "physical", {kBrandQuery}}),
    caseName);

}  // namespace
