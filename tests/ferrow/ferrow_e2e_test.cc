// Both reporter builds run end to end inside a private root: stand-in tools
// answer per case and record what they were asked, no network exists, and the
// reporter's exact output bytes, streams and exit status are compared.
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/ferrow/private_root.h"
#include "tests/support/child_process.h"

namespace {

using ferrow_test::PrivateRoot;
using ferrow_test::RootRun;
using ferrow_test::ToolAnswer;
using Log = std::vector<std::vector<std::string>>;

// Paths to the two reporter programs and to the signal helpers, set by the build as macros.
const std::string kLinux = FERROW_LINUX_BIN;
const std::string kDarwin = FERROW_DARWIN_BIN;
// The reporter is started through this launcher in the signal cases. The probe is installed in a
// tool's place and logs its name together with the signals it found ignored and blocked (see
// cleanStart).
const std::string kSignalLauncher = FERROW_SIGNAL_LAUNCHER;
const std::string kSignalProbe = FERROW_SIGNAL_PROBE;

// Skips the test, giving PrivateRoot's reason, when no private root can be made; an empty reason
// means carry on. The if's init-statement keeps `why` inside the if, and do/while(0) makes the
// macro one statement that takes a semicolon.
#define SKIP_WITHOUT_PRIVATE_ROOT()                                                            \
  do {                                                                                         \
    if (std::string why = PrivateRoot::unavailableReason(); !why.empty()) GTEST_SKIP() << why; \
  } while (0)

// Builds the exact expected bytes: fixed key order, two-space indent and a final newline. The
// environment and platform are quoted here, while the four id fields arrive already as JSON text,
// either null or q(...). The architecture is always amd64.
std::string report(const std::string& environment, const std::string& cpu, const std::string& board,
                   const std::string& disk, const std::string& vm, const std::string& platform) {
  return "{\n  \"environment\": \"" + environment + "\",\n  \"cpuSerial\": " + cpu +
         ",\n  \"motherboardUuid\": " + board + ",\n  \"diskSerial\": " + disk + ",\n  \"vmUuid\": " + vm +
         ",\n  \"platform\": \"" + platform + "\",\n  \"architecture\": \"amd64\"\n}\n";
}

// Adds quotes but escapes nothing, so callers pass text that is already escaped, as in
// AzureTakenWhateverItHolds.
std::string q(const std::string& text) { return "\"" + text + "\""; }

// A tool the reporter runs directly is logged as its name alone when started without arguments,
// with no shell entry before it.
const std::string kDetectVirt = "systemd-detect-virt";
// curl's arguments as the tool logs them once sh has run kAwsLine; the single quotes in the Azure
// and Google lines are gone, so a header stays one word.
const std::vector<std::string> kAwsArgs = {
    "curl", "-s", "http://169.254.169.254/latest/meta-data/instance-id", "--connect-timeout", "1", "--max-time", "2"};
const std::vector<std::string> kAzureArgs = {
    "curl",
    "-s",
    "-H",
    "Metadata:true",
    "http://169.254.169.254/metadata/instance/compute/vmId?api-version=2021-02-01&format=text",
    "--connect-timeout",
    "1",
    "--max-time",
    "2"};
const std::vector<std::string> kGoogleArgs = {"curl",
                                              "-s",
                                              "-H",
                                              "Metadata-Flavor: Google",
                                              "http://metadata.google.internal/computeMetadata/v1/instance/id",
                                              "--connect-timeout",
                                              "1",
                                              "--max-time",
                                              "2"};

// Drops element 0, the program name, and joins the rest with single spaces; tool answers are keyed
// by this form. For example, {"dmidecode", "-t", "processor"} gives "-t processor". A vector of
// zero or one element gives "".
std::string joined(const std::vector<std::string>& args) {
  std::string text;
  // The ternary puts a space before every word except the first.
  for (std::size_t i = 1; i < args.size(); ++i) text += (i > 1 ? " " : "") + args[i];
  return text;
}

// The exact line the reporter hands to sh -c, including its redirect of standard error; the log
// shows it as shell(kAwsLine), followed by curl's own entry if curl is installed.
const std::string kAwsLine =
    "curl -s http://169.254.169.254/latest/meta-data/instance-id --connect-timeout 1 --max-time 2 2>/dev/null";
const std::string kAzureLine =
    "curl -s -H 'Metadata:true' "
    "'http://169.254.169.254/metadata/instance/compute/vmId?api-version=2021-02-01&format=text' "
    "--connect-timeout 1 --max-time 2 2>/dev/null";
const std::string kGoogleLine =
    "curl -s -H 'Metadata-Flavor: Google' 'http://metadata.google.internal/computeMetadata/v1/instance/id' "
    "--connect-timeout 1 --max-time 2 2>/dev/null";
// Only sh and the installed tool show up in the log. grep and head run too and count in
// `processes`, which is how PhysicalMachineFromItsFirstSources reaches 9.
const std::string kProcessorLine = "dmidecode -t processor 2>/dev/null | grep 'ID:' | head -1";
const std::string kSystemUUIDLine = "dmidecode -s system-uuid 2>/dev/null";
// Prints the second column of each line that begins with sda, so sda1 and sdab also match;
// InnerLineBreaksStayInOneValue shows the result.
const std::string kLsblkLine = "lsblk -o NAME,SERIAL -n 2>/dev/null | grep '^sda' | awk '{print $2}'";
// Used only when the lsblk pipeline gives nothing; in PhysicalMachineFromItsFallbacks it takes the
// last field of the Serial Number line.
const std::string kHdparmLine = "hdparm -I /dev/sda 2>/dev/null | grep 'Serial Number' | awk '{print $NF}'";
const std::string kSerialLine =
    "system_profiler SPHardwareDataType | grep 'Serial Number (system)' | awk '{print $NF}'";
// tr removes the double quotes, so a line such as "IOPlatformUUID" = "BOARD-UUID" gives
// BOARD-UUID.
const std::string kIoregLine =
    "ioreg -rd1 -c IOPlatformExpertDevice | grep IOPlatformUUID | awk '{print $NF}' | tr -d '\"'";
// Splits at the colon, so the value begins with the spaces after it; the expected report has them
// trimmed.
const std::string kDiskutilLine = "diskutil info disk0 | grep 'Device / Media Name' | awk -F: '{print $2}'";

// The log entry for a line the reporter ran through sh -c.
std::vector<std::string> shell(const std::string& line) { return {"sh", "-c", line}; }

// No failure recorded for the run, nothing on the reporter's standard error, and status 0; stderr
// text from the tools themselves must never reach run.err.
void expectClean(const RootRun& run) {
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

// ---- The container report and the marker file ----

struct BuildCase {
  std::string name;
  std::string binary;
  // The word expected in the report's platform field.
  std::string platform;
};

class EachBuild : public ::testing::TestWithParam<BuildCase> {};

TEST_P(EachBuild, MarkerFileGivesContainerReportWithoutAnyProcess) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  // The marker sits beside a variable and two tools that would point elsewhere.
  root.file("/.dockerenv", "");
  root.env("KUBERNETES_SERVICE_HOST", "10.96.0.1");
  root.tool(kDetectVirt, ToolAnswer{"kvm\n"});
  root.tool("sysctl", ToolAnswer{"VMware\n"});
  // No arguments, help-like words, an empty word and invalid UTF-8 all give the same report, so
  // arguments are never read.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"--help"}, {"-V", "extra words", ""}, {"--json=false", "\xff"}}) {
    RootRun run = root.run(GetParam().binary, args);
    expectClean(run);
    EXPECT_EQ(run.out, report("container", "null", "null", "null", "null", GetParam().platform));
    // No child at all, not even the tools set up above, and nothing logged.
    EXPECT_EQ(run.processes, 0);
    EXPECT_TRUE(run.log.empty());
  }
}

