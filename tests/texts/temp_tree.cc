/*
 * Creates a fresh directory under TMPDIR, or under /tmp when TMPDIR is unset or empty, and removes
 * it with all its contents when the object is destroyed. The other methods create files and
 * directories relative to that root, making missing parents on the way, and return their paths.
 */
#include "tests/texts/temp_tree.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace texts_test {

TempTree::TempTree() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/kelvo-texts-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  // mkdtemp replaces the XXXXXX in place, hence the writable, NUL-terminated copy of the pattern.
  if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  // The canonical form, so that paths the program reports compare equal.
  root_ = std::filesystem::canonical(buffer.data()).string();
}

TempTree::~TempTree() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::string TempTree::path(std::string_view relative) const {
  // An empty relative path gives the root itself.
  return relative.empty() ? root_ : root_ + "/" + std::string(relative);
}

std::string TempTree::write(std::string_view relative, std::string_view content) const {
  std::filesystem::path file = path(relative);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // The stream is checked once after writing, so a failed open also ends in the exception.
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return file.string();
}

std::string TempTree::make_dir(std::string_view relative) const {
  std::string dir = path(relative);
  std::filesystem::create_directories(dir);
  return dir;
}

// This also creates the master-data and transactional subdirectories.
std::string TempTree::make_template_root(std::string_view relative) const {
  std::string dir = make_dir(relative);
  std::filesystem::create_directories(dir + "/master-data");
  std::filesystem::create_directories(dir + "/transactional");
  return dir;
}

}  // namespace texts_test
