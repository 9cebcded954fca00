// Generate run through the built program, one destination case at a time,
// in a private current directory with override texts of known sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/texts/e2e_support.h"
#include "tests/texts/temp_tree.h"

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

class GenerateE2e : public ::testing::Test {
 protected:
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

  testing_support::ProgramResult generate(std::vector<std::string> args) {
    Invocation inv;
    inv.args = {"--generate"};
    inv.args.insert(inv.args.end(), args.begin(), args.end());
    inv.template_root = tree_.path("root");
    inv.cwd = cwd_;
    return run_kelvo(inv);
  }
  std::string at(const std::string& relative) const { return cwd_ + "/" + relative; }
  bool exists(const std::string& relative) const { return fs::exists(fs::symlink_status(at(relative))); }

  static std::string report(const std::string& name, std::vector<std::pair<std::string, std::size_t>> files) {
    std::string out = "\nGenerated " + std::to_string(files.size()) + " file dari template '" + name + "':\n";
    for (const auto& [path, size] : files) out += "  [OK] " + path + " (" + std::to_string(size) + " bytes)\n";
    return out + "\n";
  }
  // The system's error text: the Linux one, or Wine's for the Windows build.
  static std::string system_error(const std::string& linux_text, const std::string& windows_text) {
    return testing_support::windows_under_test() ? windows_text : linux_text;
  }
  static std::string exists_error(const std::string& target) {
    return "Error: File destination sudah ada: " + target + "\nGunakan flag --force untuk overwrite.\n";
  }

  texts_test::TempTree tree_;
  std::string cwd_ = tree_.make_dir("cwd");
  std::string header_, item_;
};

TEST_F(GenerateE2e, MasterDetailIntoANewDirectory) {
  auto result = generate({"--table=quotation", "--path=out"});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, report("quotation", {{program_join("out", header_), kHeader.size()}, {program_join("out", item_), kItem.size()}}));
  EXPECT_EQ(read_file(at("out/" + header_)), kHeader);
  EXPECT_EQ(read_file(at("out/" + item_)), kItem);
}

TEST_F(GenerateE2e, MasterDetailIntoAFileWritesNothing) {
  auto result = generate({"--table=quotation", "--path=out/header.js", "--force"});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "Error: Template 'quotation' adalah master-detail dengan 2 file KELVO.\n"
            "Gunakan --path=<directory> untuk write multiple file, bukan single file path.\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_FALSE(exists("out"));
}

TEST_F(GenerateE2e, SingleTableIntoANamedFileCreatesItsDirectories) {
  auto result = generate({"--table=country", "--path=out/deeper/x.js"});
  EXPECT_EQ(result.out, report("country", {{"out/deeper/x.js", kCountry.size()}}));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(read_file(at("out/deeper/x.js")), kCountry);
}

TEST_F(GenerateE2e, OtherExtensionIsADirectory) {
  auto result = generate({"--table=country", "--path=out/x.sql"});
  EXPECT_EQ(result.out, report("country", {{program_join("out/x.sql", "country.js"), kCountry.size()}}));
  EXPECT_EQ(read_file(at("out/x.sql/country.js")), kCountry);
}

TEST_F(GenerateE2e, ExtensionComparedLowerCased) {
  auto result = generate({"--table=country", "--path=x.SQL", "--lang=sql"});
  EXPECT_EQ(result.out, report("country", {{"x.SQL", kCountrySql.size()}}));
  EXPECT_EQ(read_file(at("x.SQL")), kCountrySql);
}

TEST_F(GenerateE2e, NoOrEmptyExtensionIsADirectory) {
  auto a = generate({"--table=country", "--path=.sql", "--lang=sql"});
  EXPECT_EQ(a.out, report("country", {{program_join(".sql", "country.sql"), kCountrySql.size()}}));
  auto b = generate({"--table=country", "--path=notes.", "--lang=sql"});
  EXPECT_EQ(b.out, report("country", {{program_join("notes.", "country.sql"), kCountrySql.size()}}));
  // Windows drops the trailing dot of a name: the report keeps it, the disk does not.
  EXPECT_EQ(read_file(at(testing_support::windows_under_test() ? "notes/country.sql" : "notes./country.sql")),
            kCountrySql);
}

TEST_F(GenerateE2e, TrailingSeparatorIsADirectory) {
  auto result = generate({"--table=country", "--path=out.js/"});
  EXPECT_EQ(result.out, report("country", {{"out.js/country.js", kCountry.size()}}));
  EXPECT_EQ(read_file(at("out.js/country.js")), kCountry);
}

TEST_F(GenerateE2e, EmptyPathWritesIntoTheCurrentDirectory) {
  auto result = generate({"--table=quotation", "--path="});
  EXPECT_EQ(result.out, report("quotation", {{header_, kHeader.size()}, {item_, kItem.size()}}));
  EXPECT_EQ(read_file(at(header_)), kHeader);
}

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

TEST_F(GenerateE2e, ExistingDirectoryNamedLikeAFile) {
  tree_.make_dir("cwd/x.sql");
  auto result = generate({"--table=country", "--path=x.sql", "--lang=sql"});
  EXPECT_EQ(result.out, report("country", {{program_join("x.sql", "country.sql"), kCountrySql.size()}}));
}

TEST_F(GenerateE2e, TargetThatIsADirectoryFailsEvenWithForce) {
  tree_.make_dir("cwd/out/country.js");
  auto refused = generate({"--table=country", "--path=out"});
  EXPECT_EQ(refused.err, exists_error(program_join("out", "country.js")));
  auto forced = generate({"--table=country", "--path=out", "--force"});
  EXPECT_EQ(forced.out, "");
  EXPECT_EQ(forced.err, "Error: Gagal menulis ke " + program_join("out", "country.js") + ": " +
                            system_error("Is a directory (os error 21)", "Access denied. (os error 5)") + "\n");
  EXPECT_EQ(forced.status, 1);
}

TEST_F(GenerateE2e, SecondTargetExistingStopsAfterTheFirst) {
  tree_.write("cwd/out/" + item_, "old item\n");
  auto result = generate({"--table=quotation", "--path=out"});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, exists_error(program_join("out", item_)));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(read_file(at("out/" + header_)), kHeader);
  EXPECT_EQ(read_file(at("out/" + item_)), "old item\n");
}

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

TEST_F(GenerateE2e, ParentThatCannotBeCreated) {
  tree_.write("cwd/blocker", "a file in the way\n");
  auto result = generate({"--table=country", "--path=blocker/sub/"});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Error: Gagal membuat direktori blocker/sub: " +
                            system_error("Not a directory (os error 20)", "File already exists. (os error 183)") + "\n");
  EXPECT_EQ(result.status, 1);
}

TEST_F(GenerateE2e, DanglingLinkIsNeverWrittenThroughWithoutForce) {
  fs::create_symlink(tree_.path("elsewhere.js"), at("link.js"));
  auto result = generate({"--table=country", "--path=link.js"});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "Error: Gagal menulis ke link.js: " + system_error("File exists (os error 17)", "File exists. (os error 80)") + "\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_FALSE(fs::exists(tree_.path("elsewhere.js")));
}

TEST_F(GenerateE2e, UnknownTemplateWritesNothing) {
  auto result = generate({"--table=nope", "--path=out"});
  EXPECT_EQ(result.err, "Error: Template 'nope' tidak ditemukan\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_FALSE(exists("out"));
}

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
