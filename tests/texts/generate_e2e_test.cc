// Generate run through the built program, one destination case at a time,
// in a private current directory with override texts of known sizes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/support/temp_tree.h"
#include "tests/texts/e2e_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::program_join;
using testing_support::read_file;
using texts_test::Invocation;
using texts_test::run_kelvo;
using texts_test::shipped_template;

const std::string kHeader = "module.exports = 'header';\n";    // 27 bytes
const std::string kItem = "module.exports = 'item';\n";        // 25 bytes
const std::string kCountry = "module.exports = 'country';\n";  // 28 bytes
const std::string kCountrySql = "CREATE TABLE country ();\n";  // 25 bytes

// Fixture for end-to-end generate runs. It writes override texts into "root" under each template's
// own relative paths, then runs the program with "root" as template root and a fresh "cwd" as its
// current directory, so every relative --path lands inside the temporary tree.
class GenerateE2e : public ::testing::Test {
 protected:
  // The at() calls require quotation to have at least two kelvo files and country at least one;
  // with fewer, they throw and fail the setup instead of reading past the end. header_ and item_
  // keep only the file names, because the tests expect each output directly inside the destination
  // directory.
  void SetUp() override {
    const catalog::Template& quotation = shipped_template("quotation");
    const catalog::Template& country = shipped_template("country");
    tree_.write("root/" + quotation.kelvo_files.at(0), kHeader);
    tree_.write("root/" + quotation.kelvo_files.at(1), kItem);
    tree_.write("root/" + country.kelvo_files.at(0), kCountry);
    tree_.write("root/" + country.file, kCountrySql);
    header_ = fs::path(quotation.kelvo_files[0]).filename().string();
    item_ = fs::path(quotation.kelvo_files[1]).filename().string();
  }

  // Puts --generate before the caller's arguments. Every call in a test reuses the same cwd_ and
  // template root, so a second call sees whatever the first one left behind.
  testing_support::ProgramResult generate(std::vector<std::string> args) {
    Invocation inv;
    inv.args = {"--generate"};
    inv.args.insert(inv.args.end(), args.begin(), args.end());
    inv.template_root = tree_.path("root");
    inv.cwd = cwd_;
    return run_kelvo(inv);
  }
  // Builds a path with "/" for reading results back on this machine. The program's own spelling of
  // a path in its output is built with program_join instead.
  std::string at(const std::string& relative) const { return cwd_ + "/" + relative; }
  // symlink_status does not follow links, so a dangling link still counts as existing.
  bool exists(const std::string& relative) const { return fs::exists(fs::symlink_status(at(relative))); }

  // Builds the exact stdout of a successful run: a header with the file count and template name,
  // one [OK] line per file in the order given, then a blank line. For example, report("country",
  // {{"x.js", 28}}) gives "\nGenerated 1 file dari template 'country':\n  [OK] x.js (28
  // bytes)\n\n".
  static std::string report(const std::string& name, std::vector<std::pair<std::string, std::size_t>> files) {
    std::string out = "\nGenerated " + std::to_string(files.size()) + " file dari template '" + name + "':\n";
    for (const auto& [path, size] : files) out += "  [OK] " + path + " (" + std::to_string(size) + " bytes)\n";
    return out + "\n";
  }
  // The system's error text: the Linux one, or Wine's for the Windows build.
  static std::string system_error(const std::string& linux_text, const std::string& windows_text) {
    return testing_support::windows_under_test() ? windows_text : linux_text;
  }
  // Expected stderr when a destination already exists and --force is absent. target must be
  // spelled the way the program prints it.
  static std::string exists_error(const std::string& target) {
    return "Error: File destination sudah ada: " + target + "\nGunakan flag --force untuk overwrite.\n";
  }
  // The names in a directory, so that a temporary file left behind shows.
  static std::set<std::string> names_in(const std::string& dir) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
  }

  testing_support::TempTree tree_;
  // Initialised from tree_, which is declared just above. Members are built in declaration order,
  // so tree_ exists before make_dir runs; putting this declaration above tree_ would break that.
  std::string cwd_ = tree_.make_dir("cwd");
  std::string header_, item_;
};

// Two kelvo files go into a directory that does not exist yet. The report lists them in catalog
// order, and the sizes equal the override texts' lengths.
TEST_F(GenerateE2e, MasterDetailIntoANewDirectory) {
  auto result = generate({"--table=quotation", "--path=out"});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, report("quotation", {{program_join("out", header_), kHeader.size()}, {program_join("out", item_), kItem.size()}}));
  EXPECT_EQ(read_file(at("out/" + header_)), kHeader);
  EXPECT_EQ(read_file(at("out/" + item_)), kItem);
}

