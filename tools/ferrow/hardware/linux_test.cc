// The Linux probes: their sources, their fallbacks and the processor-model hash.
#include <gtest/gtest.h>

#include "tools/ferrow/fake_system.h"
#include "tools/ferrow/hardware/linux.h"

namespace {

using ferrow::OptionalText;
using ferrow_test::exits;
using ferrow_test::FakeSystem;
using ferrow_test::prints;
namespace hw = ferrow::linux_hw;

// The full shell lines the three metadata queries must produce; FakeSystem answers only by exact
// text, so any change in quoting or spacing leaves a query unanswered.
const std::string kAws =
    "curl -s http://169.254.169.254/latest/meta-data/instance-id --connect-timeout 1 --max-time 2 2>/dev/null";
const std::string kAzure =
    "curl -s -H 'Metadata:true' "
    "'http://169.254.169.254/metadata/instance/compute/vmId?api-version=2021-02-01&format=text' "
    "--connect-timeout 1 --max-time 2 2>/dev/null";
const std::string kGoogle =
    "curl -s -H 'Metadata-Flavor: Google' 'http://metadata.google.internal/computeMetadata/v1/instance/id' "
    "--connect-timeout 1 --max-time 2 2>/dev/null";

// The lengths repeat the text checks so that a change in white space that is hard to see still
// fails.
TEST(LinuxCommandLines, AreExact) {
  EXPECT_EQ(hw::kProcessorIDCommand, "dmidecode -t processor 2>/dev/null | grep 'ID:' | head -1");
  EXPECT_EQ(hw::kSystemUUIDCommand, "dmidecode -s system-uuid 2>/dev/null");
  EXPECT_EQ(hw::kBlockSerialCommand, "lsblk -o NAME,SERIAL -n 2>/dev/null | grep '^sda' | awk '{print $2}'");
  EXPECT_EQ(hw::kDriveSerialCommand, "hdparm -I /dev/sda 2>/dev/null | grep 'Serial Number' | awk '{print $NF}'");
  EXPECT_EQ(hw::kProcessorIDCommand.size(), 57u);
  EXPECT_EQ(hw::kSystemUUIDCommand.size(), 36u);
  EXPECT_EQ(hw::kBlockSerialCommand.size(), 68u);
  EXPECT_EQ(hw::kDriveSerialCommand.size(), 73u);
}

// processorTable is the answer to the dmidecode line, or no answer at all; cpuInfo is the file's
// content, or no file; serial is the expected result.
struct CpuCase {
  std::string name;
  std::optional<ferrow::ProcessResult> processorTable;
  std::optional<std::string> cpuInfo;
  OptionalText serial;
};

class CpuSerial : public ::testing::TestWithParam<CpuCase> {};

TEST_P(CpuSerial, ProcessorIdElseModelHash) {
  FakeSystem fake;
  if (GetParam().processorTable) fake.shell(hw::kProcessorIDCommand, *GetParam().processorTable);
  if (GetParam().cpuInfo) fake.files["/proc/cpuinfo"] = *GetParam().cpuInfo;
  EXPECT_EQ(hw::getCPUSerial(fake), GetParam().serial);
}

// The model text here is "abc", so every case that falls back to the hash expects the same sixteen
// digits.
const std::string kCpuInfoAbc = "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: abc\nflags\t\t: fpu\n";

// In IdPairsJoined the output trims to "ID: 57 06 05 00 FF FB EB BF", the text after the label
// trims to "57 06 … BF", and removing the spaces gives "57060500FFFBEBBF"; in
// TextAfterTheFirstLabel only the first label is cut, so a second "ID:" stays.
INSTANTIATE_TEST_SUITE_P(
    Probes, CpuSerial,
    ::testing::Values(CpuCase{"IdPairsJoined", prints("\tID: 57 06 05 00 FF FB EB BF\n"), kCpuInfoAbc,
                              "57060500FFFBEBBF"},
                      CpuCase{"TabsAndCaseStay", prints("ID: ab\t0C 1d"), std::nullopt, "ab\t0C1d"},
                      CpuCase{"TextAfterTheFirstLabel", prints("ID: 01 02 ID: 03"), std::nullopt, "0102ID:03"},
                      CpuCase{"BlankIdFallsBackToHash", prints("\tID:    \n"), kCpuInfoAbc, "ba7816bf8f01cfea"},
                      CpuCase{"NoLabelFallsBackToHash", prints("Signature: Type 0\n"), kCpuInfoAbc, "ba7816bf8f01cfea"},
                      CpuCase{"LowerCaseLabelIsNoLabel", prints("id: 57 06\n"), kCpuInfoAbc, "ba7816bf8f01cfea"},
                      CpuCase{"FailedTableFallsBackToHash", exits(1, "ID: 57 06\n"), kCpuInfoAbc, "ba7816bf8f01cfea"},
                      CpuCase{"NoTableNoModelLine", std::nullopt, "processor\t: 0\n", std::nullopt},
                      CpuCase{"NothingAtAll", std::nullopt, std::nullopt, std::nullopt}),
    [](const auto& info) { return info.param.name; });

struct ModelCase {
  std::string name;
  std::optional<std::string> cpuInfo;
  OptionalText hash;
};

class ModelHash : public ::testing::TestWithParam<ModelCase> {};

// Only the cpuinfo file is scripted, so these cases test the hash path on its own, without the
// dmidecode step.
TEST_P(ModelHash, FirstModelLine) {
  FakeSystem fake;
  if (GetParam().cpuInfo) fake.files["/proc/cpuinfo"] = *GetParam().cpuInfo;
  EXPECT_EQ(hw::hashCPUModel(fake), GetParam().hash);
}

// RealModel shows "\r\n" breaks with the "\r" removed before matching; MustStartTheLine fails on
// both a leading space and a capital M; NotUtf8 yields nothing even though its model line is
// valid.
INSTANTIATE_TEST_SUITE_P(
    Probes, ModelHash,
    ::testing::Values(
        ModelCase{"Abc", kCpuInfoAbc, "ba7816bf8f01cfea"},
        ModelCase{"EmptyModelIsHashedToo", "model name\t:   \n", "e3b0c44298fc1c14"},
        ModelCase{"FirstLineDecides", "model name : abc\nmodel name : AMD EPYC 7B12\n", "ba7816bf8f01cfea"},
        ModelCase{"RealModel", "model name\t: AMD EPYC 7B12\r\nmodel name\t: abc\r\n", "1bf6fcc12a6471ed"},
        ModelCase{"TextAfterTheFirstColon", "model name: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\n",
                  "f49185cd9298e8c4"},
        ModelCase{"LineWithoutColonPassedOver", "model name abc\nmodel name : abc", "ba7816bf8f01cfea"},
        ModelCase{"MustStartTheLine", " model name : x\nModel name : y\n", std::nullopt},
        ModelCase{"LastLineWithoutLineFeed", "processor : 0\nmodel name : abc", "ba7816bf8f01cfea"},
        ModelCase{"NotUtf8", "model name : abc\n\xff\n", std::nullopt},
        ModelCase{"Unreadable", std::nullopt, std::nullopt}),
    [](const auto& info) { return info.param.name; });

// The file's value is used trimmed, and the empty start list shows dmidecode never ran.
TEST(MotherboardUUID, FileFirst) {
  FakeSystem fake;
  fake.files["/sys/class/dmi/id/product_uuid"] = "ec2a0b9c-1f0e-4c6e-9e0e-000000000001\n";
  fake.shell(hw::kSystemUUIDCommand, prints("other"));
  EXPECT_EQ(hw::getMotherboardUUID(fake), "ec2a0b9c-1f0e-4c6e-9e0e-000000000001");
  EXPECT_TRUE(fake.started.empty());
}

// A file holding only white space counts as missing, so the dmidecode answer is used.
TEST(MotherboardUUID, BlankFileFallsBackToDmidecode) {
  FakeSystem fake;
  fake.files["/sys/class/dmi/id/product_uuid"] = " \n";
  fake.shell(hw::kSystemUUIDCommand, prints("4C4C4544-0042-3510-8051-B4C04F4E3732\n"));
  EXPECT_EQ(hw::getMotherboardUUID(fake), "4C4C4544-0042-3510-8051-B4C04F4E3732");
}

// The file is absent and dmidecode prints nothing, so there is no value; reading a file never
// appears in the start list, only the one shell line does.
TEST(MotherboardUUID, AbsentWhenBothFail) {
  FakeSystem fake;
  fake.shell(hw::kSystemUUIDCommand, prints(""));
  EXPECT_EQ(hw::getMotherboardUUID(fake), std::nullopt);
  EXPECT_EQ(fake.started, std::vector<std::string>{FakeSystem::shellText(hw::kSystemUUIDCommand)});
}

TEST(DiskSerial, BlockListFirst) {
  FakeSystem fake;
  fake.shell(hw::kBlockSerialCommand, prints("S4EVNF0M123456\n"));
  EXPECT_EQ(hw::getDiskSerial(fake), "S4EVNF0M123456");
  EXPECT_EQ(fake.started, std::vector<std::string>{FakeSystem::shellText(hw::kBlockSerialCommand)});
}

// A serial column that trims to nothing moves on to hdparm, and both shell lines appear in start
// order.
TEST(DiskSerial, EmptySerialColumnFallsBackToHdparm) {
  FakeSystem fake;
  fake.shell(hw::kBlockSerialCommand, prints("\n"));
  fake.shell(hw::kDriveSerialCommand, prints("WD-WCC4N0XXXXXX\n"));
  EXPECT_EQ(hw::getDiskSerial(fake), "WD-WCC4N0XXXXXX");
  EXPECT_EQ(fake.started, (std::vector<std::string>{FakeSystem::shellText(hw::kBlockSerialCommand),
                                                    FakeSystem::shellText(hw::kDriveSerialCommand)}));
}

// answers maps each shell line to its scripted result; asked lists the lines expected to start, in
// order.
struct MetadataCase {
  std::string name;
  std::map<std::string, ferrow::ProcessResult> answers;  // by command line
  OptionalText vmUuid;
  std::vector<std::string> asked;  // the command lines, in order
};

class VMUUID : public ::testing::TestWithParam<MetadataCase> {};

TEST_P(VMUUID, QueriesInOrderThenBoard) {
  FakeSystem fake;
  for (const auto& [line, answer] : GetParam().answers) fake.shell(line, answer);
  // The board file is always present, so a run where no query is accepted must still end with
  // "board-uuid".
  fake.files["/sys/class/dmi/id/product_uuid"] = "board-uuid\n";
  EXPECT_EQ(hw::getVMUUID(fake), GetParam().vmUuid);
  std::vector<std::string> expected;
  for (const auto& line : GetParam().asked) expected.push_back(FakeSystem::shellText(line));
  EXPECT_EQ(fake.started, expected);
}

// The AWS answer is trimmed before it is checked, so 49 letters plus a newline are accepted while
// 50 are refused. An XML answer is refused, and an unanswered Azure query is passed over. Azure
// and Google answers are taken whatever they hold unless they trim to nothing, as "  \n" does.
INSTANTIATE_TEST_SUITE_P(
    Probes, VMUUID,
    ::testing::Values(
        MetadataCase{"Aws49BytesAccepted", {{kAws, prints(std::string(49, 'i') + "\n")}}, std::string(49, 'i'), {kAws}},
        MetadataCase{"Aws50BytesRefused",
                     {{kAws, prints(std::string(50, 'i'))}, {kAzure, prints("azure-vm-id\n")}},
                     "azure-vm-id",
                     {kAws, kAzure}},
        MetadataCase{"AwsXmlRefused",
                     {{kAws, prints("<?xml version=\"1.0\"?><Error/>")}, {kGoogle, prints("1234567890123456789")}},
                     "1234567890123456789",
                     {kAws, kAzure, kGoogle}},
        MetadataCase{
            "AwsFailingRefused", {{kAws, exits(7, "i-0abc")}, {kAzure, prints("azure")}}, "azure", {kAws, kAzure}},
        MetadataCase{"AzureTakenWhateverItHolds",
                     {{kAzure, prints("<?xml version=\"1.0\"?>" + std::string(80, 'x'))}},
                     "<?xml version=\"1.0\"?>" + std::string(80, 'x'),
                     {kAws, kAzure}},
        MetadataCase{"GoogleTakenWhateverItHolds",
                     {{kAzure, prints("  \n")}, {kGoogle, prints(std::string(200, 'g'))}},
                     std::string(200, 'g'),
                     {kAws, kAzure, kGoogle}},
        MetadataCase{"NoAnswerGivesBoard", {}, "board-uuid", {kAws, kAzure, kGoogle}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