TEST_P(EachBuild, FailedWriteToStandardOutput) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  root.file("/.dockerenv", "");
  // With the third argument true, writes to standard output fail with no space left, as the
  // expected texts show.
  RootRun run = root.run(GetParam().binary, {}, true);
  EXPECT_EQ(run.failure, "");
  // The builds word the failure differently; the macOS build must exit with exactly 1, while the
  // Linux one only needs a non-zero status.
  if (GetParam().platform == "darwin") {
    EXPECT_EQ(run.err, "Error encoding JSON: write /dev/stdout: no space left on device\n");
    EXPECT_EQ(run.status, 1);
  } else {
    EXPECT_EQ(run.err, "failed printing to stdout: No space left on device (os error 28)\n");
    EXPECT_NE(run.status, 0);
  }
  EXPECT_EQ(run.processes, 0);
}

TEST_P(EachBuild, ContainerVariableStartsNoProcess) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  // KUBERNETES_PORT alone is enough, and it starts no process.
  root.env("KUBERNETES_PORT", "tcp://10.96.0.1:443");
  RootRun run = root.run(GetParam().binary);
  expectClean(run);
  EXPECT_EQ(run.out, report("container", "null", "null", "null", "null", GetParam().platform));
  EXPECT_EQ(run.processes, 0);
}

