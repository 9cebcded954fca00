// The report: its exact bytes, the two builds' escaping, the probe plan per
// environment and what happens when standard output cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "tools/ferrow/fake_system.h"
#include "tests/support/case_names.h"
#include "tools/ferrow/hardware/linux.h"
#include "tools/ferrow/hardware_darwin.h"
#include "tools/ferrow/main.h"

namespace {

using ferrow::OS;
using ferrow_test::FakeSystem;
using ferrow_test::prints;

// The exact expected report for a container. All four probe fields are null, and only the platform
// differs between builds.
std::string containerReport(std::string_view platform) {
  return "{\n"
         "  \"environment\": \"container\",\n"
         "  \"cpuSerial\": null,\n"
         "  \"motherboardUuid\": null,\n"
         "  \"diskSerial\": null,\n"
         "  \"vmUuid\": null,\n"
         "  \"platform\": \"" +
         std::string(platform) +
         "\",\n"
         "  \"architecture\": \"amd64\"\n"
         "}\n";
}

const ferrow::Build& buildFor(OS os) { return os == OS::Darwin ? ferrow::darwinBuild() : ferrow::linuxBuild(); }
std::string buildName(OS os) { return os == OS::Darwin ? "Darwin" : "Linux"; }

class BothBuilds : public ::testing::TestWithParam<OS> {};

// The marker file alone makes this a container, so the run exits 0 with the exact report, writes
// nothing to standard error and starts no process at all.
TEST_P(BothBuilds, ContainerReportIsExactAndStartsNothing) {
  FakeSystem fake;
  fake.existing.insert("/.dockerenv");
  EXPECT_EQ(ferrow::runReporter(fake, buildFor(GetParam())), 0);
  EXPECT_EQ(fake.out, containerReport(GetParam() == OS::Darwin ? "darwin" : "linux"));
  EXPECT_EQ(fake.err, "");
  EXPECT_TRUE(fake.started.empty());
}

// A count of exactly nine line feeds proves that the embedded \n and \r were escaped in both
// builds instead of breaking a line.
TEST_P(BothBuilds, InnerLineBreaksStayInsideOneLine) {
  ferrow::HardwareInfo info{"physical", "first\nsecond\r\n", std::nullopt, "a\tb", std::nullopt, "linux", "amd64"};
  std::string report = ferrow::composeReport(info, GetParam());
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 9);
  EXPECT_NE(report.find("  \"cpuSerial\": \"first\\nsecond\\r\\n\",\n"), std::string::npos);
  EXPECT_NE(report.find("  \"diskSerial\": \"a\\tb\",\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Reporter, BothBuilds, ::testing::Values(OS::Darwin, OS::Linux),
                         [](const auto& info) { return buildName(info.param); });

struct EscapeCase {
  std::string text;
  std::string darwin;                    // the JSON string the macOS build writes
  std::optional<std::string> linuxForm;  // the Linux build's; unset where its texts cannot hold such bytes
};

class Escaping : public ::testing::TestWithParam<EscapeCase> {};

// Returns the raw JSON value of cpuSerial, quotes included, by cutting up to the following ",\n".
// This works because cpuSerial is never the last field and an escaped value holds no raw line
// feed.
std::string cpuSerialValue(const std::string& text, OS os) {
  ferrow::HardwareInfo info{"physical", text, std::nullopt, std::nullopt, std::nullopt, "x", "amd64"};
  std::string report = ferrow::composeReport(info, os);
  std::string prefix = "  \"cpuSerial\": ";
  auto start = report.find(prefix) + prefix.size();
  auto end = report.find(",\n", start);
  return report.substr(start, end - start);
}

// The Linux form is checked only where the row gives one.
TEST_P(Escaping, EachBuildWritesItsOwnForm) {
  const EscapeCase& c = GetParam();
  EXPECT_EQ(cpuSerialValue(c.text, OS::Darwin), "\"" + c.darwin + "\"");
  if (c.linuxForm) {
    EXPECT_EQ(cpuSerialValue(c.text, OS::Linux), "\"" + *c.linuxForm + "\"");
  }
}

// The rows cover the quote and backslash, the short escapes and the other control bytes in both
// builds. They also cover 0x7F, '/' and '\'' copied in both builds, the HTML characters and
// U+2028/U+2029 escaped only on macOS, and valid multi-byte text copied in both. Bytes that are
// not UTF-8 become one replacement escape each, on macOS only.
INSTANTIATE_TEST_SUITE_P(
    Report, Escaping,
    ::testing::Values(EscapeCase{"a\"b\\c", "a\\\"b\\\\c", "a\\\"b\\\\c"},
                      EscapeCase{"\b\t\n\f\r", "\\b\\t\\n\\f\\r", "\\b\\t\\n\\f\\r"},
                      EscapeCase{std::string("\x00\x01\x0b\x1b\x1f", 5), "\\u0000\\u0001\\u000b\\u001b\\u001f",
                                 "\\u0000\\u0001\\u000b\\u001b\\u001f"},
                      EscapeCase{"\x7f/'", "\x7f/'", "\x7f/'"}, EscapeCase{"<a&b>", "\\u003ca\\u0026b\\u003e", "<a&b>"},
                      EscapeCase{"x\u2028y\u2029", "x\\u2028y\\u2029", "x\u2028y\u2029"},
                      EscapeCase{"é€😀\uFFFD\u2027\u202A", "é€😀\uFFFD\u2027\u202A", "é€😀\uFFFD\u2027\u202A"},
                      EscapeCase{"a\xff"
                                 "b",
                                 "a\\ufffdb", std::nullopt},
                      // A cut-off sequence, an overlong form and a surrogate: one escape per byte.
                      EscapeCase{"\xe2\x82", "\\ufffd\\ufffd", std::nullopt},
                      EscapeCase{"\xc0\xaf", "\\ufffd\\ufffd", std::nullopt},
                      EscapeCase{"\xed\xa0\x80z", "\\ufffd\\ufffd\\ufffdz", std::nullopt},
                      EscapeCase{"\xf4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd", std::nullopt}),
    kelvo::test::by_text([](const EscapeCase& c) { return c.text; }));

// A physical machine where every source answers.
void answerEverything(FakeSystem& fake) {
  // These are Linux sources; the rest of the fake answers nothing.
  fake.files["/proc/cpuinfo"] = "model name\t: abc\n";
  fake.files["/sys/class/dmi/id/product_uuid"] = "4C4C4544-0042-3510-8051-B4C04F4E3732\n";
  // The physical test expects this line to become "57060500FFFBEBBF".
  fake.shell(ferrow::linux_hw::kProcessorIDCommand, prints("\tID: 57 06 05 00 FF FB EB BF\n"));
  fake.shell(ferrow::linux_hw::kBlockSerialCommand, prints("S4EVNF0M123456\n"));
}

// The virtualization check reports none, so all three physical probes are filled. The started list
// shows that exactly these three processes run, in this order.
TEST(ProbePlan, PhysicalFillsProcessorBoardAndDisk) {
  FakeSystem fake;
  answerEverything(fake);
  fake.program("systemd-detect-virt", prints("none\n"));
  auto info = ferrow::collectHardwareInfo(fake, ferrow::linuxBuild());
  EXPECT_EQ(info.Environment, "physical");
  EXPECT_EQ(info.CPUSerial, "57060500FFFBEBBF");
  EXPECT_EQ(info.MotherboardUUID, "4C4C4544-0042-3510-8051-B4C04F4E3732");
  EXPECT_EQ(info.DiskSerial, "S4EVNF0M123456");
  EXPECT_EQ(info.VMUuid, std::nullopt);
  EXPECT_EQ(fake.started, (std::vector<std::string>{"systemd-detect-virt",
                                                    FakeSystem::shellText(ferrow::linux_hw::kProcessorIDCommand),
                                                    FakeSystem::shellText(ferrow::linux_hw::kBlockSerialCommand)}));
}

// With no answer from the virtualization check the machine still counts as physical. Each probe is
// independent, so only the drive serial is filled.
TEST(ProbePlan, PhysicalFieldsAreNullOnTheirOwn) {
  FakeSystem fake;
  fake.shell(ferrow::linux_hw::kDriveSerialCommand, prints("WD-WCC4N0XXXXXX\n"));
  auto info = ferrow::collectHardwareInfo(fake, ferrow::linuxBuild());
  EXPECT_EQ(info.Environment, "physical");
  EXPECT_EQ(info.CPUSerial, std::nullopt);
  EXPECT_EQ(info.MotherboardUUID, std::nullopt);
  EXPECT_EQ(info.DiskSerial, "WD-WCC4N0XXXXXX");
  EXPECT_EQ(info.VMUuid, std::nullopt);
}

// An accepted instance id leaves the board unprobed by collectHardwareInfo. In a VM the processor
// and disk probes never run.
TEST(ProbePlan, VirtualMachineWithAcceptedAnswerLeavesBoardNull) {
  FakeSystem fake;
  answerEverything(fake);
  fake.program("systemd-detect-virt", prints("kvm\n"));
  fake.shell("curl -s http://169.254.169.254/latest/meta-data/instance-id --connect-timeout 1 --max-time 2 2>/dev/null",
             prints("i-0123456789abcdef0"));
  auto info = ferrow::collectHardwareInfo(fake, ferrow::linuxBuild());
  EXPECT_EQ(info.Environment, "vm");
  EXPECT_EQ(info.VMUuid, "i-0123456789abcdef0");
  EXPECT_EQ(info.MotherboardUUID, std::nullopt);
  EXPECT_EQ(info.CPUSerial, std::nullopt);
  EXPECT_EQ(info.DiskSerial, std::nullopt);
}

// With no metadata answer, the Linux build's instance id falls back to the board UUID.
// MotherboardUUID stays null because collectHardwareInfo fills it only when VMUuid is empty.
TEST(ProbePlan, VirtualMachineWithoutMetadataReportsBoardAsInstance) {
  FakeSystem fake;
  answerEverything(fake);
  fake.program("systemd-detect-virt", prints("kvm\n"));
  auto info = ferrow::collectHardwareInfo(fake, ferrow::linuxBuild());
  EXPECT_EQ(info.VMUuid, "4C4C4544-0042-3510-8051-B4C04F4E3732");
  EXPECT_EQ(info.MotherboardUUID, std::nullopt);
}

// When neither the instance id nor the board answers, the test pins that the board command runs
// twice.
TEST(ProbePlan, VirtualMachineWithNothingProbesTheBoardTwice) {
  FakeSystem fake;
  fake.program("systemd-detect-virt", prints("xen"));
  auto info = ferrow::collectHardwareInfo(fake, ferrow::linuxBuild());
  EXPECT_EQ(info.VMUuid, std::nullopt);
  EXPECT_EQ(info.MotherboardUUID, std::nullopt);
  EXPECT_EQ(fake.count(FakeSystem::shellText(ferrow::linux_hw::kSystemUUIDCommand)), 2u);
}

struct WriteFailureCase {
  OS os;
  int status;
  std::string message;
};

class WriteFailure : public ::testing::TestWithParam<WriteFailureCase> {};

// ENOSPC is injected on the write, so standard output stays empty and only the per-build message
// and status appear.
TEST_P(WriteFailure, ReportedOnStandardErrorAlone) {
  FakeSystem fake;
  fake.existing.insert("/.dockerenv");
  fake.writeError = ENOSPC;
  EXPECT_EQ(ferrow::runReporter(fake, buildFor(GetParam().os)), GetParam().status);
  EXPECT_EQ(fake.err, GetParam().message);
  EXPECT_EQ(fake.out, "");
}

// On macOS the first letter of the system message is lowered; on Linux it is kept and the error
// number is added.
INSTANTIATE_TEST_SUITE_P(
    Reporter, WriteFailure,
    ::testing::Values(
        // macOS reports it as an encoding error.
        WriteFailureCase{OS::Darwin, 1, "Error encoding JSON: write /dev/stdout: no space left on device\n"},
        // Linux names the stream and the system error.
        WriteFailureCase{OS::Linux, 101, "failed printing to stdout: No space left on device (os error 28)\n"}),
    [](const auto& info) { return buildName(info.param.os); });

}  // namespace