// A path ending in ".js" names a single file, which a two-file template cannot fill. The run fails
// before creating any directory, even with --force.
TEST_F(GenerateE2e, MasterDetailIntoAFileWritesNothing) {
  auto result = generate({"--table=quotation", "--path=out/header.js", "--force"});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "Error: Template 'quotation' adalah master-detail dengan 2 file KELVO.\n"
            "Gunakan --path=<directory> untuk write multiple file, bukan single file path.\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_FALSE(exists("out"));
}

// One kelvo file and a ".js" path make the path the file itself, and its missing parents are
// created.
TEST_F(GenerateE2e, SingleTableIntoANamedFileCreatesItsDirectories) {
  auto result = generate({"--table=country", "--path=out/deeper/x.js"});
  EXPECT_EQ(result.out, report("country", {{"out/deeper/x.js", kCountry.size()}}));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(read_file(at("out/deeper/x.js")), kCountry);
}

// With the default language, only a ".js" ending marks a file name. Here ".sql" is taken as a
// directory, and the output keeps its template file name.
TEST_F(GenerateE2e, OtherExtensionIsADirectory) {
  auto result = generate({"--table=country", "--path=out/x.sql"});
  EXPECT_EQ(result.out, report("country", {{program_join("out/x.sql", "country.js"), kCountry.size()}}));
  EXPECT_EQ(read_file(at("out/x.sql/country.js")), kCountry);
}

// With --lang=sql the file ending is ".sql". "x.SQL" still matches it, so the path is written as a
// single file.
TEST_F(GenerateE2e, ExtensionComparedLowerCased) {
  auto result = generate({"--table=country", "--path=x.SQL", "--lang=sql"});
  EXPECT_EQ(result.out, report("country", {{"x.SQL", kCountrySql.size()}}));
  EXPECT_EQ(read_file(at("x.SQL")), kCountrySql);
}

// ".sql" is a dot-name with no extension and "notes." has an empty one, so both are treated as
// directories.
TEST_F(GenerateE2e, NoOrEmptyExtensionIsADirectory) {
  auto a = generate({"--table=country", "--path=.sql", "--lang=sql"});
  EXPECT_EQ(a.out, report("country", {{program_join(".sql", "country.sql"), kCountrySql.size()}}));
  auto b = generate({"--table=country", "--path=notes.", "--lang=sql"});
  EXPECT_EQ(b.out, report("country", {{program_join("notes.", "country.sql"), kCountrySql.size()}}));
  // Windows drops the trailing dot of a name: the report keeps it, the disk does not.
  EXPECT_EQ(read_file(at(testing_support::windows_under_test() ? "notes/country.sql" : "notes./country.sql")),
            kCountrySql);
}

// A trailing separator makes even a ".js" name a directory.
TEST_F(GenerateE2e, TrailingSeparatorIsADirectory) {
  auto result = generate({"--table=country", "--path=out.js/"});
  EXPECT_EQ(result.out, report("country", {{"out.js/country.js", kCountry.size()}}));
  EXPECT_EQ(read_file(at("out.js/country.js")), kCountry);
}

// An empty --path means the current directory. The report then prints bare file names with no
// leading separator.
TEST_F(GenerateE2e, EmptyPathWritesIntoTheCurrentDirectory) {
  auto result = generate({"--table=quotation", "--path="});
  EXPECT_EQ(result.out, report("quotation", {{header_, kHeader.size()}, {item_, kItem.size()}}));
  EXPECT_EQ(read_file(at(header_)), kHeader);
}

// The existing text is longer than kCountry, so the forced run must truncate it. Comparing the
// whole content catches any leftover tail bytes.
TEST_F(GenerateE2e, ExistingFileNeedsForce) {
  tree_.write("cwd/existing.txt", "keep me, I am longer than the text\n");
  auto refused = generate({"--table=country", "--path=existing.txt"});
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, exists_error("existing.txt"));
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(read_file(at("existing.txt")), "keep me, I am longer than the text\n");

  auto forced = generate({"--table=country", "--path=existing.txt", "--force"});
  EXPECT_EQ(forced.out, report("country", {{"existing.txt", kCountry.size()}}));
  EXPECT_EQ(forced.status, 0);
  EXPECT_EQ(read_file(at("existing.txt")), kCountry);
}

