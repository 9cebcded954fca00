// The macOS probes: their exact command lines and the single metadata query.
#include <gtest/gtest.h>

#include "tools/ferrow/fake_system.h"
#include "tools/ferrow/hardware_darwin.h"

namespace {

using ferrow_test::FakeSystem;
using ferrow_test::prints;
namespace hw = ferrow::darwin_hw;

// Written out in full rather than built with metadataCommandLine, so the test pins the exact text
// the shell receives.
const std::string kAws =
    "curl -s http://169.254.169.254/latest/meta-data/instance-id --connect-timeout 1 --max-time 2 2>/dev/null";

TEST(DarwinCommandLines, AreExact) {
  EXPECT_EQ(hw::kSerialNumberCommand,
            "system_profiler SPHardwareDataType | grep 'Serial Number (system)' | awk '{print $NF}'");
  EXPECT_EQ(hw::kPlatformUUIDCommand,
            "ioreg -rd1 -c IOPlatformExpertDevice | grep IOPlatformUUID | awk '{print $NF}' | tr -d '\"'");
  EXPECT_EQ(hw::kMediaNameCommand, "diskutil info disk0 | grep 'Device / Media Name' | awk -F: '{print $2}'");
  // The lengths pin each literal byte for byte, including the escaped quote in the ioreg line.
  EXPECT_EQ(hw::kSerialNumberCommand.size(), 86u);
  EXPECT_EQ(hw::kPlatformUUIDCommand.size(), 90u);
  EXPECT_EQ(hw::kMediaNameCommand.size(), 71u);
}

// Each probe matches its own exact command line. Trimming removes the trailing line feed and the
// leading spaces of the disk name.
TEST(DarwinProbes, EachRunsItsOwnLine) {
  FakeSystem fake;
  fake.shell(hw::kSerialNumberCommand, prints("C02XK0ABJGH5\n"));
  fake.shell(hw::kPlatformUUIDCommand, prints("564D1F62-8E3A-4C2B-9F1D-2A3B4C5D6E7F\n"));
  fake.shell(hw::kMediaNameCommand, prints("         APPLE SSD AP0512M\n"));
  EXPECT_EQ(hw::getCPUSerial(fake), "C02XK0ABJGH5");
  EXPECT_EQ(hw::getMotherboardUUID(fake), "564D1F62-8E3A-4C2B-9F1D-2A3B4C5D6E7F");
  EXPECT_EQ(hw::getDiskSerial(fake), "APPLE SSD AP0512M");
}

// A 49-byte answer passes the plausibility test, so the board command never starts and only the
// single query appears.
TEST(DarwinVMUUID, AcceptedInstanceId) {
  FakeSystem fake;
  fake.shell(kAws, prints(std::string(49, 'i')));
  fake.shell(hw::kPlatformUUIDCommand, prints("board"));
  EXPECT_EQ(hw::getVMUUID(fake), std::string(49, 'i'));
  EXPECT_EQ(fake.started, std::vector<std::string>{FakeSystem::shellText(kAws)});
}

// A 50-byte answer fails the size check, so getVMUUID falls back to the board, and exactly two
// commands start in that order.
TEST(DarwinVMUUID, OneQueryOnlyThenBoard) {
  FakeSystem fake;
  fake.shell(kAws, prints(std::string(50, 'i')));
  fake.shell(hw::kPlatformUUIDCommand, prints("board"));
  EXPECT_EQ(hw::getVMUUID(fake), "board");
  EXPECT_EQ(fake.started,
            (std::vector<std::string>{FakeSystem::shellText(kAws), FakeSystem::shellText(hw::kPlatformUUIDCommand)}));
}

}  // namespace