// Each test in EachBuild runs once per build.
INSTANTIATE_TEST_SUITE_P(Ferrow, EachBuild,
                         ::testing::Values(BuildCase{"Linux", kLinux, "linux"}, BuildCase{"Darwin", kDarwin, "darwin"}),
                         [](const auto& info) { return info.param.name; });

// ---- The Linux build ----

const std::string kProcessorTable =
    "# dmidecode 3.4\nGetting SMBIOS data from sysfs.\nSMBIOS 3.2.0 present.\n\n"
    "Handle 0x0052, DMI type 4, 48 bytes\nProcessor Information\n\tSocket Designation: U3E1\n"
    "\tType: Central Processor\n\tFamily: Core i7\n\tManufacturer: Intel(R) Corporation\n"
    "\tID: EA 06 08 00 FF FB EB BF\n\tSignature: Type 0, Family 6, Model 142, Stepping 10\n";

// containerd in the control-group file gives container; the detection tool is installed, but
// processes is 0, so it is never reached.
TEST(LinuxBuild, ControlGroupGivesContainerWithoutAnyProcess) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  root.file("/proc/1/cgroup", "0::/system.slice/containerd.service\n");
  root.tool(kDetectVirt, ToolAnswer{"kvm\n"});
  RootRun run = root.run(kLinux);
  expectClean(run);
  EXPECT_EQ(run.out, report("container", "null", "null", "null", "null", "linux"));
  EXPECT_EQ(run.processes, 0);
}

TEST(LinuxBuild, PhysicalMachineFromItsFirstSources) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  // A control-group line without any runtime word, so this test doesn't decide.
  root.file("/proc/1/cgroup", "0::/init.scope\n");
  // Empty, so it counts as absent.
  root.env("KUBERNETES_SERVICE_HOST", "");
  // none, plus noise on standard error: the decision moves on, and expectClean shows the noise
  // never reaches the reporter's own err.
  root.tool(kDetectVirt, ToolAnswer{"none\n", 0, "detection noise on standard error\n"});
  root.file("/sys/class/dmi/id/sys_vendor", "Dell Inc.\n");
  // The board id is read from this file, and no system-uuid pipeline appears in the log, so the
  // file comes before dmidecode.
  root.file("/sys/class/dmi/id/product_uuid", "4c4c4544-0042-3510-8051-b4c04f4e3732\n");
  // Answers only the "-t processor" arguments; the ID line's spaces are dropped, so "EA 06 08 00
  // FF FB EB BF" becomes "EA060800FFFBEBBF".
  root.tool("dmidecode", {{"-t processor", ToolAnswer{kProcessorTable, 0, "# warning\n"}}});
  // The partition line starts with tree-drawing bytes and so fails ^sda, and the other disk
  // doesn't match either, leaving only sda's serial.
  root.tool("lsblk", ToolAnswer{"sda    S4EVNF0M123456\n\xe2\x94\x9c\xe2\x94\x80sda1 \nnvme0n1 X\n"});
  RootRun run = root.run(kLinux);
  expectClean(run);
  // The detection tool, then two pipelines of a shell and its three commands each.
  EXPECT_EQ(run.processes, 9);
  EXPECT_EQ(run.out, report("physical", q("EA060800FFFBEBBF"), q("4c4c4544-0042-3510-8051-b4c04f4e3732"),
                            q("S4EVNF0M123456"), "null", "linux"));
  // Detection, the processor pipeline, then the lsblk pipeline; neither the system-uuid nor the
  // hdparm pipeline runs because the earlier sources answered.
  EXPECT_EQ(run.log, (Log{{kDetectVirt},
                          shell(kProcessorLine),
                          {"dmidecode", "-t", "processor"},
                          shell(kLsblkLine),
                          {"lsblk", "-o", "NAME,SERIAL", "-n"}}));
}