// An existing directory at the path decides the case, even when its name carries the file ending.
TEST_F(GenerateE2e, ExistingDirectoryNamedLikeAFile) {
  tree_.make_dir("cwd/x.sql");
  auto result = generate({"--table=country", "--path=x.sql", "--lang=sql"});
  EXPECT_EQ(result.out, report("country", {{program_join("x.sql", "country.sql"), kCountrySql.size()}}));
}

// The target is a directory. Without --force the usual exists error appears; with --force the
// write itself fails. The final set of names shows that no temporary file was left beside the
// target.
TEST_F(GenerateE2e, TargetThatIsADirectoryFailsEvenWithForce) {
  tree_.make_dir("cwd/out/country.js");
  auto refused = generate({"--table=country", "--path=out"});
  EXPECT_EQ(refused.err, exists_error(program_join("out", "country.js")));
  auto forced = generate({"--table=country", "--path=out", "--force"});
  EXPECT_EQ(forced.out, "");
  EXPECT_EQ(forced.err, "Error: Gagal menulis ke " + program_join("out", "country.js") + ": " +
                            system_error("Is a directory (os error 21)", "Access denied. (os error 5)") + "\n");
  EXPECT_EQ(forced.status, 1);
  EXPECT_EQ(names_in(at("out")), std::set<std::string>{"country.js"});
}

// The replaced file must keep its old mode 0640 rather than take the mode a new file would get.
TEST_F(GenerateE2e, ForceKeepsThePermissionBits) {
  if (testing_support::windows_under_test()) GTEST_SKIP() << "Windows files have no permission bits";
  const fs::perms kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(tree_.write("cwd/old.js", "old\n"), kept);
  auto replaced = generate({"--table=country", "--path=old.js", "--force"});
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_EQ(read_file(at("old.js")), kCountry);
  EXPECT_EQ(fs::status(at("old.js")).permissions(), kept);

  // A new file gets the usual mode, whatever the way it is written.
  mode_t mask = ::umask(0);
  ::umask(mask);
  // umask can only be read by setting it, so the test sets it to 0 and restores it at once. The
  // expected mode is 0666 with the mask's bits cleared, for example 0644 under a 022 mask.
  const fs::perms usual = static_cast<fs::perms>(0666 & ~mask);
  auto created = generate({"--table=country", "--path=new.js", "--force"});
  EXPECT_EQ(created.status, 0) << created.err;
  EXPECT_EQ(fs::status(at("new.js")).permissions(), usual);
  // Only the two named files remain, so neither write left a temporary sibling.
  EXPECT_EQ(names_in(cwd_), (std::set<std::string>{"old.js", "new.js"}));
}

// The chain is link.js to sub/hop.js to ../real/x.js. The "../real" part resolves from sub, not
// from cwd. The write must land in real/x.js while both links stay links.
TEST_F(GenerateE2e, ForceThroughLinksReplacesTheFileTheyName) {
  // Each relative link is read from the directory that holds it.
  tree_.write("cwd/real/x.js", "old\n");
  tree_.make_dir("cwd/sub");
  fs::create_symlink("../real/x.js", at("sub/hop.js"));
  fs::create_symlink("sub/hop.js", at("link.js"));
  auto result = generate({"--table=country", "--path=link.js", "--force"});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, report("country", {{"link.js", kCountry.size()}}));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(at("link.js"))));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(at("sub/hop.js"))));
  EXPECT_EQ(read_file(at("real/x.js")), kCountry);
  EXPECT_EQ(names_in(at("real")), std::set<std::string>{"x.js"});
}

// item_ is a link to header_ in the same directory, so once the header is written, the second
// target is that same file. The run refuses it and stops, leaving the freshly written header and
// the link untouched.
TEST_F(GenerateE2e, ForceNeverReplacesAFileOfThisRunUnderAnotherName) {
  tree_.write("cwd/out/" + header_, "old header\n");
  fs::create_symlink(header_, at("out/" + item_));
  auto result = generate({"--table=quotation", "--path=out", "--force"});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Error: File destination " + program_join("out", item_) + " adalah file yang sama dengan " +
                            program_join("out", header_) +
                            ", yang sudah ditulis pada run ini.\nFile tersebut tidak ditimpa.\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(read_file(at("out/" + header_)), kHeader);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(at("out/" + item_))));
}

// Targets are checked and written one at a time. The header is written before the item's existing
// file stops the run, so the header holds the new text, the item keeps its old text, and stdout
// stays empty.
TEST_F(GenerateE2e, SecondTargetExistingStopsAfterTheFirst) {
  tree_.write("cwd/out/" + item_, "old item\n");
  auto result = generate({"--table=quotation", "--path=out"});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, exists_error(program_join("out", item_)));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(read_file(at("out/" + header_)), kHeader);
  EXPECT_EQ(read_file(at("out/" + item_)), "old item\n");
}

