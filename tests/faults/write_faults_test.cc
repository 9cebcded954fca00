// Places that refuse a write, for generate, and override texts that exist but
// cannot be read, for the template search.
//
// Permission bits do not stop root, and the tests run as root in CI: there a
// place is made read-only by a read-only bind mount inside a private mount
// namespace (unshare), which refuses every writer. As any other user the
// permission bits do it. The system's text differs between the two ways.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/embedded_files.h"
#include "catalog/manifest_reader.h"
#include "tests/faults/faults_support.h"

namespace {

namespace fs = std::filesystem;
using faults_test::Outcome;
using faults_test::Request;
using faults_test::TempTree;

const catalog::Template& shipped(const std::string& name) {
  static const catalog::Catalog catalog = catalog::read_catalog().value();
  for (const catalog::Template& t : catalog.templates)
    if (t.name == name) return t;
  throw std::runtime_error("no template " + name);
}

std::string file_name(const std::string& path) { return fs::path(path).filename().string(); }

std::string embedded_kelvo(const std::string& path) { return std::string(catalog::find_embedded_kelvo(path).value()); }

// Binds the path onto itself read-only, then runs the rest of the words.
constexpr const char* kReadOnlyScript =
    "p=$1; shift; mount --bind \"$p\" \"$p\" && mount -o remount,bind,ro \"$p\" \"$p\" && exec \"$@\"";

bool running_as_root() { return ::geteuid() == 0; }

// Runs kelvo-tools in `cwd` with `read_only` (a directory or a file) refusing writes.
Outcome run_with_read_only(const std::string& read_only, const std::string& cwd, std::vector<std::string> args) {
  Request request;
  request.cwd = cwd;
  request.env["KELVO_TEMPLATE_ROOT"] = std::nullopt;
  if (running_as_root()) {
    request.args = {"/usr/bin/env", "unshare",       "--mount", "--propagation", "private",      "/bin/sh",
                    "-c",           kReadOnlyScript, "sh",      read_only,       KELVO_TOOLS_BIN};
  } else {
    fs::perms perms =
        fs::is_directory(read_only) ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_read;
    fs::permissions(read_only, perms);
    request.args = {KELVO_TOOLS_BIN};
  }
  request.args.insert(request.args.end(), args.begin(), args.end());
  return faults_test::run(request);
}

// The system's text for a write that the read-only place refuses.
std::string refusal() {
  return running_as_root() ? "Read-only file system (os error 30)" : "Permission denied (os error 13)";
}

class ReadOnlyDestination : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!running_as_root()) return;
    // A private mount namespace needs the right to make one.
    TempTree probe;
    fs::create_directory(probe.path("ro"));
    Request request;
    request.args = {"/usr/bin/env",
                    "unshare",
                    "--mount",
                    "--propagation",
                    "private",
                    "/bin/sh",
                    "-c",
                    std::string(kReadOnlyScript) + " 2>/dev/null",
                    "sh",
                    probe.path("ro"),
                    "/bin/sh",
                    "-c",
                    "test ! -w \"$0\"",
                    probe.path("ro")};
    Outcome outcome = faults_test::run(request);
    if (outcome.status != 0)
      GTEST_SKIP() << "running as root, and no read-only bind mount can be made here (unshare --mount): "
                      "permission bits would not stop root's writes";
  }

  TempTree dir_;
  std::string cwd_ = dir_.path();
};

TEST_F(ReadOnlyDestination, NothingIsWrittenIntoAReadOnlyDirectory) {
  fs::create_directory(dir_.path("out"));
  const std::string target = "out/" + file_name(shipped("country").kelvo_files.at(0));
  Outcome outcome = run_with_read_only(dir_.path("out"), cwd_, {"--generate", "--table=country", "--path=out"});
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "Error: Gagal menulis ke " + target + ": " + refusal() + "\n");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_FALSE(fs::exists(dir_.path(target)));
}

TEST_F(ReadOnlyDestination, DirectoryBelowAReadOnlyOneCannotBeCreated) {
  fs::create_directory(dir_.path("out"));
  Outcome outcome = run_with_read_only(dir_.path("out"), cwd_, {"--generate", "--table=country", "--path=out/sub/"});
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "Error: Gagal membuat direktori out/sub: " + refusal() + "\n");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_FALSE(fs::exists(dir_.path("out/sub")));
}

TEST_F(ReadOnlyDestination, SecondFileRefusedLeavesTheFirstWholeAndTheSecondUntouched) {
  const catalog::Template& quotation = shipped("quotation");
  ASSERT_EQ(quotation.kelvo_files.size(), 2u);
  const std::string header = "out/" + file_name(quotation.kelvo_files[0]);
  const std::string item = "out/" + file_name(quotation.kelvo_files[1]);
  dir_.write(header, "old header\n");
  dir_.write(item, "old item\n");
  Outcome outcome =
      run_with_read_only(dir_.path(item), cwd_, {"--generate", "--table=quotation", "--path=out", "--force"});
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "Error: Gagal menulis ke " + item + ": " + refusal() + "\n");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(faults_test::read_file(dir_.path(header)), embedded_kelvo(quotation.kelvo_files[0]));
  EXPECT_EQ(faults_test::read_file(dir_.path(item)), "old item\n");
}

// An override file that is there but cannot be read gives way to the embedded
// text, and the search does not go on to a later, readable copy.
class UnreadableOverride : public ::testing::Test {
 protected:
  void SetUp() override { path_ = shipped("country").kelvo_files.at(0); }

  Outcome show_country() {
    dir_.write("cwd/" + path_, "a readable copy further down the search\n");
    Request request;
    request.args = {KELVO_TOOLS_BIN, "--table=country", "--show"};
    request.env["KELVO_TEMPLATE_ROOT"] = dir_.path("env");
    request.cwd = dir_.path("cwd");
    return faults_test::run(request);
  }

  TempTree dir_;
  std::string path_;
};

TEST_F(UnreadableOverride, ReadErrorMeansTheEmbeddedText) {
  // Reading the process's own memory from offset 0 fails (nothing is mapped
  // there) for every user, root included.
  if (!fs::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc/self/mem to fail a read with";
  fs::create_directories(fs::path(dir_.path("env/" + path_)).parent_path());
  fs::create_symlink("/proc/self/mem", dir_.path("env/" + path_));
  Outcome outcome = show_country();
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, embedded_kelvo(path_) + "\n");
}

TEST_F(UnreadableOverride, FileWithoutReadPermissionMeansTheEmbeddedText) {
  if (running_as_root()) GTEST_SKIP() << "root reads a file whatever its permission bits say";
  std::string file = dir_.write("env/" + path_, "cannot be read\n");
  fs::permissions(file, fs::perms::none);
  Outcome outcome = show_country();
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, embedded_kelvo(path_) + "\n");
}

}  // namespace