TEST(LinuxBuild, PhysicalMachineFromItsFallbacks) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  // The cpu value equals the one the signal case gets from a file holding only the first model
  // name, so the second processor's lines play no part.
  root.file("/proc/cpuinfo", "processor\t: 0\nmodel name\t: abc\n\nprocessor\t: 1\nmodel name\t: other\n");
  // Only spaces counts as missing, so dmidecode's system-uuid answer is used instead.
  root.file("/sys/class/dmi/id/product_uuid", "  \n");
  // An ID line holding only spaces counts as no id, which sends the cpu value to /proc/cpuinfo.
  root.tool("dmidecode", {{"-t processor", ToolAnswer{"Processor Information\n\tID:    \n"}},
                          {"-s system-uuid", ToolAnswer{"03000200-0400-0500-0006-000700080009\n"}}});
  // sda has no serial column and sdb fails the grep, so the pipeline gives nothing and hdparm is
  // tried.
  root.tool("lsblk", ToolAnswer{"sda\nsdb    OTHER\n"});
  root.tool("hdparm", ToolAnswer{"/dev/sda:\n\tModel Number:       WDC WD10EZEX\n"
                                 "\tSerial Number:      WD-WCC4N0XXXXXX\n"});
  RootRun run = root.run(kLinux);
  expectClean(run);
  EXPECT_EQ(run.out, report("physical", q("ba7816bf8f01cfea"), q("03000200-0400-0500-0006-000700080009"),
                            q("WD-WCC4N0XXXXXX"), "null", "linux"));
  // No detection tool is installed here, so the first start is the processor table.
  EXPECT_EQ(run.log, (Log{shell(kProcessorLine),
                          {"dmidecode", "-t", "processor"},
                          shell(kSystemUUIDLine),
                          {"dmidecode", "-s", "system-uuid"},
                          shell(kLsblkLine),
                          {"lsblk", "-o", "NAME,SERIAL", "-n"},
                          shell(kHdparmLine),
                          {"hdparm", "-I", "/dev/sda"}}));
}

// With no tools and no files every field is null, yet the run is still clean with status 0.
TEST(LinuxBuild, NoToolsAndNoFilesGiveNulls) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  RootRun run = root.run(kLinux);
  expectClean(run);
  EXPECT_EQ(run.out, report("physical", "null", "null", "null", "null", "linux"));
}

TEST(LinuxBuild, ToolThatPrintsAndFailsCountsAsAbsent) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  // A tool that prints kvm but exits with 1 is treated as absent, and the vendor file then gives
  // physical.
  root.tool(kDetectVirt, ToolAnswer{"kvm\n", 1});
  root.file("/sys/class/dmi/id/sys_vendor", "LENOVO\n");
  // The failed run's output is discarded, so the board id stays null rather than taking this text.
  root.tool("dmidecode", {{"-s system-uuid", ToolAnswer{"should-not-be-used\n", 1}}});
  RootRun run = root.run(kLinux);
  expectClean(run);
  EXPECT_EQ(run.out, report("physical", "null", "null", "null", "null", "linux"));
}

TEST(LinuxBuild, VendorFileGivesVirtualMachine) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  // The hypervisor word inside a longer vendor text is enough for vm.
  root.file("/sys/class/dmi/id/sys_vendor", "innotek GmbH / VirtualBox\n");
  root.file("/sys/class/dmi/id/product_uuid", "board-uuid\n");
  RootRun run = root.run(kLinux);
  expectClean(run);
  // In a vm only vmUuid is filled; the board id moves there and cpu, board and disk stay null.
  EXPECT_EQ(run.out, report("vm", "null", "null", "null", q("board-uuid"), "linux"));
  // All three metadata lines run in order and get no answer because curl isn't installed, so only
  // the sh entries are logged; the product_uuid file then answers without dmidecode.
  EXPECT_EQ(run.log, (Log{shell(kAwsLine), shell(kAzureLine), shell(kGoogleLine)}));
}

struct MetadataCase {
  std::string name;
  std::map<std::string, ToolAnswer> curl;  // by curl's arguments
  std::string vmUuid;                      // as written in the report
  // Only entries whose first word is curl, in order; sh entries are dropped.
  Log curlLog;
};