// The item's target is a directory, so the second write fails only after the first has fully
// replaced the header.
TEST_F(GenerateE2e, SecondWriteFailingLeavesTheFirstWhole) {
  tree_.make_dir("cwd/out/" + item_);
  tree_.write("cwd/out/" + header_, "old header\n");
  auto result = generate({"--table=quotation", "--path=out", "--force"});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Error: Gagal menulis ke " + program_join("out", item_) + ": " +
                            system_error("Is a directory (os error 21)", "Access denied. (os error 5)") + "\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(read_file(at("out/" + header_)), kHeader);
}

// /dev/full exists, so without --force it is refused like any other file. With --force the write
// runs and fails for lack of space.
TEST_F(GenerateE2e, WriteThatRunsOutOfSpace) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  if (testing_support::windows_under_test()) GTEST_SKIP() << "/dev/full is a Unix device that no Windows path names";
  auto refused = generate({"--table=country", "--path=/dev/full"});
  EXPECT_EQ(refused.err, exists_error("/dev/full"));
  auto forced = generate({"--table=country", "--path=/dev/full", "--force"});
  EXPECT_EQ(forced.out, "");
  EXPECT_EQ(forced.err, "Error: Gagal menulis ke /dev/full: No space left on device (os error 28)\n");
  EXPECT_EQ(forced.status, 1);
}

// A regular file named blocker sits where a parent directory must be created. The error names the
// directory without the trailing separator.
TEST_F(GenerateE2e, ParentThatCannotBeCreated) {
  tree_.write("cwd/blocker", "a file in the way\n");
  auto result = generate({"--table=country", "--path=blocker/sub/"});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Error: Gagal membuat direktori blocker/sub: " +
                            system_error("Not a directory (os error 20)", "File already exists. (os error 183)") +
                            "\n");
  EXPECT_EQ(result.status, 1);
}

// Without --force the file is only created when nothing is at the name. A link to a missing target
// counts as present, so the open fails with "file exists" and the link's target is never created.
TEST_F(GenerateE2e, DanglingLinkIsNeverWrittenThroughWithoutForce) {
  fs::create_symlink(tree_.path("elsewhere.js"), at("link.js"));
  auto result = generate({"--table=country", "--path=link.js"});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Error: Gagal menulis ke link.js: " +
                            system_error("File exists (os error 17)", "File exists. (os error 80)") + "\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_FALSE(fs::exists(tree_.path("elsewhere.js")));
}

// A small disk that is full: a tmpfs mounted in a private mount namespace,
// seeded with the files below "seed", then filled up. The program runs in it,
// and what it leaves there is copied to "after" before the namespace ends.
// The Windows build opens files through the Wine server, which must run in
// here too: one outside would not see the disk. Its socket directory is
// covered by an empty one, so that a server of its own is started in here.
// Debian's Wine names that directory in the prefix, upstream's is fixed.
constexpr const char* kFullDiskScript = R"(disk=$1 seed=$2 after=$3 wine=$4; shift 4
mount -t tmpfs -o size=64k tmpfs "$disk" || exit 125
if [ "$wine" = wine ]; then
  prefix=$(sed -n "s/^WINEPREFIX='\(.*\)'\$/\1/p" "$1")
  if [ -f "$prefix/wineserver" ]; then sockets=/tmp/$(cat "$prefix/wineserver"); else sockets=/tmp/.wine-$(id -u); fi
  mkdir -p -m 0700 "$sockets" && mount -t tmpfs -o mode=0700 tmpfs "$sockets" || exit 125
fi
cp -a "$seed/." "$disk/" || exit 125
dd if=/dev/zero of="$disk/.filler" bs=4096 2>/dev/null
cd "$disk" || exit 125
"$@"; status=$?
rm -f "$disk/.filler"
cp -a "$disk/." "$after/" || exit 125
exit $status)";

// One full-disk case. An empty old_text means out/country.js is absent. When link is true, the old
// text sits in real.js and country.js is a relative link to it.
struct FullDiskCase {
  std::string name;
  std::vector<std::string> args;
  std::string old_text;  // what "out/country.js" holds before; empty: nothing there
  bool link;             // "out/country.js" is a link to "out/real.js", which holds the old text
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const FullDiskCase& c, std::ostream* out) { *out << c.name; }

