// The absent-on-failure rule of the probe runner and the file and variable
// reads, and the byte-level trimming of the macOS build.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdint>

#include "tools/ferrow/fake_system.h"
#include "tools/ferrow/hardware/linux.h"
#include "tools/ferrow/hardware_darwin.h"
#include "tools/ferrow/main.h"
#include "unicode/text.h"

namespace {

using ferrow::OptionalText;
using ferrow_test::exits;
using ferrow_test::FakeSystem;
using ferrow_test::prints;

// One row of tool output checked against both builds: linuxValue is what the Linux runner returns,
// and darwinValue is what the macOS serial-number probe returns.
struct OutputCase {
  std::string name;
  std::optional<ferrow::ProcessResult> result;  // unset: the program cannot start
  OptionalText linuxValue;
  OptionalText darwinValue;
};

class ToolOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(ToolOutput, LinuxRunner) {
  FakeSystem fake;
  // Nothing is registered when the result is unset, so the fake has no answer for the command
  // line.
  if (GetParam().result) fake.program("tool --flag", *GetParam().result);
  EXPECT_EQ(ferrow::linux_hw::runCommand(fake, "tool", {"--flag"}), GetParam().linuxValue);
}

// The macOS build runs the same steps inside each probe; the serial-number probe shows them.
TEST_P(ToolOutput, DarwinProbe) {
  FakeSystem fake;
  // The macOS probe starts its command as a shell line, so the row's result is registered under
  // that line.
  if (GetParam().result) fake.shell(ferrow::darwin_hw::kSerialNumberCommand, *GetParam().result);
  EXPECT_EQ(ferrow::darwin_hw::getCPUSerial(fake), GetParam().darwinValue);
}

// A nonzero exit or a signal discards even a well-formed value, and output that is empty after
// trimming is absent. Linux replaces invalid bytes with U+FFFD: "\xff" gives one, the lone "\xc3"
// before the trimmed newline gives another, and the truncated "\xe2\x82" gives a single one before
// "z". macOS keeps those bytes as they are and still trims the newline.
INSTANTIATE_TEST_SUITE_P(
    Runner, ToolOutput,
    ::testing::Values(OutputCase{"CannotStart", std::nullopt, std::nullopt, std::nullopt},
                      OutputCase{"ValueWithExitCodeOne", exits(1, "C02XK0ABJGH5\n"), std::nullopt, std::nullopt},
                      OutputCase{"EndedBySignal", exits(-1, "C02XK0ABJGH5\n"), std::nullopt, std::nullopt},
                      OutputCase{"EmptyOutput", prints(""), std::nullopt, std::nullopt},
                      OutputCase{"OnlyBlanksAndLineBreaks", prints(" \n\t\r\n  \n"), std::nullopt, std::nullopt},
                      OutputCase{"InnerSpaceStays", prints("  two words \n"), "two words", "two words"},
                      OutputCase{"InnerLineBreaksStay", prints("first\nsecond\n"), "first\nsecond", "first\nsecond"},
                      OutputCase{"UnicodeWhiteSpaceTrimmed", prints("\u3000\u00a0value\u2003\u2028\n"), "value",
                                 "value"},
                      OutputCase{"InvalidBytes",
                                 prints("\xff"
                                        "ab\xc3\n"),
                                 "\uFFFD"
                                 "ab\uFFFD",
                                 "\xff"
                                 "ab\xc3"},
                      OutputCase{"InvalidSequenceReplacedOnce", prints("a\xe2\x82z"), "a\uFFFDz", "a\xe2\x82z"}),
    [](const auto& info) { return info.param.name; });

// The whole line goes to sh as the single argument after -c, so the pipe and the double space
// reach the shell unchanged. Only the trailing newline is trimmed from the output.
TEST(RunShell, PassesTheLineToShUnchanged) {
  FakeSystem fake;
  fake.shell("echo 'a  b' | tr a c", prints("c  b\n"));
  EXPECT_EQ(ferrow::linux_hw::runShell(fake, "echo 'a  b' | tr a c"), "c  b");
  // Exactly one program is started.
  EXPECT_EQ(fake.started, std::vector<std::string>{"sh -c echo 'a  b' | tr a c"});
}

// A file read is absent when the file cannot be read, when it is empty after trimming, or when it
// holds bytes that are not UTF-8.
struct FileCase {
  std::string name;
  std::optional<std::string> content;  // unset: cannot be read
  // Unlike tool output, a file with an invalid byte gives nothing rather than a replacement
  // character.
  OptionalText value;
};

class TrimmedFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(TrimmedFile, Reads) {
  FakeSystem fake;
  if (GetParam().content) fake.files["/sys/x"] = *GetParam().content;
  EXPECT_EQ(ferrow::linux_hw::readTrimmedFile(fake, "/sys/x"), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Runner, TrimmedFile,
                         ::testing::Values(FileCase{"Missing", std::nullopt, std::nullopt},
                                           FileCase{"Empty", "", std::nullopt},
                                           FileCase{"WhiteSpaceOnly", " \n\n", std::nullopt},
                                           FileCase{"Trimmed", "\t VMware, Inc. \n", "VMware, Inc."},
                                           FileCase{"NotUtf8", "abc\xff\n", std::nullopt}),
                         [](const auto& info) { return info.param.name; });

// linuxHolds and darwinHolds say whether each build counts the variable as set and non-empty.
struct VariableCase {
  std::string name;
  std::optional<std::string> value;
  bool linuxHolds;
  bool darwinHolds;
};

class Variable : public ::testing::TestWithParam<VariableCase> {};

TEST_P(Variable, NonEmpty) {
  FakeSystem fake;
  if (GetParam().value) fake.env["V"] = *GetParam().value;
  EXPECT_EQ(ferrow::linux_hw::envVarNonEmpty(fake, "V"), GetParam().linuxHolds);
  EXPECT_EQ(ferrow::darwin_hw::envVarNonEmpty(fake, "V"), GetParam().darwinHolds);
}

// A single space counts as set because nothing is trimmed. Only the Linux check rejects bytes that
// are not UTF-8.
INSTANTIATE_TEST_SUITE_P(Runner, Variable,
                         ::testing::Values(VariableCase{"Unset", std::nullopt, false, false},
                                           VariableCase{"Empty", "", false, false},
                                           VariableCase{"Blank", " ", true, true},
                                           VariableCase{"Set", "10.0.0.1", true, true},
                                           VariableCase{"NotUtf8", "\xff", false, true}),
                         [](const auto& info) { return info.param.name; });

// An empty string becomes absent; any other string comes back byte for byte, blanks included.
TEST(StringPtr, EmptyIsAbsentOtherwiseACopy) {
  EXPECT_EQ(ferrow::stringPtr(""), std::nullopt);
  EXPECT_EQ(ferrow::stringPtr(" x "), " x ");
}

// Invalid bytes are kept, and trimming stops on whichever side reaches them. In the second check
// the trailing space goes first, then the truncated "\xe2\x80" ends the trim.
TEST(TrimOfToolOutput, StopsAtBytesThatAreNotUtf8) {
  EXPECT_EQ(unicode::trim(" \xff a \n"), "\xff a");
  EXPECT_EQ(unicode::trim("\n a \xe2\x80 "), "a \xe2\x80");
  EXPECT_EQ(unicode::trim("\u2029x\u00a0"), "x");
  EXPECT_EQ(unicode::trim(" \t "), "");
}

#if defined(__linux__)
// A mask line of /proc/self/status ("SigBlk:", "SigIgn:"), bit n-1 for signal n.
std::uint64_t statusMask(const std::string& status, const std::string& key) {
  std::size_t at = status.find(key + "\t");
  // A missing key gives all bits set, so the expectations fail instead of passing on a line that
  // was never seen.
  if (at == std::string::npos) return ~std::uint64_t{0};
  // The mask is the 16 hex digits after the key and its tab.
  return std::stoull(status.substr(at + key.size() + 1, 16), nullptr, 16);
}

// The real runner, in a process started the way a careless parent leaves it:
// the child-exit signal and another ignored, a third blocked. A host tool shows
// the signal state it was given. The numbers below SIGRTMIN that the C library
// keeps for itself are left out: no program can set them, and glibc's spawn
// leaves them ignored in every child.
TEST(PosixRunner, ToolStartsWithDefaultSignalsAndNoneBlocked) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction savedChildExit {};
  struct sigaction savedInterrupt {};
  // The test process now ignores SIGCHLD and SIGINT and blocks SIGUSR1. The child is expected to
  // inherit none of this.
  sigaction(SIGCHLD, &ignore, &savedChildExit);
  sigaction(SIGINT, &ignore, &savedInterrupt);
  sigset_t blocked, savedMask;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR1);
  sigprocmask(SIG_BLOCK, &blocked, &savedMask);