class LinuxMetadata : public ::testing::TestWithParam<MetadataCase> {};

TEST_P(LinuxMetadata, QueriesInOrderThenBoard) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  // Makes the decision vm, so the metadata queries run.
  root.tool(kDetectVirt, ToolAnswer{"kvm\n"});
  root.tool("curl", GetParam().curl);
  // The last fallback, used when no query gives an accepted answer.
  root.file("/sys/class/dmi/id/product_uuid", "ec2a0b9c-0000-0000-0000-000000000001\n");
  RootRun run = root.run(kLinux);
  expectClean(run);
  EXPECT_EQ(run.out, report("vm", "null", "null", "null", GetParam().vmUuid, "linux"));
  Log curlLog;
  // Keeps the curl entries and drops the sh entries and any others.
  for (const auto& entry : run.log) {
    if (entry.at(0) == "curl") curlLog.push_back(entry);
  }
  EXPECT_EQ(curlLog, GetParam().curlLog);
}

// An AWS answer is accepted at 49 bytes once its final newline is dropped and refused at 50. An
// answer that starts like XML is refused as well. Azure's answer is taken whatever it holds,
// quotes included, which the report escapes. Google's 60 bytes are accepted. A query with no key
// in the map counts as no answer, so AwsXmlRefusedGoogleTaken passes through Azure.
INSTANTIATE_TEST_SUITE_P(
    Ferrow, LinuxMetadata,
    ::testing::Values(
        MetadataCase{"Aws49Bytes",
                     {{joined(kAwsArgs), ToolAnswer{std::string(49, 'i') + "\n"}}},
                     q(std::string(49, 'i')),
                     {kAwsArgs}},
        MetadataCase{"Aws50BytesRefused",
                     {{joined(kAwsArgs), ToolAnswer{std::string(50, 'i')}},
                      {joined(kAzureArgs), ToolAnswer{"f5a2c3d4-0000-4000-8000-000000000abc"}}},
                     q("f5a2c3d4-0000-4000-8000-000000000abc"),
                     {kAwsArgs, kAzureArgs}},
        MetadataCase{"AwsXmlRefusedGoogleTaken",
                     {{joined(kAwsArgs), ToolAnswer{"<?xml version=\"1.0\"?>\n<Error>404</Error>\n"}},
                      {joined(kGoogleArgs), ToolAnswer{std::string(60, '7') + "\n"}}},
                     q(std::string(60, '7')),
                     {kAwsArgs, kAzureArgs, kGoogleArgs}},
        MetadataCase{"AzureTakenWhateverItHolds",
                     {{joined(kAzureArgs), ToolAnswer{"<?xml version=\"1.0\"?><x/>" + std::string(40, 'z')}}},
                     q("<?xml version=\\\"1.0\\\"?><x/>" + std::string(40, 'z')),
                     {kAwsArgs, kAzureArgs}},
        MetadataCase{
            "NoAnswerGivesBoard", {}, q("ec2a0b9c-0000-0000-0000-000000000001"), {kAwsArgs, kAzureArgs, kGoogleArgs}}),
    [](const auto& info) { return info.param.name; });

// Every dmidecode call answers with a blank line, so both fields stay null, and the system-uuid
// pipeline shows up twice in the log: one blank answer doesn't stop the second run.
TEST(LinuxBuild, VirtualMachineWithNothingProbesTheBoardTwice) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  root.tool(kDetectVirt, ToolAnswer{"microsoft\n"});
  root.tool("dmidecode", ToolAnswer{"\n"});
  RootRun run = root.run(kLinux);
  expectClean(run);
  EXPECT_EQ(run.out, report("vm", "null", "null", "null", "null", "linux"));
  EXPECT_EQ(std::count(run.log.begin(), run.log.end(), shell(kSystemUUIDLine)), 2);
}

TEST(LinuxBuild, InnerLineBreaksStayInOneValue) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  // awk prints an empty field for sda1, and sdab matches ^sda, so the pipeline gives
  // "SERIALA\n\nSERIALB\n". The final newline is dropped, and the inner ones stay and are written
  // as \n in JSON.
  root.tool("lsblk", ToolAnswer{"sda    SERIALA\nsda1\nsdab   SERIALB\n"});
  RootRun run = root.run(kLinux);
  expectClean(run);
  EXPECT_EQ(run.out, report("physical", "null", "null", q("SERIALA\\n\\nSERIALB"), "null", "linux"));
}