// Runs the program through the script above, on a 64k tmpfs that is filled with zeros before the
// program starts.
class FullDisk : public GenerateE2e, public ::testing::WithParamInterface<FullDiskCase> {
 protected:
  // Overrides the country kelvo text with a 20001-byte one. Mounting needs root and a working
  // unshare, so a probe runs /bin/true through the same launcher, without wine, and the test is
  // skipped if the probe fails.
  void SetUp() override {
    GenerateE2e::SetUp();
    // Larger than what a replaced file gives back, so that writing in place
    // would run out of space half-way.
    big_ = std::string(20000, 'x') + "\n";
    tree_.write("root/" + shipped_template("country").kelvo_files.at(0), big_);
    tree_.make_dir("seed/out");
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    testing_support::ProgramRun probe;
    probe.args = launcher(false);
    probe.args.push_back("/bin/true");
    if (testing_support::run_program(probe).status != 0)
      GTEST_SKIP() << "no tmpfs can be mounted here (unshare --mount)";
  }

  // The four values after "sh" become the script's $1 to $4: mount point, seed, copy-back
  // directory and the wine switch. Anything appended after them, such as /bin/true in the probe,
  // is the command the script runs as "$@" after shift 4.
  std::vector<std::string> launcher(bool wine = testing_support::windows_under_test()) const {
    return {"/usr/bin/env", "unshare", "--mount", "--propagation", "private", "/bin/sh", "-c", kFullDiskScript, "sh",
            tree_.make_dir("disk"), tree_.path("seed"), tree_.make_dir("after"), wine ? "wine" : "native"};
  }

  std::string big_;
};

// The seed is copied onto the disk before it is filled, so the old state already exists on the
// full disk. before holds the names in seed/out, and after/out must match it exactly, so no
// temporary or half-written file may remain. With no old text, before stays empty and out must end
// up empty too.
TEST_P(FullDisk, FailedWriteLeavesTheOldStateWhole) {
  const FullDiskCase& c = GetParam();
  std::set<std::string> before;
  if (!c.old_text.empty()) {
    tree_.write(c.link ? "seed/out/real.js" : "seed/out/country.js", c.old_text);
    if (c.link) fs::create_symlink("real.js", tree_.path("seed/out/country.js"));
    before = names_in(tree_.path("seed/out"));
  }
  Invocation inv;
  inv.args = {"--generate", "--table=country", "--path=out"};
  inv.args.insert(inv.args.end(), c.args.begin(), c.args.end());
  inv.template_root = tree_.path("root");
  inv.cwd = cwd_;
  inv.launcher = launcher();
  auto result = run_kelvo(inv);

  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Error: Gagal menulis ke " + program_join("out", "country.js") + ": " +
                            system_error("No space left on device (os error 28)", "Disk full. (os error 112)") + "\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(names_in(tree_.path("after/out")), before);
  if (!c.old_text.empty()) {
    EXPECT_EQ(read_file(tree_.path(c.link ? "after/out/real.js" : "after/out/country.js")), c.old_text);
  }
  if (c.link) {
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(tree_.path("after/out/country.js"))));
  }
}

// The lambda makes each case's name the test name suffix.
INSTANTIATE_TEST_SUITE_P(Cases, FullDisk,
                         ::testing::Values(FullDiskCase{"ForceOverAFile", {"--force"}, "old text\n", false},
                                           FullDiskCase{"ForceThroughALink", {"--force"}, "old text\n", true},
                                           FullDiskCase{"ForceNewFile", {"--force"}, "", false},
                                           FullDiskCase{"NewFile", {}, "", false}),
                         [](const auto& info) { return info.param.name; });

// An unknown table fails before any output directory is made.
TEST_F(GenerateE2e, UnknownTemplateWritesNothing) {
  auto result = generate({"--table=nope", "--path=out"});
  EXPECT_EQ(result.err, "Error: Template 'nope' tidak ditemukan\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_FALSE(exists("out"));
}

// No template root is given and the expected text is the embedded SQL, so this run is expected to
// use the embedded copy. With --lang=sql, the quotation template writes its single SQL file, byte
// for byte.
TEST_F(GenerateE2e, EmbeddedTextsAreWrittenUnchanged) {
  const catalog::Template& quotation = shipped_template("quotation");
  Invocation inv;
  inv.args = {"--generate", "--table=quotation", "--path=out", "--lang=sql"};
  inv.cwd = cwd_;
  auto result = run_kelvo(inv);
  std::string text = texts_test::embedded_sql(quotation.file);
  std::string name = fs::path(quotation.file).filename().string();
  EXPECT_EQ(result.out, report("quotation", {{program_join("out", name), text.size()}}));
  EXPECT_EQ(read_file(at("out/" + name)), text);
}

}  // namespace