  // Without this call the ignored SIGCHLD would let the kernel reap grep before run could wait for
  // it.
  ferrow::restoreChildExitSignal();
  // /proc/self/status is read by grep itself, so the masks printed are the child's own.
  auto result = ferrow::realSystem().run("grep", {"^Sig[BI]", "/proc/self/status"});

  // The parent's signal state is put back before any assertion, because a failing ASSERT_TRUE
  // returns at once and would leave the test process altered.
  sigprocmask(SIG_SETMASK, &savedMask, nullptr);
  sigaction(SIGINT, &savedInterrupt, nullptr);
  sigaction(SIGCHLD, &savedChildExit, nullptr);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->exitCode, 0);
  std::uint64_t libraryOwn = 0;
  // Signals 32 up to SIGRTMIN-1 map to bits 31 and up. If SIGRTMIN were 34, this would set bits 31
  // and 32.
  for (int signal = 32; signal < SIGRTMIN; ++signal) libraryOwn |= std::uint64_t{1} << (signal - 1);
  EXPECT_EQ(statusMask(result->out, "SigBlk:"), 0u) << result->out;
  // The parent ignores SIGINT, yet the child must show no ignored signal outside the library's
  // own.
  EXPECT_EQ(statusMask(result->out, "SigIgn:") & ~libraryOwn, 0u) << result->out;
}
#endif

}  // namespace