// ---- The two builds' treatment of the same answer ----

struct TextCase {
  std::string name;
  // The raw bytes the AWS query answers with; the two expected values are the escaped text that
  // goes inside the quotes.
  std::string answer;
  std::string linuxValue;
  std::string darwinValue;
};

class SameAnswer : public ::testing::TestWithParam<TextCase> {};

TEST_P(SameAnswer, EachBuildWritesItsOwnForm) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  // Both the detection tool and sysctl point to a vm, so each build reaches the AWS query in this
  // one root.
  root.tool(kDetectVirt, ToolAnswer{"vmware\n"});
  root.tool("sysctl", ToolAnswer{"VMware Virtual CPU\n"});
  root.tool("curl", {{joined(kAwsArgs), ToolAnswer{GetParam().answer}}});
  RootRun linuxRun = root.run(kLinux);
  expectClean(linuxRun);
  EXPECT_EQ(linuxRun.out, report("vm", "null", "null", "null", q(GetParam().linuxValue), "linux"));
  RootRun darwinRun = root.run(kDarwin);
  expectClean(darwinRun);
  EXPECT_EQ(darwinRun.out, report("vm", "null", "null", "null", q(GetParam().darwinValue), "darwin"));
}

INSTANTIATE_TEST_SUITE_P(Ferrow, SameAnswer,
                         ::testing::Values(TextCase{"HtmlAndLineSeparators", "i-<a>&\"b\"\\\u2028\u2029.",
                                                    "i-<a>&\\\"b\\\"\\\\\u2028\u2029.",
                                                    "i-\\u003ca\\u003e\\u0026\\\"b\\\"\\\\\\u2028\\u2029."},
                                           TextCase{"InvalidUtf8", "i-\xff\xfe-\xe2\x82.\n", "i-\uFFFD\uFFFD-\uFFFD.",
                                                    "i-\\ufffd\\ufffd-\\ufffd\\ufffd."},
                                           TextCase{"ControlCharacters", "i-\x1b[1m\t\x7f", "i-\\u001b[1m\\t\x7f",
                                                    "i-\\u001b[1m\\t\x7f"}),
                         [](const auto& info) { return info.param.name; });

// ---- The macOS build ----

TEST(DarwinBuild, PhysicalMachine) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  // The macOS build has no control-group test, so this runtime word is ignored.
  root.file("/proc/1/cgroup", "0::/docker/abc\n");
  // Answers only when given exactly these arguments.
  root.tool("sysctl", {{"-n machdep.cpu.brand_string", ToolAnswer{"Intel(R) Core(TM) i9-9880H CPU @ 2.30GHz\n"}}});
  root.tool("system_profiler",
            ToolAnswer{"Hardware:\n\n    Hardware Overview:\n\n      Model Name: MacBook Pro\n"
                       "      Serial Number (system): C02XK0ABJGH5\n      Hardware UUID: 564D1F62\n"});
  root.tool("ioreg", ToolAnswer{"+-o J680AP  <class IOPlatformExpertDevice>\n    {\n"
                                "      \"IOPlatformSerialNumber\" = \"C02XK0ABJGH5\"\n"
                                "      \"IOPlatformUUID\" = \"564D1F62-8E3A-4C2B-9F1D-2A3B4C5D6E7F\"\n    }\n"});
  // The value after the colon has its leading spaces trimmed in the report.
  root.tool("diskutil", ToolAnswer{"   Device Identifier:         disk0\n"
                                   "   Device / Media Name:       APPLE SSD AP0512M\n"});
  RootRun run = root.run(kDarwin);
  expectClean(run);
  EXPECT_EQ(run.out, report("physical", q("C02XK0ABJGH5"), q("564D1F62-8E3A-4C2B-9F1D-2A3B4C5D6E7F"),
                            q("APPLE SSD AP0512M"), "null", "darwin"));
  // sysctl is run directly; every other source goes through sh, with the tool's own entry after
  // the shell line.
  EXPECT_EQ(run.log, (Log{{"sysctl", "-n", "machdep.cpu.brand_string"},
                          shell(kSerialLine),
                          {"system_profiler", "SPHardwareDataType"},
                          shell(kIoregLine),
                          {"ioreg", "-rd1", "-c", "IOPlatformExpertDevice"},
                          shell(kDiskutilLine),
                          {"diskutil", "info", "disk0"}}));
}

