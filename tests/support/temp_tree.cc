/*
 * Makes a unique directory under TMPDIR, or "/tmp" when TMPDIR is unset or empty, when constructed
 * and removes it with its contents when destroyed. The helpers join relative names onto the
 * canonical root, and write and make_dir create missing parents first.
 */
#include "tests/support/temp_tree.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace testing_support {

TempTree::TempTree() {
  const char* base = std::getenv("TMPDIR");
  // With TMPDIR="/var/tmp" the pattern is "/var/tmp/kelvo-test-XXXXXX"; mkdtemp rewrites the X's
  // in place, hence the writable, NUL-terminated buffer.
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/kelvo-test-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  // Resolves any symlinks in the temporary path.
  root_ = fs::canonical(buffer.data()).string();
}

TempTree::~TempTree() {
  std::error_code ignored;
  // A test may leave a directory without write permission behind.
  fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
  // Owner permissions are added to every real directory below the root, because remove_all cannot
  // delete entries of a directory that lacks write permission. Symlinked directories are skipped,
  // so nothing outside the tree changes. Errors are ignored, so the destructor does not throw.
  for (auto it = fs::recursive_directory_iterator(root_, ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored)) {
    if (it->is_directory(ignored) && !it->is_symlink(ignored))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(root_, ignored);
}

std::string TempTree::path(std::string_view relative) const {
  // Joined without normalizing: "a/b" gives root + "/a/b".
  return relative.empty() ? root_ : root_ + "/" + std::string(relative);
}

std::string TempTree::write(std::string_view relative, std::string_view content) const {
  fs::path file = path(relative);
  fs::create_directories(file.parent_path());
  // Truncating means a shorter rewrite leaves none of the old bytes; the check after close also
  // catches a failed flush.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return file.string();
}

std::string TempTree::make_dir(std::string_view relative) const {
  std::string dir = path(relative);
  fs::create_directories(dir);
  return dir;
}

std::string TempTree::make_template_root(std::string_view relative) const {
  std::string dir = make_dir(relative);
  fs::create_directories(dir + "/master-data");
  fs::create_directories(dir + "/transactional");
  return dir;
}

}  // namespace testing_support