TEST(DarwinBuild, VirtualMachineAsksOneServiceThenTheBoard) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  root.tool("sysctl", ToolAnswer{"VirtualBox CPU\n"});
  // Every query gets 50 bytes, which are refused. The log shows the macOS build asks only the AWS
  // service, never Azure or Google, and then falls back to the ioreg pipeline.
  root.tool("curl", ToolAnswer{std::string(50, 'i')});
  root.tool("ioreg", ToolAnswer{"    \"IOPlatformUUID\" = \"BOARD-UUID\"\n"});
  RootRun run = root.run(kDarwin);
  expectClean(run);
  EXPECT_EQ(run.out, report("vm", "null", "null", "null", q("BOARD-UUID"), "darwin"));
  EXPECT_EQ(run.log, (Log{{"sysctl", "-n", "machdep.cpu.brand_string"},
                          shell(kAwsLine),
                          kAwsArgs,
                          shell(kIoregLine),
                          {"ioreg", "-rd1", "-c", "IOPlatformExpertDevice"}}));
}

TEST(DarwinBuild, OtherHypervisorIsPhysical) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  // Names a hypervisor outside this build's list, so physical; with no tools installed, every
  // field is null.
  root.tool("sysctl", ToolAnswer{"QEMU Virtual CPU version 2.5+\n"});
  RootRun run = root.run(kDarwin);
  expectClean(run);
  EXPECT_EQ(run.out, report("physical", "null", "null", "null", "null", "darwin"));
}

// ---- Signals inherited from the reporter's starter ----

// The log line of the signal probe started as `name` with no signal ignored or blocked.
std::vector<std::string> cleanStart(const std::string& name) { return {name, "ignored=", "blocked="}; }

struct SignalsCase {
  std::string name;
  std::string binary;
  // Installs the probe in place of some tools and sets the others up.
  std::function<void(PrivateRoot&)> machine;
  std::string out;
  Log log;
};

class InheritedSignals : public ::testing::TestWithParam<SignalsCase> {};

// Started with the child-exit signal ignored, the reporter could wait for none of
// its children; none of the starter's ignored or blocked signals reaches a tool.
TEST_P(InheritedSignals, ProbesRunWithDefaultSignals) {
  SKIP_WITHOUT_PRIVATE_ROOT();
  PrivateRoot root;
  // The reporter is started through the launcher for this whole root.
  root.launcher(kSignalLauncher);
  GetParam().machine(root);
  RootRun run = root.run(GetParam().binary);
  expectClean(run);
  EXPECT_EQ(run.out, GetParam().out);
  EXPECT_EQ(run.log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Ferrow, InheritedSignals,
    ::testing::Values(SignalsCase{"LinuxPhysical",
                                  kLinux,
                                  [](PrivateRoot& root) {
                                    // With the probe in the detection tool's place, the decision
                                    // still ends at physical, and the probe's log line shows no
                                    // signal was carried over.
                                    root.program(kDetectVirt, kSignalProbe);
                                    // With the probe answering for dmidecode, the cpu value comes
                                    // from /proc/cpuinfo, and the board id comes from the file
                                    // below, so system-uuid never runs.
                                    root.program("dmidecode", kSignalProbe);
                                    root.file("/proc/cpuinfo", "model name\t: abc\n");
                                    root.file("/sys/class/dmi/id/product_uuid",
                                              "4c4c4544-0042-3510-8051-b4c04f4e3732\n");
                                    root.tool("lsblk", ToolAnswer{"sda    S4EVNF0M123456\n"});
                                  },
                                  report("physical", q("ba7816bf8f01cfea"), q("4c4c4544-0042-3510-8051-b4c04f4e3732"),
                                         q("S4EVNF0M123456"), "null", "linux"),
                                  {cleanStart(kDetectVirt),
                                   shell(kProcessorLine),
                                   cleanStart("dmidecode"),
                                   shell(kLsblkLine),
                                   {"lsblk", "-o", "NAME,SERIAL", "-n"}}},
                      SignalsCase{"LinuxVirtualMachine",
                                  kLinux,
                                  [](PrivateRoot& root) {
                                    root.tool(kDetectVirt, ToolAnswer{"kvm\n"});
                                    // Its answer is short enough to be accepted, so it becomes
                                    // vmUuid.
                                    root.tool("curl", ToolAnswer{"i-0123456789abcdef0"});
                                  },
                                  report("vm", "null", "null", "null", q("i-0123456789abcdef0"), "linux"),
                                  {{kDetectVirt}, shell(kAwsLine), kAwsArgs}},
                      SignalsCase{"DarwinPhysical",
                                  kDarwin,
                                  [](PrivateRoot& root) {
                                    // The brand query is answered by the probe, and the decision
                                    // ends at physical.
                                    root.program("sysctl", kSignalProbe);
                                    root.tool("system_profiler",
                                              ToolAnswer{"      Serial Number (system): C02XK0ABJGH5\n"});
                                    root.tool("ioreg", ToolAnswer{"      \"IOPlatformUUID\" = \"BOARD-UUID\"\n"});
                                    // The disk pipeline gets nothing usable from the probe, so
                                    // diskSerial is null.
                                    root.program("diskutil", kSignalProbe);
                                  },
                                  report("physical", q("C02XK0ABJGH5"), q("BOARD-UUID"), "null", "null", "darwin"),
                                  {cleanStart("sysctl"),
                                   shell(kSerialLine),
                                   {"system_profiler", "SPHardwareDataType"},
                                   shell(kIoregLine),
                                   {"ioreg", "-rd1", "-c", "IOPlatformExpertDevice"},
                                   shell(kDiskutilLine),
                                   cleanStart("diskutil")}},
                      SignalsCase{"DarwinVirtualMachine",
                                  kDarwin,
                                  [](PrivateRoot& root) {
                                    // The brand names a hypervisor, so the AWS query follows.
                                    root.tool("sysctl", ToolAnswer{"VMware Virtual Platform\n"});
                                    root.tool("curl", ToolAnswer{"i-0123456789abcdef0"});
                                  },
                                  report("vm", "null", "null", "null", q("i-0123456789abcdef0"), "darwin"),
                                  {{"sysctl", "-n", "machdep.cpu.brand_string"}, shell(kAwsLine), kAwsArgs}}),
    [](const auto& info) { return info.param.name; });

// ---- The Linux program itself ----

TEST(LinuxProgram, IsStaticallyLinked) {
  // The whole program file is read into memory.
  std::string image = testing_support::read_file(kLinux);
  // Checks there are enough bytes for a 64-bit header before copying.
  ASSERT_GE(image.size(), sizeof(Elf64_Ehdr));
  Elf64_Ehdr header;
  // Copies into a struct rather than casting the buffer pointer, so no read depends on the
  // string's alignment.
  std::copy_n(image.data(), sizeof header, reinterpret_cast<char*>(&header));
  // The first four identity bytes must be the ELF magic.
  ASSERT_EQ(std::string(reinterpret_cast<const char*>(header.e_ident), 4), std::string(ELFMAG, 4));
  ASSERT_EQ(header.e_ident[EI_CLASS], ELFCLASS64);
  EXPECT_EQ(header.e_machine, EM_X86_64);
  for (int i = 0; i < header.e_phnum; ++i) {
    // The i-th program header is at e_phoff + i * e_phentsize; e_phentsize is taken from the file
    // rather than from sizeof(Elf64_Phdr).
    std::size_t at = header.e_phoff + static_cast<std::size_t>(i) * header.e_phentsize;
    // Checks that each header lies inside the file before it is copied.
    ASSERT_LE(at + sizeof(Elf64_Phdr), image.size());
    Elf64_Phdr segment;
    std::copy_n(image.data() + at, sizeof segment, reinterpret_cast<char*>(&segment));
    // A program interpreter segment would name a dynamic loader, and a dynamic section would list
    // libraries; a statically linked program has neither.
    EXPECT_NE(segment.p_type, static_cast<Elf64_Word>(PT_INTERP)) << "the program names a program interpreter";
    EXPECT_NE(segment.p_type, static_cast<Elf64_Word>(PT_DYNAMIC)) << "the program has a dynamic section";
  }
}

}  // namespace
